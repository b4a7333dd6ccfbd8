#pragma once
// A thrown bomb's arc: a quadratic Bezier curve from where it leaves to where the hero stood,
// through a point `rise` above their middle, flown in `steps` steps, one a frame. The bomb
// swells towards the top of the arc and its shadow, below and behind it, shrinks.
#include <functional>
#include <memory>

#include "platform/display/geometry.hpp"
#include "platform/time/timers.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

struct Arc {
    platform::Point from, to;
    double rise = 100;
    int steps = 45;
};

// The curve's point at t (0 at `from`, 1 at `to`).
platform::Point arcPoint(const Arc& arc, double t);

// A flight under way. `ended` is set once it has come down or been cut short; the step still to
// come is `arcTimer`.
struct ArcFlight {
    Arc arc;
    double t = 0;
    bool ended = false;
    platform::TimerHandle arcTimer;
    std::weak_ptr<platform::DisplayObject> bomb, shadow;
    std::function<void(World&)> landed;
};

// Throws `bomb` (with its `shadow`, if any) along the arc; its first step is taken at once. When t
// passes 1 the flight ends and `landed` runs, once. Nothing moves once the bomb is gone.
std::shared_ptr<ArcFlight> throwOnArc(World& w, platform::DisplayObject& bomb,
                                      platform::DisplayObject* shadow, const Arc& arc,
                                      std::function<void(World&)> landed);
// Ends the flight where the bomb now is: the step to come is called off and `landed` runs,
// unless the flight has already ended.
void endArc(World& w, ArcFlight& flight);

}  // namespace game
