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

// The handlers of four of the action buttons; the keys "d", "r", "e" and "c" send them the same
// phases. Until the laser and the abilities arrive, a press only holds its charge meter (the game
// frame fills it).
void onLaserButton(World& w, const platform::ButtonEvent& event);
void onFreezeButton(World& w, const platform::ButtonEvent& event);
void onHookButton(World& w, const platform::ButtonEvent& event);
void onBombButton(World& w, const platform::ButtonEvent& event);

}  // namespace game
