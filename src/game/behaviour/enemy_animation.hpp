#pragma once

namespace game {

struct World;
struct EnemyUnit;

// The three animation states an enemy passes through. An attack begins with the attack state,
// every technique ends with the walk state, and the damage handler sets the death state.
void setEnemyAttackState(World& w, EnemyUnit& enemy);
void setEnemyWalkState(World& w, EnemyUnit& enemy);
void setEnemyDeathState(World& w, EnemyUnit& enemy);

}  // namespace game
