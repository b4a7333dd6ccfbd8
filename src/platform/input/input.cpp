/*
 * Queues input events and delivers them in arrival order once a frame. A touch goes to the object
 * holding its focus, or else down the stack of listeners under the point, and reaches the runtime
 * listeners if nobody consumed it. Each touch id has a track from its beginning to its end, which
 * decides whether the touch was also a tap. Listeners may change the tree during delivery, so
 * targets are held weakly and checked again before each call.
 */
#include "platform/input/input.hpp"

#include <cmath>

#include "platform/display/group.hpp"
#include "platform/display/stage.hpp"

namespace platform {

void Input::injectTouch(int id, TouchPhase phase, double x, double y) {
    Queued q;
    q.id = id;
    q.phase = phase;
    q.x = x;
    q.y = y;
    queue_.push_back(q);
}

void Input::injectKey(const std::string& keyName, KeyPhase phase) {
    Queued q;
    q.isKey = true;
    q.key = {keyName, phase};
    queue_.push_back(q);
}

void Input::injectTap(double x, double y, int id) {
    injectTouch(id, TouchPhase::Began, x, y);
    injectTouch(id, TouchPhase::Ended, x, y);
}

void Input::setFocus(DisplayObject* obj, int id) {
    if (!obj) {
        focus_.erase(id);
        return;
    }
    // Replaces an earlier holder of this touch. The reference is weak, so focus does not keep an
    // object alive.
    focus_[id] = obj->weak_from_this();
}

// A holder that was destroyed or removed counts as none, and the touch goes back to hit testing.
DisplayObject* Input::focusOf(int id) const {
    auto it = focus_.find(id);
    if (it == focus_.end()) return nullptr;
    auto p = it->second.lock();
    return p && !p->isRemoved() ? p.get() : nullptr;
}

std::vector<Input::HeldTouch> Input::heldTouches() const {
    std::vector<HeldTouch> out;
    for (const auto& [id, track] : tracks_) out.push_back({id, track.x, track.y});
    return out;
}

void Input::processQueued() {
    // Most frames have nothing queued, and a deque allocates even when it stays empty.
    if (queue_.empty()) return;
    // Events queued while dispatching wait for the next frame.
    std::deque<Queued> now;
    now.swap(queue_);
    for (auto& q : now) {
        if (q.isKey) {
            dispatchKey(q.key);
        } else {
            dispatchTouch(q.id, q.phase, q.x, q.y);
        }
    }
}

bool Input::dispatchKey(const KeyEvent& e) {
    return keyListeners_.dispatch([&](const KeyListener& fn) { return fn && fn(e); });
}

void Input::collectHits(DisplayObject& obj, double x, double y, bool tap,
                        std::vector<DisplayObject*>& out) {
    if (obj.isRemoved()) return;
    bool shown = obj.isVisible && obj.alpha > 0;
    // Leaving here skips the whole subtree: children of a hidden or fully transparent group are
    // not hit unless the group is hit-testable.
    if (!shown && !obj.isHitTestable) return;
    // Looking runs no game code, so the children cannot change under the walk.
    if (obj.kind() == ObjectKind::Group) {
        const auto& kids = static_cast<const Group&>(obj).children();
        // Children are walked last to first, and before the group itself, which puts the topmost
        // object first in the list.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(**it, x, y, tap, out);
    }
    bool listens = tap ? obj.hasTapListeners() : obj.hasTouchListeners();
    if (listens && obj.contentBounds().contains(x, y)) out.push_back(&obj);
}

std::vector<ObjRef> Input::hitsAt(double x, double y, bool tap) {
    std::vector<DisplayObject*> hits;
    collectHits(stage_.root(), x, y, tap, hits);
    std::vector<ObjRef> refs;
    refs.reserve(hits.size());
    for (auto* h : hits) refs.push_back(h->weak_from_this());
    return refs;
}

void Input::dispatchTouch(int id, TouchPhase phase, double x, double y) {
    if (phase == TouchPhase::Began) tracks_[id] = Track{x, y, x, y, false};
    auto tracked = tracks_.find(id);
    // A copy taken before the position is updated, so it outlives the erase below. An id with no
    // track is taken to start at the present point.
    Track tr = tracked != tracks_.end() ? tracked->second : Track{x, y, x, y, false};
    if (tracked != tracks_.end()) {
        tracked->second.x = x;
        tracked->second.y = y;
    }
    // Measured from the start, not from the last point: a move of (6, 8) is exactly 10 and still a
    // tap, (6, 9) is not. The mark stays even if the finger returns.
    if (phase == TouchPhase::Moved && std::hypot(x - tr.xStart, y - tr.yStart) > kTapSlop) {
        if (tracked != tracks_.end()) tracked->second.moved = true;
        tr.moved = true;
    }
    TouchEvent e{phase, x, y, tr.xStart, tr.yStart, id, nullptr};
    bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;

    bool consumed = false;
    if (DisplayObject* f = focusOf(id)) {
        // The listener may remove the object, so it is kept alive through the call.
        auto keep = f->shared_from_this();
        e.target = f;
        f->dispatchTouch(e);
        // A focused touch counts as consumed whatever the listener returns, so the runtime
        // listeners do not see it.
        consumed = true;
    } else {
        for (auto& r : hitsAt(x, y, false)) {
            auto o = r.lock();
            if (!o || o->isRemoved()) continue;
            // A listener above may have taken the focus: the rest of the stack stays out.
            if (focusOf(id) && focusOf(id) != o.get()) break;
            e.target = o.get();
            if (o->dispatchTouch(e)) {
                consumed = true;
                break;
            }
        }
    }
    if (!consumed) {
        e.target = nullptr;
        runtimeTouch_.dispatch([&](const TouchListener& fn) { return fn && fn(e); });
    }
    // Cleared only after delivery, so the last phase still reaches the focus holder, and before
    // the tap, whose listeners no longer find this touch among the held ones.
    if (ending) {
        focus_.erase(id);
        tracks_.erase(id);
        // The distance is checked again for a touch that jumped away with no move reported. A tap
        // follows even when the touch was consumed.
        if (phase == TouchPhase::Ended && !tr.moved &&
            std::hypot(x - tr.xStart, y - tr.yStart) <= kTapSlop) {
            TapEvent t{x, y, 1, nullptr};
            // Looked up afresh, as the touch listeners may have changed what lies under the point.
            for (auto& r : hitsAt(x, y, true)) {
                auto o = r.lock();
                if (!o || o->isRemoved()) continue;
                t.target = o.get();
                if (o->dispatchTap(t)) break;
            }
        }
    }
}

}  // namespace platform
