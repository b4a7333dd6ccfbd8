#pragma once

namespace game {

struct World;
struct EnemyUnit;

// The death of a unit at 0 health: a boss's fight ends (arena open, the screen's music back),
// the unit is marked dead and plays "death" with its blood and sound, the trees it stood behind
// may turn opaque again, the target moves on, its drops and gates, its experience orb, and after
// 100 ms its body and bar go, after 800 ms the unit itself; `enemyDying` is set meanwhile.
void enemyDies(World& w, EnemyUnit& enemy);

// The experience orb a kill is worth: `xpValue` scaled by the level gap (the enemy's level less
// the hero's): x 0.2 at -5 or lower, x 0.6 at -4 and -3, x 1.1 at 3 or higher, each floored.
int xpOrbAmount(int enemyLevel, int heroLevel, int xpValue);

}  // namespace game
