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

// Leaving the visit: the touch that holds the joystick, if any, is handed to the next visit.
void handJoystickToNextVisit(World& w);
// The visit's joystick is ready for the first time: a finger still down steers it at once, the
// one handed over by the last visit from its old centre (wherever it now lies), else one lying
// in the joystick's region that nothing else holds, from where it lies.
void takeHeldJoystickTouch(World& w);

// Per frame: moves and animates the hero from the joystick, keeps the aim arrow and the target
// mark on him and runs the footsteps. The hero moves (L / 11)^2 x `heroSpeedFactor` units a
// frame for a knob offset of length L, 0.45 of that while attacking, planting or brushing a tree.
void updateHeroMovement(World& w);

// Turns the aim arrow along a vector, and the knob with it (45 degrees further on).
void rotateJoystickArrow(World& w, double dx, double dy);

}  // namespace game
