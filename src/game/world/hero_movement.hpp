#pragma once
#include "platform/display/display_object.hpp"

namespace game {

// The floating joystick's touch handler on `joystickArea`.
bool onJoystickTouch(const platform::TouchEvent& event);
// Per frame: moves and animates the hero from the joystick, keeps the aim arrow and the target
// mark on him.
void updateHeroMovement();
// Stops the footstep loop (channel 3) when it runs.
void stopStepSound();

}  // namespace game
