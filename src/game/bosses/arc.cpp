/*
 * Flies an object along a curve in timed steps, with an optional shadow. `throwOnArc` takes the
 * first step at once, and each step schedules the next until the path is used up or `endArc` is
 * called, which runs the landing callback once. The pending timer holds the flight weakly, so the
 * caller must keep the returned pointer or the flight stops without landing.
 */
#include "game/bosses/arc.hpp"

#include <utility>

#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/display_object.hpp"

namespace game {
namespace {

// One step a frame: the flight's pace is its number of steps.
constexpr double kStepMs = 1000.0 / 60;

void arcStep(World& w, const std::shared_ptr<ArcFlight>& flight) {
    auto bomb = flight->bomb.lock();
    if (flight->ended || !bomb || bomb->isRemoved()) return;
    flight->t += 1.0 / flight->arc.steps;
    // With 4 steps, t goes 0.25, 0.5, 0.75, 1, and the fifth call ends the flight without moving
    // the bomb.
    if (flight->t > 1) {
        endArc(w, *flight);
        return;
    }
    // `h` is 0 at both ends and 1 halfway, where the bomb is at scale 1.5 and the shadow at 0.3,
    // shifted by 10 units.
    const double t = flight->t, h = 4 * t * (1 - t);
    const platform::Point p = arcPoint(flight->arc, t);
    bomb->x = p.x;
    bomb->y = p.y;
    bomb->xScale = bomb->yScale = 1 + 0.5 * h;
    if (auto shadow = flight->shadow.lock(); shadow && !shadow->isRemoved()) {
        shadow->x = p.x + 10 * h;
        shadow->y = p.y + 10 * h;
        shadow->xScale = shadow->yScale = 0.5 - 0.2 * h;
    }
    std::weak_ptr<ArcFlight> ref = flight;
    flight->arcTimer =
        platform::timers().performWithDelay(*bomb, kStepMs, whileVisiting(w, [ref](World& w) {
            if (auto f = ref.lock()) arcStep(w, f);
        }));
}

}  // namespace

platform::Point arcPoint(const Arc& arc, double t) {
    // The curve reaches half of `rise`: a level throw with a rise of 100 peaks 50 units up.
    const platform::Point c{(arc.from.x + arc.to.x) / 2, (arc.from.y + arc.to.y) / 2 - arc.rise};
    const double u = 1 - t;
    return {u * u * arc.from.x + 2 * u * t * c.x + t * t * arc.to.x,
            u * u * arc.from.y + 2 * u * t * c.y + t * t * arc.to.y};
}

std::shared_ptr<ArcFlight> throwOnArc(World& w, platform::DisplayObject& bomb,
                                      platform::DisplayObject* shadow, const Arc& arc,
                                      std::function<void(World&)> landed) {
    auto flight = std::make_shared<ArcFlight>();
    flight->arc = arc;
    flight->bomb = bomb.shared_from_this();
    if (shadow) flight->shadow = shadow->shared_from_this();
    flight->landed = std::move(landed);
    arcStep(w, flight);
    return flight;
}

void endArc(World& w, ArcFlight& flight) {
    if (flight.ended) return;
    // Set before the callback, so a call to `endArc` from inside it does nothing.
    flight.ended = true;
    platform::timers().cancel(flight.arcTimer);
    if (flight.landed) flight.landed(w);
}

}  // namespace game
