#pragma once

namespace game {

struct EnemyUnit;

// One step of an enemy's state machine ("chase", "return", "patrol", "idle"), run once a frame
// for every living enemy while no hit-stop runs.
void updateEnemyState(EnemyUnit& enemy);

}  // namespace game
