#include "game/bosses/boss_attack.hpp"

#include "game/behaviour/enemy_timers.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

// One turn of the boss's pattern; each boss's moves (which schedule the next turns) arrive
// with the boss patterns.
void bossTurn(World& w, EnemyUnit& boss) {
    auto hero = w.hero();
    if (boss.isDead || boss.isAttacking || boss.isFrozen || w.ctx.app.leavingStage || !hero ||
        hero->isDead) {
        return;
    }
    boss.isAttacking = true;
    armEnemyTimer(w, boss, "attackEnd22", 200, [](World&, EnemyUnit& b) { b.isAttacking = false; });
}

}  // namespace

void bossAttackStart(World& w, EnemyUnit& boss) {
    // A turn already on its way is the one that runs.
    if (enemyTimerPending(boss, "attackTransition22")) return;
    armEnemyTimer(w, boss, "attackTransition22", 300, bossTurn);
}

// The dark hunter's summons replace this: nobody summons yet.
void bossCheckForSummon(World&) {}

}  // namespace game
