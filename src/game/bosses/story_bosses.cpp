/*
 * Lets story scenes interrupt a boss fight and finish it. Engaging a boss marks its fight, moves
 * its story counter on, books a hold and starts the scenario; the hold later pauses the boss's
 * timers. When a scene closes, the follow-ups resume the boss being fought, may anger the robot
 * and deal a final blow that has come due. Resume and final blow find their boss through the weak
 * binding kept per slot in `w.fight`, so it must have been bound or paused first. The named
 * functions at the end only choose the boss.
 */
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
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

constexpr double kStoryPauseDelayMs = 400;
constexpr double kBeatenPoseDelayMs = 300;

int storyStep(World& w, const StoryBoss& story) {
    return w.gameData.integer("mapStage", story.counter);
}

void playPose(EnemyUnit& boss, const char* pose) {
    boss.setSequence(pose);
    boss.play();
}

// The hold itself: it also catches the steps the boss started after the game's pause, and the
// idle pose replaces whatever attack pose the boss was caught in.
void posePaused(EnemyUnit& boss, const StoryBoss& story) {
    forEachTimer(boss, [&story](platform::TimerHandle h) {
        platform::timers().pause(h);
        if (story.holdNote) platform::log(story.holdNote);
    });
    playPose(boss, "idle");
}

// The slot is a plain index, so two story parts must not share one: they would overwrite each
// other's boss and hold timer.
StoryBossBinding& bindingOf(World& w, const StoryBoss& story) {
    return w.fight.storyBosses[story.slot];
}

void holdBoundBoss(World& w, const StoryBoss& story) {
    auto boss = bindingOf(w, story).boss.lock();
    // Checked as the hold lands, since the boss may have died after it was booked.
    if (platform::alive(boss)) posePaused(*boss, story);
}

bool robotTurns(RobotReaction reaction, bool halfway) {
    switch (reaction) {
        case RobotReaction::none:
            return false;
        // The two angry reactions are opposites: with the half-way mark reached, angryOnceHalfway
        // gives true and angryUntilHalfway false.
        case RobotReaction::angryOnceHalfway:
            return halfway;
        case RobotReaction::angryUntilHalfway:
            return !halfway;
    }
    return false;
}

// A hook of the story called with no living boss of its kind in this visit: nothing happens, and
// the log says so once.
void noBossFor(const StoryBoss& story, const char* hook) {
    platform::log("No living ", unitTypeName(story.type), " in this visit: its story's ", hook,
                  " does nothing");
}

}  // namespace

const StoryBoss* storyBossOf(const EnemyUnit& unit) {
    const BossRow* row = bossRowOf(unit);
    return row ? row->story : nullptr;
}

std::span<const std::reference_wrapper<const StoryBoss>> storyBosses() {
    // Built on the first call and not changed after, so the span handed out stays valid.
    static const std::vector<std::reference_wrapper<const StoryBoss>> bySlot = [] {
        std::vector<std::reference_wrapper<const StoryBoss>> parts;
        for (const BossRow* row : everyBossRow()) {
            if (row->story) parts.emplace_back(*row->story);
        }
        // The rows need not come in slot order, while the follow-ups handle the bosses in the
        // order of this list.
        std::ranges::sort(parts, {}, [](const StoryBoss& part) { return part.slot; });
        return parts;
    }();
    return bySlot;
}

void markStoryBossFight(World& w, const StoryBoss& story) {
    // A fight that goes on keeps what it has reached.
    if (!w.fight.bossFight.with(story.slot)) {
        // Replaces the whole record, so a half-way mark left by another boss's fight does not
        // carry over.
        w.fight.bossFight = {.row = static_cast<int>(story.slot)};
    }
}

void engageStoryBoss(World& w, EnemyUnit& boss) {
    const StoryBoss* story = storyBossOf(boss);
    if (!story || !story->engagement) return;
    // Marked before the counter is tested, so a boss met again after its opening scene still
    // counts as the one being fought.
    markStoryBossFight(w, *story);
    const StoryEngagement& step = *story->engagement;
    const int now = storyStep(w, *story);
    // Both ends are included. With kFromTheStart as `from`, only `upTo` limits it.
    if (now < step.from || now > step.upTo) return;
    w.gameData.set("mapStage", story->counter, step.engaged);
    pauseStoryBoss(w, boss, *story);
    w.ctx.story.startScenario(step.scenario);
}

void bindStoryBoss(World& w, EnemyUnit& unit) {
    if (const StoryBoss* story = storyBossOf(unit)) {
        // Overwrites an earlier binding, so the unit made last is the one the helpers act on.
        bindingOf(w, *story).boss = unit.as<EnemyUnit>();
    }
}

std::shared_ptr<EnemyUnit> boundStoryBoss(World& w, const StoryBoss& story) {
    auto boss = bindingOf(w, story).boss.lock();
    return platform::alive(boss) ? boss : nullptr;
}

void pauseStoryBoss(World& w, EnemyUnit& boss, const StoryBoss& story) {
    StoryBossBinding& binding = bindingOf(w, story);
    binding.boss = boss.as<EnemyUnit>();
    // Drops a hold still waiting from an earlier pause, so that pausing twice leaves a single
    // timer, the one resumeStoryBoss can cancel.
    platform::timers().cancel(binding.hold);
    // A plain timer of the boss's own, outside its table, so the game's pause does not hold it.
    binding.hold = platform::timers().performWithDelay(
        boss, kStoryPauseDelayMs,
        whileVisiting(w, [&story](World& w) { holdBoundBoss(w, story); }));
}

void resumeStoryBoss(World& w, const StoryBoss& story) {
    auto boss = boundStoryBoss(w, story);
    if (!boss) {
        noBossFor(story, "resume");
        return;
    }
    // Has to go along with the resume: a hold landing afterwards would pause the timers again with
    // no scene left to release them.
    platform::timers().cancel(bindingOf(w, story).hold);
    forEachTimer(*boss, [](platform::TimerHandle h) { platform::timers().resume(h); });
}

void cancelStoryBoss(EnemyUnit& boss, const StoryBoss& story) {
    if (boss.isRemoved()) {
        noBossFor(story, "cancel");
        return;
    }
    // Comes before the pose is booked, so that the loop cannot drop the pose's own timer.
    forEachTimer(boss, [](platform::TimerHandle h) { platform::timers().cancel(h); });
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    platform::timers().performWithDelay(boss, kBeatenPoseDelayMs,
                                        [ref, pose = story.firstFallPose] {
                                            if (auto b = ref.lock(); platform::alive(b))
                                                playPose(*b, pose);
                                        });
}

void storyBossFinalBlow(World& w, const StoryBoss& story) {
    auto boss = boundStoryBoss(w, story);
    if (!boss) {
        noBossFor(story, "final blow");
        return;
    }
    platform::log("Final blow: ", unitTypeName(story.type));
    // The story's own blow lands whatever guard a hit of the hero left on the boss: ignored, it
    // would leave the boss standing at 1 health for good.
    boss->isHittable = true;
    // One point is enough, because the first fall leaves the boss standing at 1 health.
    enemyTakeDamage(w, *boss, 1);
}

namespace {

// A counter at its final-blow step: its defeat scene has just ended.
void finalBlowAtItsStep(World& w, const StoryBoss& story) {
    // An exact match, not a range: once the counter has moved on to a different step, closing
    // further scenes does not repeat the blow.
    if (storyStep(w, story) != story.finalBlowAt) return;
    // Moved on and saved before the blow, and whether or not a living boss is bound; without one
    // the blow only logs a line.
    w.gameData.set("mapStage", story.counter, story.finalBlowNext);
    saveWorld(w);
    storyBossFinalBlow(w, story);
    if (story.firesAfterFinalBlow && w.hooks.addFireEveryWhere) w.hooks.addFireEveryWhere(w);
}

}  // namespace

void runStoryBossFollowUps(World& w) {
    for (const StoryBoss& story : storyBosses()) {
        // Resume and robot concern only the boss whose fight is on. The final blow is tested for
        // every story boss, since it depends on the counter alone.
        if (w.fight.bossFight.with(story.slot)) {
            resumeStoryBoss(w, story);
            if (robotTurns(story.robot, w.fight.bossFight.halfway)) angryRobot(w);
        }
        finalBlowAtItsStep(w, story);
    }
}

void runStoryBossFinalBlows(World& w) {
    for (const StoryBoss& story : storyBosses()) finalBlowAtItsStep(w, story);
}

// This and the functions below pass on the story part of a fixed boss row. They dereference it
// unchecked, so those rows must keep their `story`.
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
