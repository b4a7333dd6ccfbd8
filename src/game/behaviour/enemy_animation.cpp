#include "game/behaviour/enemy_animation.hpp"

#include "game/roster/enemy_unit.hpp"

namespace game {

// The animation names by state and facing replace these.
void setEnemyAttackState(World&, EnemyUnit& enemy) {
    if (!enemy.isDead) enemy.stateAnim = "attack";
}
void setEnemyWalkState(World&, EnemyUnit& enemy) {
    enemy.stateAnim = "walk";
}
void setEnemyDeathState(World&, EnemyUnit& enemy) {
    enemy.stateAnim = "death";
}

}  // namespace game
