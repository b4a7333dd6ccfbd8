#pragma once

namespace game {

struct World;
struct EnemyUnit;

// Starts the attack loop of an ordinary enemy unless it is dead, attacking or frozen, or its next
// attack is due already (so a second start leaves one loop): the first attack 0.4 x
// `attackSpeed` ms later (timer "attackTransition"), each attack keeping `isAttacking` for 0.3 x
// `attackSpeed` ms ("attackEnd"), ending in the technique of the enemy's attack kind
// (behaviour/enemy_techniques.hpp) and arming the next after `attackSpeed` ms while the enemy
// stays aggressive. Every step waits in the enemy's `timers` table, so a pause holds it, and does
// nothing once the enemy is dead, frozen or pulled or the scene is being left.
void enemyAttacking(World& w, EnemyUnit& enemy);

}  // namespace game
