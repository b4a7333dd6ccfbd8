#include "game/bosses/story_bosses.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/behaviour/enemy_timers.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "game/screens/story_fires.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

constexpr double kStoryPauseDelayMs = 400;
constexpr double kBeatenPoseDelayMs = 300;

int rowIndex(const StoryBoss& row) {
    return static_cast<int>(row.slot);
}

int storyStep(World& w, const StoryBoss& row) {
    return w.gameData.integer("mapStage", row.counter);
}

void playPose(EnemyUnit& boss, const char* pose) {
    boss.setSequence(pose);
    boss.play();
}

// The hold itself: it also catches the steps the boss started after the game's pause, and the
// idle pose replaces whatever attack pose the boss was caught in.
void posePaused(EnemyUnit& boss, const StoryBoss& row) {
    forEachTimer(boss, [&row](platform::TimerHandle h) {
        platform::timers().pause(h);
        if (row.holdNote) platform::log(row.holdNote);
    });
    playPose(boss, "idle");
}

StoryBossBinding& bindingOf(World& w, const StoryBoss& row) {
    return w.fight.storyBosses[row.slot];
}

void holdBoundBoss(World& w, const StoryBoss& row) {
    auto boss = bindingOf(w, row).boss.lock();
    if (platform::alive(boss)) posePaused(*boss, row);
}

// A fight that goes on keeps what it has reached.
void markFight(World& w, const StoryBoss& row) {
    if (w.fight.bossFight.row != rowIndex(row)) w.fight.bossFight = {.row = rowIndex(row)};
}

bool robotTurns(RobotReaction reaction, bool halfway) {
    switch (reaction) {
        case RobotReaction::none:
            return false;
        case RobotReaction::angryOnceHalfway:
            return halfway;
        case RobotReaction::angryUntilHalfway:
            return !halfway;
    }
    return false;
}

// A hook of the story called with no living boss of its row in this visit: nothing happens, and
// the log says so once.
void noBossFor(const StoryBoss& row, const char* hook) {
    platform::log("No living ", unitTypeName(row.type), " in this visit: its story's ", hook,
                  " does nothing");
}

}  // namespace

const StoryBoss* storyBossOf(const EnemyUnit& unit) {
    const BossRow* row = bossRowOf(unit);
    return row ? row->story : nullptr;
}

std::span<const std::reference_wrapper<const StoryBoss>> storyBosses() {
    static const std::vector<std::reference_wrapper<const StoryBoss>> bySlot = [] {
        std::vector<std::reference_wrapper<const StoryBoss>> parts;
        for (const BossRow* row : everyBossRow()) {
            if (row->story) parts.emplace_back(*row->story);
        }
        std::ranges::sort(parts, {}, [](const StoryBoss& part) { return part.slot; });
        return parts;
    }();
    return bySlot;
}

void engageStoryBoss(World& w, EnemyUnit& boss) {
    const StoryBoss* row = storyBossOf(boss);
    if (!row || !row->engagement) return;
    markFight(w, *row);
    const StoryEngagement& step = *row->engagement;
    const int now = storyStep(w, *row);
    if (now < step.from || now > step.upTo) return;
    w.gameData.set("mapStage", row->counter, step.engaged);
    pauseStoryBoss(w, boss, *row);
    w.ctx.story.startScenario(step.scenario);
}

void bindStoryBoss(World& w, EnemyUnit& unit) {
    if (const StoryBoss* row = storyBossOf(unit)) {
        bindingOf(w, *row).boss = unit.as<EnemyUnit>();
    }
}

std::shared_ptr<EnemyUnit> boundStoryBoss(World& w, const StoryBoss& row) {
    auto boss = bindingOf(w, row).boss.lock();
    return platform::alive(boss) ? boss : nullptr;
}

void pauseStoryBoss(World& w, EnemyUnit& boss, const StoryBoss& row) {
    StoryBossBinding& binding = bindingOf(w, row);
    binding.boss = boss.as<EnemyUnit>();
    platform::timers().cancel(binding.hold);
    // A plain timer of the boss's own, outside its table, so the game's pause does not hold it.
    binding.hold = platform::timers().performWithDelay(
        boss, kStoryPauseDelayMs, whileVisiting(w, [&row](World& w) { holdBoundBoss(w, row); }));
}

void resumeStoryBoss(World& w, const StoryBoss& row) {
    auto boss = boundStoryBoss(w, row);
    if (!boss) {
        noBossFor(row, "resume");
        return;
    }
    platform::timers().cancel(bindingOf(w, row).hold);
    forEachTimer(*boss, [](platform::TimerHandle h) { platform::timers().resume(h); });
}

void cancelStoryBoss(EnemyUnit& boss, const StoryBoss& row) {
    if (boss.isRemoved()) {
        noBossFor(row, "cancel");
        return;
    }
    forEachTimer(boss, [](platform::TimerHandle h) { platform::timers().cancel(h); });
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    platform::timers().performWithDelay(boss, kBeatenPoseDelayMs, [ref, pose = row.firstFallPose] {
        if (auto b = ref.lock(); platform::alive(b)) playPose(*b, pose);
    });
}

void storyBossFinalBlow(World& w, const StoryBoss& row) {
    auto boss = boundStoryBoss(w, row);
    if (!boss) {
        noBossFor(row, "final blow");
        return;
    }
    platform::log("Final blow: ", unitTypeName(row.type));
    enemyTakeDamage(w, *boss, 1);
}

void runStoryBossFollowUps(World& w) {
    for (const StoryBoss& row : storyBosses()) {
        if (w.fight.bossFight.row == rowIndex(row)) {
            resumeStoryBoss(w, row);
            if (robotTurns(row.robot, w.fight.bossFight.halfway)) angryRobot(w);
        }
        if (storyStep(w, row) == row.finalBlowAt) {
            w.gameData.set("mapStage", row.counter, row.finalBlowNext);
            saveWorld(w);
            storyBossFinalBlow(w, row);
            if (row.firesAfterFinalBlow) addFireEveryWhere();
        }
    }
}

void pauseBloodking(World& w, EnemyUnit& boss) {
    pauseStoryBoss(w, boss, *kBloodKingFight.story);
}
void pauseScavenger(World& w, EnemyUnit& boss) {
    pauseStoryBoss(w, boss, *kScavengerFight.story);
}
void pauseHeart(World& w, EnemyUnit& boss) {
    pauseStoryBoss(w, boss, *kHeartHoarderFight.story);
}
void resumeBloodking(World& w) {
    resumeStoryBoss(w, *kBloodKingFight.story);
}
void resumeScavenger(World& w) {
    resumeStoryBoss(w, *kScavengerFight.story);
}
void resumeHeart(World& w) {
    resumeStoryBoss(w, *kHeartHoarderFight.story);
}
void cancelBloodking(EnemyUnit& boss) {
    cancelStoryBoss(boss, *kBloodKingFight.story);
}
void cancelScavenger(EnemyUnit& boss) {
    cancelStoryBoss(boss, *kScavengerFight.story);
}
void cancelHeart(EnemyUnit& boss) {
    cancelStoryBoss(boss, *kHeartHoarderFight.story);
}
void finalDMg(World& w) {
    storyBossFinalBlow(w, *kBloodKingFight.story);
}
void finalDMgScavenger(World& w) {
    storyBossFinalBlow(w, *kScavengerFight.story);
}
void finalDMgHeart(World& w) {
    storyBossFinalBlow(w, *kHeartHoarderFight.story);
}

}  // namespace game
