#pragma once

namespace game {

struct World;
struct EnemyUnit;

// The damage handler every fighting unit shares: the sword, the robot's shots and the story's
// final blows all land here. Nothing happens to a dead or unhittable unit; otherwise its health
// drops by `amount`, no defence taken off.
void enemyTakeDamage(World& w, EnemyUnit& enemy, double amount);

}  // namespace game
