#pragma once
// The sword, the dodge and sprint, the scan, the potion, the robot's ammunition, the hook and the
// bombs have files of their own; they are included here for the callers that know them by this
// header. The laser's and the freeze's handlers are in combat/laser.hpp and combat/freeze.hpp.
#include "game/combat/bombs.hpp"
#include "game/combat/bullet_recharge.hpp"
#include "game/combat/dodge.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/potion.hpp"
#include "game/combat/scan.hpp"
#include "game/combat/sword_moves.hpp"
