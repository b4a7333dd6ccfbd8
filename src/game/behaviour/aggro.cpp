#include "game/behaviour/aggro.hpp"

#include "game/behaviour/enemy_attack.hpp"
#include "game/behaviour/story_bosses.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/screens/area_locks.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/story.hpp"
#include "game/world/hero.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

constexpr double kBossAreaLockDelayMs = 5;
constexpr double kBossMusicVolume = 0.5;
constexpr int kBossLevelLead = 2;  // a boss this many levels above the hero is eased
constexpr int kBossEasing = 2;

}  // namespace

void setAggro(EnemyUnit& enemy, bool on) {
    if (enemy.isAggro == on) return;
    enemy.isAggro = on;
    // Nothing in the game calms an enemy this way; turning the aggro off only clears the flag.
    if (!on) return;
    enemy.state = "chase";
    if (enemy.subType == "sleep") enemy.subType = "awake";
    if (!enemy.isAttacking) startEnemyAttacks(enemy);
    WorldState* w = world();
    if (!w || !enemy.isBoss) return;
    if (!w->bossFightMusic) {
        startBossFightMusic(enemy);
        startStoryBossFight(enemy);
    }
    if (!w->walledUp) {
        platform::timers().performWithDelay(enemy, kBossAreaLockDelayMs, [] {
            WorldState* now = world();
            if (now && !now->walledUp) lockBossArea();
        });
    }
}

void startEnemyAttacks(EnemyUnit& enemy) {
    if (enemy.isBoss) {
        bossAttackStart(enemy);
    } else {
        enemyAttacking(enemy);
    }
}

void startBossFightMusic(EnemyUnit& boss) {
    WorldState* w = world();
    if (!w) return;
    audioManager().stopMusic();
    audioManager().playMusic("bossFight", {.volume = kBossMusicVolume});
    w->bossFightMusic = true;
    if (auto hero = worldHero(); hero && boss.level >= hero->level + kBossLevelLead) {
        boss.power -= kBossEasing;
        boss.def -= kBossEasing;
    }
}

void startStoryBossFight(EnemyUnit& boss) {
    WorldState* w = world();
    if (!w) return;
    GameData& record = w->gameData;
    if (boss.type == "bloodKing") {
        w->figthingBloodKing = true;
        if (record.integer("mapStage", "bloodkingStory") == 1) {
            record.set("mapStage", "bloodkingStory", 2);
            pauseBloodking(boss);
            story::startScenario("scenarioBloodKing");
        }
    } else if (boss.type == "scavenger") {
        w->figthingScavenger = true;
        if (record.integer("mapStage", "scavengerStory") <= 3) {
            record.set("mapStage", "scavengerStory", 4);
            pauseScavenger(boss);
            story::startScenario("scenarioScavenger3");
        }
    }
}

}  // namespace game
