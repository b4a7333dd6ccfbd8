#pragma once
#include "game/hero/footsteps.hpp"
#include "platform/display/display_object.hpp"

namespace game {

struct World;

// The floating joystick's touch handler on `joystickArea`. A touch that begins there re-centres
// the base and knob on it and holds the joystick: from then on that touch's moves steer the knob
// (at most `joystickRadius` from the centre) and its end or cancel releases it, wherever they
// happen. Other touches leave a held joystick alone.
bool onJoystickTouch(World& w, const platform::TouchEvent& event);

// Lets go of the joystick's touch, as when the touch handler is taken away by a pause.
void releaseJoystickTouch(World& w);

// Per frame: moves and animates the hero from the joystick, keeps the aim arrow and the target
// mark on him and runs the footsteps. The hero moves (L / 11)^2 x `heroSpeedFactor` units a
// frame for a knob offset of length L, 0.45 of that while attacking, planting or brushing a tree.
void updateHeroMovement(World& w);

// Turns the aim arrow along a vector, and the knob with it (45 degrees further on).
void rotateJoystickArrow(World& w, double dx, double dy);

}  // namespace game
