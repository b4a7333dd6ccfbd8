#include "game/bosses/boss_attack.hpp"

#include "game/behaviour/enemy_timers.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/shell/app_state.hpp"
#include "game/world/hero.hpp"
#include "game/world/world_state.hpp"

namespace game {
namespace {

// One turn of the boss's pattern; each boss's moves (which schedule the next turns) arrive
// with the boss patterns.
void bossTurn(EnemyUnit& boss) {
    auto hero = worldHero();
    if (boss.isDead || boss.isAttacking || boss.isFrozen || appState().leavingStage || !hero ||
        hero->isDead) {
        return;
    }
    boss.isAttacking = true;
    armEnemyTimer(boss, "attackEnd22", 200, [](EnemyUnit& b) { b.isAttacking = false; });
}

}  // namespace

void bossAttackStart(EnemyUnit& boss) {
    // A turn already on its way is the one that runs.
    if (enemyTimerPending(boss, "attackTransition22")) return;
    armEnemyTimer(boss, "attackTransition22", 300, bossTurn);
}

}  // namespace game
