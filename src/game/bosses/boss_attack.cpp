#include "game/bosses/boss_attack.hpp"

#include <memory>

#include "game/roster/enemy_unit.hpp"
#include "game/shell/app_state.hpp"
#include "game/world/hero.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

void arm(EnemyUnit& boss, const char* key, double ms, void (*step)(EnemyUnit&)) {
    if (!boss.timers) return;
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    (*boss.timers)[key] = platform::timers().performWithDelay(boss, ms, [ref, step] {
        if (auto b = ref.lock(); b && !b->isRemoved()) step(*b);
    });
}

// One turn of the boss's pattern; each boss's moves (which schedule the next turns) arrive
// with the boss patterns.
void bossTurn(EnemyUnit& boss) {
    auto hero = worldHero();
    if (boss.isDead || boss.isAttacking || boss.isFrozen || appState().leavingStage || !hero ||
        hero->isDead) {
        return;
    }
    boss.isAttacking = true;
    arm(boss, "attackEnd22", 200, [](EnemyUnit& b) { b.isAttacking = false; });
}

}  // namespace

void bossAttackStart(EnemyUnit& boss) {
    arm(boss, "attackTransition22", 300, bossTurn);
}

}  // namespace game
