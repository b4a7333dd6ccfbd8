#pragma once
#include "platform/input/button.hpp"

namespace game {

struct World;

// The handlers of the eight action buttons; the keys "a", "s", "d", "r", "e", "c", "w" and "f"
// send them the same phases. Until the sword, the abilities and the potion arrive, a press only
// holds its charge meter (the game frame fills it) and the dodge button only sprints.
// The laser's and the freeze's handlers are in combat/laser.hpp and combat/freeze.hpp.
void onAttackButton(World& w, const platform::ButtonEvent& event);
void onDodgeButton(World& w, const platform::ButtonEvent& event);
void onHookButton(World& w, const platform::ButtonEvent& event);
void onBombButton(World& w, const platform::ButtonEvent& event);
void onScanButton(const platform::ButtonEvent& event);
void onPotionButton(World& w, const platform::ButtonEvent& event);

// One frame of sprinting: spends `sprintStaminaCost` and sets the speed factor (1.8 once running
// with the `run` ability, else 1.2); out of stamina the sprint ends.
void drainSprintStamina(World& w);
// One frame towards the robot's next bullet: one comes back every 61 frames.
void tickBulletRecharge(World& w);
// One more bullet, up to `bulletLimit`.
void rechargeBullet(World& w);

}  // namespace game
