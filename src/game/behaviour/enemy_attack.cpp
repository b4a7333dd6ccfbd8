#include "game/behaviour/enemy_attack.hpp"

#include <memory>

#include "game/roster/enemy_unit.hpp"
#include "game/shell/app_state.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

bool mayAct(const EnemyUnit& e) {
    return !e.isRemoved() && !e.isDead && !e.isFrozen && !e.isPull && !appState().leavingStage;
}

void arm(EnemyUnit& enemy, const char* key, double ms, void (*step)(EnemyUnit&)) {
    if (!enemy.timers) return;  // cleaned up: the screen is being left
    std::weak_ptr<EnemyUnit> ref = enemy.as<EnemyUnit>();
    (*enemy.timers)[key] = platform::timers().performWithDelay(enemy, ms, [ref, step] {
        if (auto e = ref.lock()) step(*e);
    });
}

void attack(EnemyUnit& enemy) {
    if (!mayAct(enemy) || enemy.isAttacking) return;
    enemy.isAttacking = true;
    arm(enemy, "attackEnd", 0.3 * enemy.attackSpeed, [](EnemyUnit& e) { e.isAttacking = false; });
    // The blow, shot or blast of the enemy's kind lands here once the kinds' attacks exist.
    if (enemy.isAggro) arm(enemy, "attackTransition", enemy.attackSpeed, attack);
}

}  // namespace

void enemyAttacking(EnemyUnit& enemy) {
    if (enemy.isDead || enemy.isAttacking || enemy.isFrozen) return;
    arm(enemy, "attackTransition", 0.4 * enemy.attackSpeed, attack);
}

}  // namespace game
