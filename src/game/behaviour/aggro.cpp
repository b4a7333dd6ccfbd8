#include "game/behaviour/aggro.hpp"

#include <memory>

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

void startBossFight(WorldState& w, EnemyUnit& boss) {
    w.bossFightMusic = true;
    if (auto hero = worldHero(); hero && boss.level >= hero->level + 2) {
        boss.power -= 2;
        boss.def -= 2;
    }
    GameData& record = w.gameData;
    if (boss.type == "bloodKing") {
        w.figthingBloodKing = true;
        if (record.integer("mapStage", "bloodkingStory") == 1) {
            record.set("mapStage", "bloodkingStory", 2);
            pauseBloodking(boss);
            story::startScenario("scenarioBloodKing");
        }
    } else if (boss.type == "scavenger") {
        w.figthingScavenger = true;
        if (record.integer("mapStage", "scavengerStory") <= 3) {
            record.set("mapStage", "scavengerStory", 4);
            pauseScavenger(boss);
            story::startScenario("scenarioScavenger3");
        }
    }
    audioManager().stopMusic();
    audioManager().playMusic("bossFight", {.volume = 0.5});
}

}  // namespace

void setAggro(EnemyUnit& enemy, bool on) {
    if (enemy.isAggro == on) return;
    enemy.isAggro = on;
    // Nothing in the game calms an enemy this way; turning the aggro off only clears the flag.
    if (!on) return;
    enemy.state = "chase";
    if (enemy.subType == "sleep") enemy.subType = "awake";
    if (!enemy.isAttacking) {
        if (enemy.isBoss) {
            bossAttackStart(enemy);
        } else {
            enemyAttacking(enemy);
        }
    }
    WorldState* w = world();
    if (!w || !enemy.isBoss) return;
    if (!w->bossFightMusic) startBossFight(*w, enemy);
    if (!w->walledUp) {
        platform::timers().performWithDelay(enemy, kBossAreaLockDelayMs, [] {
            WorldState* now = world();
            if (now && !now->walledUp) lockBossArea();
        });
    }
}

}  // namespace game
