#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/time/easing.hpp"

namespace platform {

struct TransitionHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TransitionHandle&) const = default;
};

// What a transition changes and how. Properties left empty are not touched; a transition with
// none is a plain delay tied to its object (it still waits, pauses and completes).
struct Tween {
    std::optional<double> x, y, alpha, xScale, yScale, rotation, width, height;
    double time = 500;
    double delay = 0;
    Easing easing = nullptr;  // linear
    bool delta = false;       // the values are offsets from the start values
    int iterations = 1;       // 0 or negative: forever
    std::string tag;
    std::function<void()> onStart, onComplete, onCancel;
};

// Value transitions on display objects, advanced once per frame. Start values are read when the
// transition starts (after its delay). Removing the object cancels its transitions silently.
//
// Pausing has two owners, as timers do. `pauseAll` (a hit-stop, the application going to the
// background) holds what is running and `resumeAll` lifts only what `pauseAll` held; a
// transition paused by handle, tag or object (a frozen enemy) stays paused through it and waits
// for its own `resume`. An own `resume` lifts both kinds; an own `pause` of something held by
// `pauseAll` makes the pause its own.
class Transitions {
  public:
    TransitionHandle to(DisplayObject& obj, Tween t);
    // Starts at the given values and goes to the object's current ones.
    TransitionHandle from(DisplayObject& obj, Tween t);

    void cancel(TransitionHandle h);
    void cancel(const std::string& tag);  // by tag: "" is no tag and matches nothing
    void cancel(const DisplayObject& obj);
    void cancelWithin(const DisplayObject& root);  // every object at or under root
    void cancelAll();

    void pause(TransitionHandle h);
    void pause(const std::string& tag);
    void pause(const DisplayObject& obj);
    void pauseAll();
    void resume(TransitionHandle h);
    void resume(const std::string& tag);
    void resume(const DisplayObject& obj);
    void resumeAll();
    bool isActive(TransitionHandle h) const;
    std::size_t running() const;

    // Engine: a new frame begins. A transition made from here on (by input, a timer, a listener)
    // starts at this frame's time and first moves on the next frame, wherever in the frame it
    // was made.
    void beginFrame();
    // Engine: advances every running transition by dtMs, save those made in this frame. Without
    // a `beginFrame`, each update is a frame of its own.
    void update(double dtMs);

  private:
    struct Prop {
        double DisplayObject::*field;
        double start = 0, target = 0;
    };
    struct Rec {
        std::uint64_t id;
        std::weak_ptr<DisplayObject> obj;
        Tween tween;
        bool reverse = false;  // a "from" transition
        bool started = false, paused = false, done = false;
        bool pausedByAll = false;  // held by pauseAll, lifted by resumeAll
        double elapsed = 0;        // including the delay
        int loopsDone = 0;
        std::uint64_t bornFrame = 0;  // the frame it was made in
        std::vector<Prop> props;
    };
    TransitionHandle add(DisplayObject& obj, Tween t, bool reverse);
    void startRec(Rec& r, DisplayObject& obj);
    void cancelIf(const std::function<bool(const Rec&)>& pred);
    void pauseIf(const std::function<bool(const Rec&)>& pred, bool pause);
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    bool frameBegun_ = false;
    std::vector<Rec> recs_;
};

}  // namespace platform
