#include "game/combat/enemy_damage.hpp"

#include "game/roster/enemy_unit.hpp"

namespace game {

// The floating number, the bar, the hit feedback, the story bosses' first fall and the death
// with its rewards come with the sword's hits.
void enemyTakeDamage(World&, EnemyUnit& enemy, double amount) {
    if (enemy.isDead || !enemy.isHittable) return;
    enemy.health -= amount;
}

}  // namespace game
