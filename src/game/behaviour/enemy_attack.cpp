#include "game/behaviour/enemy_attack.hpp"

#include "game/behaviour/enemy_techniques.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

bool mayAct(const World& w, const EnemyUnit& e) {
    return !e.isRemoved() && !e.isDead && !e.isFrozen && !e.isPull && !w.ctx.app.leavingStage;
}

void attack(World& w, EnemyUnit& enemy) {
    if (!mayAct(w, enemy) || enemy.isAttacking) return;
    enemy.isAttacking = true;
    armEnemyTimer(w, enemy, "attackEnd", 0.3 * enemy.attackSpeed,
                  [](World&, EnemyUnit& e) { e.isAttacking = false; });
    techniquesFor(enemy.attack).strike(w, enemy);
    if (enemy.isAggro) armEnemyTimer(w, enemy, "attackTransition", enemy.attackSpeed, attack);
}

}  // namespace

void enemyAttacking(World& w, EnemyUnit& enemy) {
    if (enemy.isDead || enemy.isAttacking || enemy.isFrozen) return;
    // A loop already on its way goes on alone: a second one would slip past the pause.
    if (enemyTimerPending(enemy, "attackTransition")) return;
    armEnemyTimer(w, enemy, "attackTransition", 0.4 * enemy.attackSpeed, attack);
}

}  // namespace game
