#pragma once

namespace game {

struct World;
struct EnemyUnit;

// One step of an enemy's state machine, by its `state`, run once a frame for every living enemy
// while no hit-stop runs.
void stepEnemy(World& w, EnemyUnit& enemy);

// The game's own name for the step: the same as stepEnemy.
void updateEnemyState(World& w, EnemyUnit& enemy);

}  // namespace game
