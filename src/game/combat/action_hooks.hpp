#pragma once
// The sword, the dodge and sprint, the scan, the potion and the robot's ammunition have files of
// their own; they are included here for the callers that know them by this header.
#include "game/combat/bullet_recharge.hpp"
#include "game/combat/dodge.hpp"
#include "game/combat/potion.hpp"
#include "game/combat/scan.hpp"
#include "game/combat/sword_moves.hpp"
#include "platform/input/button.hpp"

namespace game {

struct World;

// The handlers of the hook and bomb buttons; the keys "e" and "c" send them the same phases.
// Until the hook and the bombs arrive, a press only holds its charge meter (the game frame fills
// it). The laser's and the freeze's handlers are in combat/laser.hpp and combat/freeze.hpp.
void onHookButton(World& w, const platform::ButtonEvent& event);
void onBombButton(World& w, const platform::ButtonEvent& event);

}  // namespace game
