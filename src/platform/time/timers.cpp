#include "platform/time/timers.hpp"

#include <algorithm>

namespace platform {
namespace {
constexpr double kEpsilon = 1e-6;
}

TimerHandle Timers::performWithDelay(DisplayObject& owner, double delayMs, std::function<void()> fn,
                                     int iterations, std::string tag) {
    Rec r;
    r.id = nextId_++;
    r.owner = owner.weak_from_this();
    r.ownerSeen = &owner;
    r.delay = std::max(0.0, delayMs);
    r.due = now_ + r.delay;
    r.iterations = iterations;
    r.frame = frame_;
    r.tag = std::move(tag);
    r.fn = std::make_shared<std::function<void()>>(std::move(fn));
    recs_.push_back(std::move(r));
    return {recs_.back().id};
}

Timers::Rec* Timers::find(TimerHandle h) {
    if (!h) return nullptr;
    auto it = std::lower_bound(recs_.begin(), recs_.end(), h.id,
                               [](const Rec& r, std::uint64_t id) { return r.id < id; });
    if (it == recs_.end() || it->id != h.id || it->cancelled) return nullptr;
    return &*it;
}

const Timers::Rec* Timers::find(TimerHandle h) const {
    return const_cast<Timers*>(this)->find(h);
}

void Timers::cancel(TimerHandle h) {
    if (Rec* r = find(h)) {
        r->cancelled = true;
        dirty_ = true;
    }
}

void Timers::cancel(const std::string& tag) {
    if (tag.empty()) return;
    for (auto& r : recs_) {
        if (!r.cancelled && r.tag == tag) r.cancelled = dirty_ = true;
    }
}

double Timers::pause(TimerHandle h) {
    Rec* r = find(h);
    if (!r) return 0;
    if (!r->paused) {
        r->paused = true;
        r->remaining = std::max(0.0, r->due - now_);
    }
    r->pausedByAll = false;  // an own pause outlasts resumeAll
    return r->remaining;
}

double Timers::resume(TimerHandle h) {
    Rec* r = find(h);
    if (!r || !r->paused) return 0;
    r->paused = false;
    r->pausedByAll = false;
    r->due = now_ + r->remaining;
    return r->remaining;
}

bool Timers::isActive(TimerHandle h) const {
    auto* r = find(h);
    if (!r) return false;
    auto o = r->owner.lock();
    return o && !o->isRemoved();
}
bool Timers::isPaused(TimerHandle h) const {
    auto* r = find(h);
    return r && r->paused;
}
double Timers::remaining(TimerHandle h) const {
    auto* r = find(h);
    if (!r) return 0;
    return r->paused ? r->remaining : std::max(0.0, r->due - now_);
}

void Timers::pauseAll() {
    for (auto& r : recs_) {
        if (r.cancelled || r.paused) continue;
        r.paused = r.pausedByAll = true;
        r.remaining = std::max(0.0, r.due - now_);
    }
}

void Timers::resumeAll() {
    for (auto& r : recs_) {
        if (r.cancelled || !r.pausedByAll) continue;
        r.paused = r.pausedByAll = false;
        r.due = now_ + r.remaining;
    }
}

void Timers::cancelWithin(const DisplayObject& root) {
    for (auto& r : recs_) {
        if (r.cancelled) continue;
        auto o = r.owner.lock();
        if (!o || o->isWithin(root)) r.cancelled = dirty_ = true;
    }
}

void Timers::cancelAll() {
    for (auto& r : recs_) r.cancelled = true;
    dirty_ = true;
}

std::size_t Timers::pending() const {
    return std::count_if(recs_.begin(), recs_.end(), [](const Rec& r) {
        if (r.cancelled) return false;
        auto o = r.owner.lock();
        return o && !o->isRemoved();
    });
}

void Timers::purge() {
    // What a cancelled timer holds goes now, its callback's captures with it. Its slot goes once
    // the cancelled are half of all: dropping them keeps the rest in order by moving every one
    // after them, and in a crowd some timer ends in most frames. Every walk skips cancelled ones.
    // (By place, not by reference: a callback's captures may make a timer as they go.)
    std::size_t cancelled = 0;
    for (std::size_t i = 0; i < recs_.size(); ++i) {
        if (!recs_[i].cancelled) continue;
        ++cancelled;
        recs_[i].owner.reset();
        auto gone = std::move(recs_[i].fn);
    }
    if (2 * cancelled > recs_.size()) {
        std::erase_if(recs_, [](const Rec& r) { return r.cancelled; });
    }
    dirty_ = false;
}

void Timers::beginFrame(double nowMs) {
    now_ = nowMs;
    ++frame_;
    frameBegun_ = true;
}

void Timers::update(double nowMs) {
    if (!frameBegun_) ++frame_;
    frameBegun_ = false;
    now_ = nowMs;
    // Drop timers whose owner has gone; list those due. (Nothing runs in this pass, so an owner
    // that has not expired stays alive through it.)
    std::vector<Due> due = std::move(spareDue_);
    due.clear();
    for (auto& r : recs_) {
        if (r.cancelled) continue;
        if (r.owner.expired() || r.ownerSeen->isRemoved()) {
            r.cancelled = dirty_ = true;
            continue;
        }
        if (r.paused || r.frame >= frame_) continue;
        if (r.due <= now_ + kEpsilon) due.push_back({r.due, r.id});
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    for (auto& d : due) {
        Rec* r = find({d.id});
        if (!r || r->paused) continue;  // cancelled or paused by an earlier callback
        auto o = r->owner.lock();
        if (!o || o->isRemoved()) {
            r->cancelled = dirty_ = true;
            continue;
        }
        r->count++;
        bool last = r->iterations > 0 && r->count >= r->iterations;
        if (last) {
            r->cancelled = dirty_ = true;
        } else {
            r->due += r->delay;
            if (r->due <= now_ + kEpsilon) r->due = now_ + std::max(r->delay, kEpsilon * 10);
        }
        auto fn = r->fn;  // `r` may move when a callback creates timers
        if (fn && *fn) (*fn)();
    }
    spareDue_ = std::move(due);
    if (dirty_) purge();
}

}  // namespace platform
