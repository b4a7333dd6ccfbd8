#pragma once

namespace game {

struct World;
struct EnemyUnit;

// A hit on a frozen enemy: its ice cracks one stage, and shatters once the enemy is dead.
void checkCrack(World& w, EnemyUnit& enemy);

}  // namespace game
