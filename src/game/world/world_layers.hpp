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

// Builds the scene's display layers in `view`, bottom to top: joystickLayer, cameraGroup (with
// groundLayer, worldLayer and main2Group), uiGroup (with the blacksmith, merchant, world-map and
// potion window groups), ui2Group; then the joystick's touch area and the target mark.
void makeWorldLayers(platform::Group& view);

}  // namespace game
