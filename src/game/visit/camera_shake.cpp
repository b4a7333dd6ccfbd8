/*
 * Shakes the camera by writing offsets into its group, which followHeroCamera adds to the camera's
 * position. The public functions build a path of seven offsets and runShake plays it on one
 * repeating timer. The group holds that timer's handle, which is how a new shake finds the one it
 * replaces.
 */
#include "game/visit/camera_shake.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "game/records/camera_group.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

constexpr int kShakeSteps = 7;

struct Offset {
    double x = 0, y = 0;
};
using ShakePath = std::array<Offset, kShakeSteps>;

// Walks the camera through `path`, one step every duration/7 ms, then back to rest. A vertical
// shake never touches the sideways offset.
void runShake(CameraGroup& group, double durationMs, const ShakePath& path, bool verticalOnly) {
    auto place = [verticalOnly](CameraGroup& g, Offset o) {
        if (!verticalOnly) g.shakeOffsetX = o.x;
        g.shakeOffsetY = o.y;
    };
    place(group, {});
    // Without this the old timer would go on writing the same offsets between the new one's steps.
    if (group.shakeTimer) platform::timers().cancel(group.shakeTimer);
    // Held weakly, so the pending timer does not keep the camera alive; once it is gone, a step
    // does nothing.
    std::weak_ptr<CameraGroup> ref = group.as<CameraGroup>();
    // On the heap because the count must last from one firing to the next, and the callback cannot
    // change what it captured by value.
    auto step = std::make_shared<int>(0);
    group.shakeTimer = platform::timers().performWithDelay(
        group, durationMs / kShakeSteps,
        [ref, step, path, place] {
            auto g = ref.lock();
            if (!g) return;
            place(*g, path[*step]);
            // The seventh firing sets rest in the same call, so the path's last offset is never
            // seen on its own. Clearing the handle keeps the next shake from cancelling a finished
            // timer.
            if (++*step == kShakeSteps) {
                place(*g, {});
                platform::timers().cancel(g->shakeTimer);
                g->shakeTimer = {};
            }
        },
        kShakeSteps);
}

}  // namespace

void shakeCamera(CameraGroup& group, double durationMs, double magnitude) {
    const double m = magnitude;
    const ShakePath path = {{{0, 0}, {0, m}, {0, 0}, {0, -m}, {0, m / 2}, {0, -m / 2}, {0, 0}}};
    runShake(group, durationMs, path, true);
}

void shakeCameraAll(CameraGroup& group, double durationMs, double magnitude) {
    ShakePath path;  // the seventh step stays at rest
    for (int i = 0; i < kShakeSteps - 1; ++i) {
        // Only the direction is random: each of the six offsets lies exactly `magnitude` from
        // rest.
        double a = platform::random() * 2 * std::numbers::pi;
        path[i] = {magnitude * std::cos(a), magnitude * std::sin(a)};
    }
    runShake(group, durationMs, path, false);
}

void shakeCamera(World& w, double durationMs, double magnitude) {
    if (auto camera = w.camera()) shakeCamera(*camera, durationMs, magnitude);
}

void shakeCameraAll(World& w, double durationMs, double magnitude) {
    if (auto camera = w.camera()) shakeCameraAll(*camera, durationMs, magnitude);
}

}  // namespace game
