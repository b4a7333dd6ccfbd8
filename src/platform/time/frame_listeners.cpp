/*
 * Keeps per-frame callbacks tied to display objects and calls them in the order they were added.
 * Removal only marks a record, and the end of run erases the marked ones, so positions hold while
 * callbacks add or remove listeners.
 */
#include "platform/time/frame_listeners.hpp"

#include <algorithm>

namespace platform {

FrameHandle FrameListeners::add(DisplayObject& owner, std::function<void()> fn) {
    Rec r;
    r.id = nextId_++;
    // A weak reference, so a listener does not keep its owner alive; run drops the record once the
    // owner is gone.
    r.owner = owner.weak_from_this();
    r.fn = std::make_shared<std::function<void()>>(std::move(fn));
    recs_.push_back(std::move(r));
    return {recs_.back().id};
}

void FrameListeners::remove(FrameHandle h) {
    for (auto& r : recs_) {
        if (r.id == h.id) r.removed = true;
    }
}

bool FrameListeners::has(FrameHandle h) const {
    for (auto& r : recs_) {
        if (r.id == h.id) {
            auto o = r.owner.lock();
            return !r.removed && o && !o->isRemoved();
        }
    }
    return false;
}

void FrameListeners::removeWithin(const DisplayObject& root) {
    for (auto& r : recs_) {
        auto o = r.owner.lock();
        if (!o || o->isWithin(root)) r.removed = true;
    }
}

std::size_t FrameListeners::size() const {
    return std::count_if(recs_.begin(), recs_.end(), [](const Rec& r) {
        auto o = r.owner.lock();
        return !r.removed && o && !o->isRemoved();
    });
}

void FrameListeners::run() {
    std::size_t n = recs_.size();  // listeners added during the run wait for the next frame
    for (std::size_t i = 0; i < n && i < recs_.size(); ++i) {
        if (recs_[i].removed) continue;
        auto o = recs_[i].owner.lock();
        if (!o || o->isRemoved()) {
            recs_[i].removed = true;
            continue;
        }
        // Shares ownership of the callback, since a listener added by the call may reallocate
        // recs_ while it is still executing.
        auto fn = recs_[i].fn;
        if (fn && *fn) (*fn)();
    }
    std::erase_if(recs_, [](const Rec& r) { return r.removed; });
}

}  // namespace platform
