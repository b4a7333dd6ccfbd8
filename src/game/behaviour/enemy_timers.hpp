#pragma once
#include <functional>

#include "game/records/enemy_unit.hpp"

namespace game {

struct World;

// A step of a unit's behaviour, run on the unit within its visit.
using EnemyStep = void (*)(World& w, EnemyUnit& unit);
// The same with what the step carries along (an attack sequence name, a shot, a rush).
using EnemyTask = std::function<void(World& w, EnemyUnit& unit)>;

// Stores a step of a unit's behaviour in its `timers` table under `key`, due `ms` from now, so
// that a pause and the clean-up on leaving reach it. The unit owns the timer, so removing the
// unit cancels it. The step runs on the unit only while it is still on the display, its visit
// lasts and the scene is not being left: a timer that a later one pushed out of its key (which
// keeps running, out of reach of the table) can never reach a removed unit or a left screen.
// Nothing once the table has been dropped (the screen is being left).
void armEnemyTimer(World& w, EnemyUnit& unit, const char* key, double ms, EnemyTask step);

// True while the timer stored under `key` is pending (a paused one counts).
bool enemyTimerPending(const EnemyUnit& unit, const char* key);

}  // namespace game
