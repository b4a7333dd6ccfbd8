/*
 * Holds, resumes and drops a story boss's timers around its scenes, using a few shared helpers;
 * the public functions just pick the type or the beaten pose. Pausing and cancelling work on the
 * boss handed in, while resuming and the final blow look it up by type in the current world's
 * enemy list. Delayed steps run through `later`, on timers kept apart from the boss's table, so
 * that holding or dropping the table leaves them alone.
 */
#include "game/behaviour/story_bosses.hpp"

#include <memory>

#include "game/behaviour/enemy_timers.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

// The story bosses by their type.
constexpr const char* kBloodKing = "bloodKing";
constexpr const char* kScavenger = "scavenger";
constexpr const char* kHeart = "heart";

constexpr double kStoryPauseDelayMs = 400;
constexpr double kBeatenPoseDelayMs = 300;

// Gives the first match in list order. With no world, or when the boss is gone, it returns null,
// which the callers test.
std::shared_ptr<EnemyUnit> currentBoss(const char* type) {
    WorldState* w = world();
    if (!w) return nullptr;
    for (const auto& ref : w->enemyList) {
        auto e = ref.lock();
        if (e && !e->isRemoved() && e->type == type) return e;
    }
    return nullptr;
}

// A plain timer of the boss's own, outside its table, so the game's pause does not hold it.
void later(EnemyUnit& boss, double ms, void (*step)(EnemyUnit&)) {
    // The weak reference lets the boss go while the step is pending; the step is then skipped.
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    platform::timers().performWithDelay(boss, ms, [ref, step] {
        if (auto b = ref.lock(); b && !b->isRemoved()) step(*b);
    });
}

// The table is walked when the 400 ms are over, not at the call. A resume has to come after that
// moment, since it does not call off the pending hold.
void storyPause(EnemyUnit& boss) {
    later(boss, kStoryPauseDelayMs, [](EnemyUnit& b) {
        forEachTimer(b, [](platform::TimerHandle h) { platform::timers().pause(h); });
        b.setSequence("idle");
        b.play();
    });
}

void storyResume(const char* type) {
    if (auto boss = currentBoss(type)) {
        forEachTimer(*boss, [](platform::TimerHandle h) { platform::timers().resume(h); });
    }
}

void storyCancel(EnemyUnit& boss, void (*pose)(EnemyUnit&)) {
    forEachTimer(boss, [](platform::TimerHandle h) { platform::timers().cancel(h); });
    later(boss, kBeatenPoseDelayMs, pose);
}

void finalBlow(const char* type) {
    auto boss = currentBoss(type);
    // `takeDamage` is a stored callable that can be empty, hence the second test.
    if (boss && boss->takeDamage) boss->takeDamage(*boss, 1);
}

void playBeat(EnemyUnit& b) {
    b.setSequence("beat");
    b.play();
}
void playIdle(EnemyUnit& b) {
    b.setSequence("idle");
    b.play();
}

}  // namespace

void pauseBloodking(EnemyUnit& boss) {
    storyPause(boss);
}
void pauseScavenger(EnemyUnit& boss) {
    storyPause(boss);
}
void pauseHeart(EnemyUnit& boss) {
    storyPause(boss);
}
void resumeBloodking() {
    storyResume(kBloodKing);
}
void resumeScavenger() {
    storyResume(kScavenger);
}
void resumeHeart() {
    storyResume(kHeart);
}
void cancelBloodking(EnemyUnit& boss) {
    storyCancel(boss, playBeat);
}
void cancelScavenger(EnemyUnit& boss) {
    storyCancel(boss, playBeat);
}
void cancelHeart(EnemyUnit& boss) {
    storyCancel(boss, playIdle);
}
void finalDMg() {
    finalBlow(kBloodKing);
}
void finalDMgScavenger() {
    finalBlow(kScavenger);
}
void finalDMgHeart() {
    finalBlow(kHeart);
}

}  // namespace game
