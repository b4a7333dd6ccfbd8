#pragma once

namespace game {

struct World;
struct EnemyUnit;

// Scales an enemy's base statistics by its level: each becomes floor((base + level - 1) x 1.3),
// 1.4 in hard mode (experience stays at 1.3), and its health the new maximum.
EnemyUnit& scaleEnemyStats(World& w, EnemyUnit& enemy);

}  // namespace game
