#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "game/core/unit_type.hpp"
#include "game/records/boss_state.hpp"

namespace game {

struct World;
struct EnemyUnit;

// The first engagement of a story boss: while its story counter stands between `from` and
// `upTo`, the counter moves on to `engaged` (unsaved), the boss is held and `scenario` starts.
struct StoryEngagement {
    int from, upTo;
    int engaged;
    const char* scenario;
};

// What the robot does when a story boss's scene closes.
enum class RobotReaction {
    none,
    angryOnceHalfway,   // turns on the hero once the boss is past half-way
    angryUntilHalfway,  // turns on the hero until the boss is past half-way
};

// What the robot does as a story boss falls the first time.
enum class RobotCalms { no, always, whileAngry };

// A story boss's first fall: it stands at 1 health through its defeat scene, which starts while
// its story counter is at most `bound`; the counter becomes `becomes` (saved by the resume after
// the scene, which then deals the final blow).
struct FirstFall {
    bool BossState::*fallen;  // its own flag of the fall
    int bound, becomes;
    const char* scenario;
    RobotCalms robot;
    const char* pose;  // shown at once
    bool stopsRobot;
};

// The story part of a boss whose fight the story interrupts with scenes, held by its BossRow.
// While a scene plays the boss stands still in its idle pose; when it closes its steps run on;
// at its first fall its steps are dropped and it shows its beaten pose until the defeat scene
// ends; then the final blow deals the last point.
struct StoryBoss {
    // Its place in the order the closing of a scene attends to the story bosses, and the slot
    // of its binding and of its fight (`bossFight.row`).
    std::size_t slot;
    UnitType type;        // the boss's `type`
    const char* counter;  // its story counter in the save's `mapStage`
    // Its engagement by the aggro; none where the boss's own turns start its first scene.
    std::optional<StoryEngagement> engagement;
    FirstFall firstFall;
    const char* firstFallPose;       // shown 300 ms after the cancel at its first fall
    int finalBlowAt, finalBlowNext;  // the defeat scene's end moves the counter on, saved
    RobotReaction robot;
    bool firesAfterFinalBlow = false;  // his corner of the map catches fire
    const char* holdNote = nullptr;    // logged for every timer the hold for a scene pauses
};

// An engagement that any counter up to its `upTo` allows.
inline constexpr int kFromTheStart = std::numeric_limits<int>::min();

// The slots, in the order the closing of a scene attends to them.
inline constexpr std::size_t kBloodKingSlot = 0, kScavengerSlot = 1, kHeartSlot = 2;

// The story part of the unit's boss row, or nullptr for any other unit.
const StoryBoss* storyBossOf(const EnemyUnit& unit);
// Every story part of the boss rows, by slot.
std::span<const std::reference_wrapper<const StoryBoss>> storyBosses();

// The fight with this story boss is on (`bossFight`); one already on keeps its half-way mark.
void markStoryBossFight(World& w, const StoryBoss& story);

// The first engagement of an enemy (the aggro's, and the hero's aggro sensor's): for a story boss
// with an engagement, marks its fight (`bossFight`) and runs its engagement step. Nothing for
// any other enemy.
void engageStoryBoss(World& w, EnemyUnit& boss);

// The helpers of a story part act on the boss bound to it in this visit: the one made last of that
// type, or the one of the latest hold. A helper whose boss is gone, or was made in an earlier
// visit, does nothing but log one line saying so.
void bindStoryBoss(World& w, EnemyUnit& unit);  // nothing for any other unit
std::shared_ptr<EnemyUnit> boundStoryBoss(World& w, const StoryBoss& story);

// Holds a story boss for its scene: binds it to its story part, and 400 ms later (the scene has
// begun by then, and the delay is no timer of its table, so the game's pause does not hold it)
// pauses every timer of its `timers` table and shows "idle".
void pauseStoryBoss(World& w, EnemyUnit& boss, const StoryBoss& story);
// The end of the scene: the bound boss's timers run on. A hold still to land is called off, so
// a scene closed within 400 ms does not leave the boss frozen.
void resumeStoryBoss(World& w, const StoryBoss& story);
// The first fall of the boss the damage handler has just struck (the bound one, in play): its
// timers are dropped and 300 ms later it shows its beaten pose. Nothing for a removed boss.
void cancelStoryBoss(EnemyUnit& boss, const StoryBoss& story);
// The last point of damage to the bound boss.
void storyBossFinalBlow(World& w, const StoryBoss& story);

// The story bosses' part of the closing of a scene with nobody to talk to, slot by slot: the boss
// being fought is resumed and the robot reacts; a counter at its final-blow step moves on, is
// saved and the final blow falls (the blood king's fires follow his).
void runStoryBossFollowUps(World& w);
// Only the final blows of that, for a scene that closes while the hero stands at someone or
// something he could talk to: the rest of the follow-ups wait for a scene with nobody, but a
// defeat scene always ends with its blow.
void runStoryBossFinalBlows(World& w);

// The game's own names for each story boss's helpers.
void pauseBloodking(World& w, EnemyUnit& boss);
void pauseScavenger(World& w, EnemyUnit& boss);
void pauseHeart(World& w, EnemyUnit& boss);
void resumeBloodking(World& w);
void resumeScavenger(World& w);
void resumeHeart(World& w);
void cancelBloodking(EnemyUnit& boss);
void cancelScavenger(EnemyUnit& boss);
void cancelHeart(EnemyUnit& boss);
void finalDMg(World& w);
void finalDMgScavenger(World& w);
void finalDMgHeart(World& w);

}  // namespace game
