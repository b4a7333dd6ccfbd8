#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

// A handle to a timer. Copyable; every operation on a fired or cancelled timer does nothing.
struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

// Timers on the simulated clock. A timer fires on the first frame at or after its due time, at
// most once per frame; timers due in one frame fire in due-time order, then creation order.
// A timer is never due before the next frame: one created during a frame (in a timer callback,
// or by input, which is dispatched before the timers) fires on a later frame at the earliest,
// its delay measured from the frame's own time. Every timer has an owner: when the owner is
// removed, the timer is cancelled.
class Timers {
  public:
    // iterations: 1 (once), n, or 0 / negative for forever.
    TimerHandle performWithDelay(DisplayObject& owner, double delayMs, std::function<void()> fn,
                                 int iterations = 1, std::string tag = {});
    void cancel(TimerHandle h);
    void cancel(const std::string& tag);  // "" is no tag: cancels nothing
    // Pause keeps the remaining time; returns it (0 for a fired or cancelled timer).
    double pause(TimerHandle h);
    double resume(TimerHandle h);
    bool isActive(TimerHandle h) const;  // pending (paused counts as pending)
    bool isPaused(TimerHandle h) const;
    double remaining(TimerHandle h) const;

    // Application suspend and resume: every timer. resumeAll lifts only what pauseAll held: a
    // timer paused on its own, before or during the hold, stays paused.
    void pauseAll();
    void resumeAll();
    // Cancels every timer whose owner is `root` or lies under it.
    void cancelWithin(const DisplayObject& root);
    void cancelAll();
    std::size_t pending() const;

    // Engine: a frame starts at `nowMs` (before its input is dispatched); timers made from here
    // on wait for the next frame. Without it, each update starts a frame of its own.
    void beginFrame(double nowMs);
    // Engine: fires what is due at `nowMs`.
    void update(double nowMs);
    double now() const { return now_; }

  private:
    struct Rec {
        std::uint64_t id;
        std::weak_ptr<DisplayObject> owner;
        // The owner itself, read only while `owner` has not expired: asking a weak pointer
        // whether it expired costs a load, taking a strong one two atomic counts.
        const DisplayObject* ownerSeen = nullptr;
        double delay, due, remaining = 0;
        int iterations, count = 0;
        std::uint64_t frame;  // the frame it was made in: never due in that one
        bool paused = false, pausedByAll = false, cancelled = false;
        std::string tag;
        std::shared_ptr<std::function<void()>> fn;
    };
    Rec* find(TimerHandle h);
    const Rec* find(TimerHandle h) const;
    void purge();
    double now_ = 0;
    std::uint64_t frame_ = 0;
    bool frameBegun_ = false;  // beginFrame ran and its update has not yet
    std::uint64_t nextId_ = 1;
    std::vector<Rec> recs_;  // in creation order
    struct Due {
        double due;
        std::uint64_t id;
    };
    std::vector<Due> spareDue_;  // update's list of what is due, kept from frame to frame
    bool dirty_ = false;
};

}  // namespace platform
