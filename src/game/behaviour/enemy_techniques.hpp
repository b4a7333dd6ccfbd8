#pragma once
#include <string>
#include <string_view>

#include "game/roster/kind_blocks.hpp"

namespace game {

struct World;
struct EnemyUnit;
struct EnemyRow;

// The dispatch of the enemy's row (with the enemy's level and health) for a round of attack kind
// `kind` (1, 2, or 3 and more). Nothing for a row without an attack plan.
Dispatch dispatchFor(const EnemyUnit& enemy, int kind);

// The wind-up of a round of attack kind `kind` in the row's plan; nothing for a row without one.
AttackWindUp windUpFor(const EnemyRow& row, int kind);

// Runs a technique on the enemy with the round's attack sequence name. The shot and the second
// strikes are skipped for an enemy that is dead, frozen or pulled, or while the screen is being
// left; every technique makes its own checks besides.
void runTechnique(World& w, EnemyUnit& enemy, Technique technique, const std::string& sequence);

// The technique's name, for logs and tests ("shot", "hitBox", ...).
std::string_view techniqueName(Technique t);

}  // namespace game
