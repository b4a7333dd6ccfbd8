#pragma once
#include <memory>
#include <optional>

#include "game/roster/enemy_def.hpp"
#include "game/roster/enemy_unit.hpp"

namespace game {

struct World;

// Places a unit of `def` at (x, y) in the world layer with its two-part body and an empty
// `timers` table, and lists it in `enemyList` (enemies and animals also in `timeScaledList`).
// A fighting unit takes the given level, or the hero's when none is given, has its statistics
// scaled and gets its health bar; an animal has 1 health; a townsperson no statistics at all.
std::shared_ptr<EnemyUnit> spawnEnemy(World& w, const EnemyDef& def, double x, double y,
                                      bool aggressive, std::optional<int> level = std::nullopt);

}  // namespace game
