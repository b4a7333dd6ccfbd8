/*
 * Moves properties of display objects from start to target values over time, one record per
 * transition. Adding one only queues it; update ages it, captures its start values once the delay
 * has passed, and writes eased values until its runs are used up. Finishing and cancelling mark a
 * record as done, and the end of update erases the marked ones, so indexes hold while callbacks
 * run. Objects are held weakly, and update drops a record whose object is gone without calling
 * onComplete or onCancel.
 */
#include "platform/time/transitions.hpp"

#include <algorithm>

namespace platform {

TransitionHandle Transitions::to(DisplayObject& obj, Tween t) {
    return add(obj, std::move(t), false);
}

TransitionHandle Transitions::from(DisplayObject& obj, Tween t) {
    return add(obj, std::move(t), true);
}

TransitionHandle Transitions::add(DisplayObject& obj, Tween t, bool reverse) {
    Rec r;
    r.id = nextId_++;
    r.obj = obj.weak_from_this();
    r.tween = std::move(t);
    r.tween.time = std::max(0.0, r.tween.time);
    r.tween.delay = std::max(0.0, r.tween.delay);
    r.reverse = reverse;
    // Update skips a record born in the current frame, so one added after beginFrame or from a
    // callback waits for the next frame.
    r.bornFrame = frame_;
    recs_.push_back(std::move(r));
    return {recs_.back().id};
}

// Reads the object's values when the delay is over, not when the transition was queued, so changes
// made in between count. With x at 100 and a delta of 50, a forward transition runs from 100 to
// 150; a reversed one puts the object at 150 at once and runs back to 100.
void Transitions::startRec(Rec& r, DisplayObject& obj) {
    r.started = true;
    r.props.clear();
    auto addProp = [&](const std::optional<double>& v, double DisplayObject::*field) {
        if (!v) return;
        double cur = obj.*field;
        double target = r.tween.delta ? cur + *v : *v;
        if (r.reverse) {
            r.props.push_back({field, target, cur});
            obj.*field = target;
        } else {
            r.props.push_back({field, cur, target});
        }
    };
    const Tween& t = r.tween;
    addProp(t.x, &DisplayObject::x);
    addProp(t.y, &DisplayObject::y);
    addProp(t.alpha, &DisplayObject::alpha);
    addProp(t.xScale, &DisplayObject::xScale);
    addProp(t.yScale, &DisplayObject::yScale);
    addProp(t.rotation, &DisplayObject::rotation);
    addProp(t.width, &DisplayObject::width);
    addProp(t.height, &DisplayObject::height);
}

void Transitions::beginFrame() {
    ++frame_;
    frameBegun_ = true;
}

void Transitions::update(double dtMs) {
    if (!frameBegun_) ++frame_;
    frameBegun_ = false;
    // Index loop: callbacks may add transitions (appended, first advanced next frame).
    std::size_t n = recs_.size();
    for (std::size_t i = 0; i < n && i < recs_.size(); ++i) {
        if (recs_[i].done || recs_[i].paused || recs_[i].bornFrame == frame_) continue;
        // This strong reference keeps the object alive through the step, even if a callback lets
        // go of it.
        auto obj = recs_[i].obj.lock();
        if (!obj || obj->isRemoved()) {
            recs_[i].done = true;
            continue;
        }
        Rec& r = recs_[i];
        r.elapsed += dtMs;
        if (r.elapsed < r.tween.delay) continue;
        if (!r.started) {
            startRec(r, *obj);
            if (r.tween.onStart) {
                // Called through a copy, because a callback that adds transitions may reallocate
                // recs_ and move the original. For the same reason r is not used after the call
                // and the record is fetched again by index.
                auto cb = r.tween.onStart;
                cb();
                if (i >= recs_.size() || recs_[i].done) continue;
            }
        }
        Rec& cur = recs_[i];
        double run = cur.elapsed - cur.tween.delay;
        double time = cur.tween.time;
        // With a delay of 100, a time of 200 and 16 ms frames, the first step comes at 112 ms: run
        // is 12 and p is 0.06. A time of 0 finishes in one step.
        double p = time <= 0 ? 1.0 : std::min(1.0, run / time);
        if (p > 1.0 - 1e-9) p = 1.0;  // frame times do not add up exactly
        Easing ease = cur.tween.easing ? cur.tween.easing : easing::linear;
        double e = ease(p);
        // The last step writes the target itself, so rounding in the easing cannot leave the
        // object beside it.
        for (auto& pr : cur.props) {
            (*obj).*(pr.field) = p >= 1.0 ? pr.target : pr.start + (pr.target - pr.start) * e;
        }
        if (p < 1.0) continue;
        cur.loopsDone++;
        bool forever = cur.tween.iterations <= 0;
        if (forever || cur.loopsDone < cur.tween.iterations) {
            // Time past the end of a run is not carried into the next. The captured props are
            // reused, so a delta repeats the same span instead of adding up.
            cur.elapsed = cur.tween.delay;  // next run, no further delay
            for (auto& pr : cur.props) (*obj).*(pr.field) = pr.start;
            continue;
        }
        // Marked before onComplete is called, so a cancel from inside it finds nothing left to
        // cancel and onCancel does not follow.
        cur.done = true;
        if (cur.tween.onComplete) {
            auto cb = cur.tween.onComplete;
            cb();
        }
    }
    std::erase_if(recs_, [](const Rec& r) { return r.done; });
}

void Transitions::cancelIf(const std::function<bool(const Rec&)>& pred) {
    // Callbacks are collected first and called after the walk, since they may add transitions and
    // invalidate the loop over recs_. Done records are skipped, so onCancel is called at most once
    // for each.
    std::vector<std::function<void()>> cancelled;
    for (auto& r : recs_) {
        if (r.done || !pred(r)) continue;
        r.done = true;
        if (r.tween.onCancel) cancelled.push_back(r.tween.onCancel);
    }
    for (auto& cb : cancelled) cb();
}

void Transitions::cancel(TransitionHandle h) {
    cancelIf([&](const Rec& r) { return r.id == h.id; });
}
void Transitions::cancel(const std::string& tag) {
    cancelIf([&](const Rec& r) { return !tag.empty() && r.tween.tag == tag; });
}
void Transitions::cancel(const DisplayObject& obj) {
    cancelIf([&](const Rec& r) { return r.obj.lock().get() == &obj; });
}
void Transitions::cancelWithin(const DisplayObject& root) {
    cancelIf([&](const Rec& r) {
        auto o = r.obj.lock();
        // Records whose object has already gone are cancelled too, whatever root is.
        return !o || o->isWithin(root);
    });
}
void Transitions::cancelAll() {
    cancelIf([](const Rec&) { return true; });
}

void Transitions::pauseIf(const std::function<bool(const Rec&)>& pred, bool pause) {
    for (auto& r : recs_) {
        if (r.done || !pred(r)) continue;
        r.paused = pause;
        // Cleared both ways: a pause made during pauseAll outlasts resumeAll, and a single resume
        // takes effect during the hold. Elapsed time stands still while paused, so nothing needs
        // adjusting afterwards.
        r.pausedByAll = false;
    }
}

void Transitions::pause(TransitionHandle h) {
    pauseIf([&](const Rec& r) { return r.id == h.id; }, true);
}
void Transitions::pause(const std::string& tag) {
    pauseIf([&](const Rec& r) { return !tag.empty() && r.tween.tag == tag; }, true);
}
void Transitions::pause(const DisplayObject& obj) {
    pauseIf([&](const Rec& r) { return r.obj.lock().get() == &obj; }, true);
}
void Transitions::pauseAll() {
    for (auto& r : recs_) {
        if (r.done || r.paused) continue;
        r.paused = r.pausedByAll = true;
    }
}
void Transitions::resume(TransitionHandle h) {
    pauseIf([&](const Rec& r) { return r.id == h.id; }, false);
}
void Transitions::resume(const std::string& tag) {
    pauseIf([&](const Rec& r) { return !tag.empty() && r.tween.tag == tag; }, false);
}
void Transitions::resume(const DisplayObject& obj) {
    pauseIf([&](const Rec& r) { return r.obj.lock().get() == &obj; }, false);
}
void Transitions::resumeAll() {
    for (auto& r : recs_) {
        if (r.done || !r.pausedByAll) continue;
        r.paused = r.pausedByAll = false;
    }
}

bool Transitions::isActive(TransitionHandle h) const {
    for (auto& r : recs_) {
        if (r.id == h.id) {
            auto o = r.obj.lock();
            // A transition that is paused or still in its delay counts as active.
            return !r.done && o && !o->isRemoved();
        }
    }
    return false;
}

std::size_t Transitions::running() const {
    return std::count_if(recs_.begin(), recs_.end(), [](const Rec& r) {
        auto o = r.obj.lock();
        return !r.done && o && !o->isRemoved();
    });
}

}  // namespace platform
