#include "game/behaviour/enemy_attack.hpp"

#include "game/behaviour/enemy_timers.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/shell/app_state.hpp"

namespace game {
namespace {

bool mayAct(const EnemyUnit& e) {
    return !e.isRemoved() && !e.isDead && !e.isFrozen && !e.isPull && !appState().leavingStage;
}

void attack(EnemyUnit& enemy) {
    if (!mayAct(enemy) || enemy.isAttacking) return;
    enemy.isAttacking = true;
    armEnemyTimer(enemy, "attackEnd", 0.3 * enemy.attackSpeed,
                  [](EnemyUnit& e) { e.isAttacking = false; });
    // The blow, shot or blast of the enemy's kind lands here once the kinds' attacks exist.
    if (enemy.isAggro) armEnemyTimer(enemy, "attackTransition", enemy.attackSpeed, attack);
}

}  // namespace

void enemyAttacking(EnemyUnit& enemy) {
    if (enemy.isDead || enemy.isAttacking || enemy.isFrozen) return;
    // A loop already on its way goes on alone: a second one would slip past the pause.
    if (enemyTimerPending(enemy, "attackTransition")) return;
    armEnemyTimer(enemy, "attackTransition", 0.4 * enemy.attackSpeed, attack);
}

}  // namespace game
