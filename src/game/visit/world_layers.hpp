#pragma once
#include "game/records/camera_group.hpp"
#include "platform/display/group.hpp"

namespace game {

struct World;

// Builds the scene's display layers in `view`, bottom to top: joystickLayer, cameraGroup (with
// groundLayer, worldLayer and main2Group), uiGroup (with the blacksmith, merchant, world-map and
// potion window groups), ui2Group; then the joystick's touch area and the target mark.
void makeWorldLayers(World& w, platform::Group& view);

}  // namespace game
