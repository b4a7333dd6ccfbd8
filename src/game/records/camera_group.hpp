#pragma once
#include "platform/display/group.hpp"
#include "platform/time/timers.hpp"

namespace game {

// The group the camera moves; it also carries the state of a running camera shake, whose
// offsets the camera step adds after clamping to the map.
struct CameraGroup : platform::Group {
    double shakeOffsetX = 0, shakeOffsetY = 0;
    platform::TimerHandle shakeTimer;
};

}  // namespace game
