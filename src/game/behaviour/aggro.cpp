#include "game/behaviour/aggro.hpp"

#include <memory>

#include "game/behaviour/enemy_attack.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

constexpr double kBossAreaLockDelayMs = 5;
constexpr double kBossMusicVolume = 0.5;
constexpr int kBossLevelLead = 2;  // a boss this many levels above the hero is eased
constexpr int kBossEasing = 2;

// The arena closes a moment after the boss turns; a lock that landed meanwhile is kept. A boss
// felled in that moment has ended its fight already: its wall would stand with nothing left to
// open it, shutting the hero in.
void lockBossAreaSoon(World& w, EnemyUnit& boss) {
    auto lock = [ref = std::weak_ptr<EnemyUnit>(boss.as<EnemyUnit>())](World& w) {
        auto turned = ref.lock();
        if (!turned || turned->isDead || w.fight.walledUp || w.ctx.app.leavingStage) return;
        platform::log("Walling in the boss area");
        lockBossArea(w);
    };
    platform::timers().performWithDelay(boss, kBossAreaLockDelayMs, whileVisiting(w, lock));
}

}  // namespace

void setAggro(World& w, EnemyUnit& enemy, bool on) {
    // An activator is a target, not a fighter: whatever hits it, it stays where it is.
    if (!rowOf(enemy).conduct.fights()) return;
    if (enemy.isAggro == on) return;
    enemy.isAggro = on;
    // Nothing in the game calms an enemy this way; turning the aggro off only clears the flag.
    if (!on) return;
    enemy.state = EnemyState::chase;
    enemy.wakeUp();
    if (!enemy.isAttacking) startEnemyAttacks(w, enemy);
    if (!enemy.isBoss) return;
    if (!w.fight.bossFightMusic) {
        // The story's scene starts first; the fight's music follows it.
        startStoryBossFight(w, enemy);
        startBossFightMusic(w, enemy);
    }
    if (!w.fight.walledUp) lockBossAreaSoon(w, enemy);
}

void startEnemyAttacks(World& w, EnemyUnit& enemy) {
    if (!rowOf(enemy).conduct.fights()) return;
    if (enemy.isBoss) {
        bossAttackStart(w, enemy);
    } else {
        enemyAttacking(w, enemy);
    }
}

void startBossFightMusic(World& w, EnemyUnit& boss) {
    w.ctx.sounds.stopMusic();
    w.ctx.sounds.playMusic("bossFight", {.volume = kBossMusicVolume});
    w.fight.bossFightMusic = true;
    if (auto hero = w.hero(); hero && boss.level >= hero->level + kBossLevelLead) {
        boss.power -= kBossEasing;
        boss.def -= kBossEasing;
    }
}

void startStoryBossFight(World& w, EnemyUnit& boss) {
    engageStoryBoss(w, boss);
}

}  // namespace game
