#pragma once
#include "platform/input/button.hpp"

namespace game {

struct World;
struct EnemyUnit;

// The shoot button (key "d"). Held, it fills the robot's charge meter; let go, it fires a laser
// bolt, or the beam when the meter is full, four bullets are left and `beam` is owned. Every
// accepted release locks the button for 130 ms; a release while an enemy is dying fires nothing.
// Every release or cancel empties the meter. The angry robot ignores the button.
void onLaserButton(World& w, const platform::ButtonEvent& event);

// One laser bolt at `target` (or along the hero's movement) for one bullet; nothing without
// bullets, with the hero dead or the scene being left. An animal it strikes takes 99 and the bolt
// flies on; any other enemy stops it, is hurt by the robot's power, its laser upgrade and luck
// less its defence, targeted and enraged; a boss not yet provoked and a rocket activator only
// flash. After its first 30 ms walls and solid props stop it.
void fireRobotLaser(World& w, EnemyUnit* target);

}  // namespace game
