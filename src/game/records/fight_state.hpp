#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/sprite.hpp"
#include "platform/time/timers.hpp"

namespace game {

struct EnemyUnit;

// The story boss whose fight is on, if any: one record instead of a flag per boss. `row` is the
// slot of its story part (bosses/story_bosses.hpp); `halfway` is set once its half-way scene
// has played.
struct BossFight {
    int row = -1;  // -1: no story boss fight
    bool halfway = false;
    bool active() const { return row >= 0; }
    bool with(std::size_t slot) const { return row == static_cast<int>(slot); }
};

// A story boss of this visit as its helpers find it: bound when it is made and again at each
// hold for a scene, with the hold that is still to land.
struct StoryBossBinding {
    std::weak_ptr<EnemyUnit> boss;
    platform::TimerHandle hold;
};
inline constexpr std::size_t kStoryBossCount = 3;  // the slots of the story bosses

// Targeting and fighting.
struct FightState {
    std::weak_ptr<EnemyUnit> currentTarget;
    int scanIndex = 0;
    bool enemyEngaged = false;
    bool enemyDying = false;
    bool dodgeReady = true;
    bool attackBuffered = false;    // a sword press made during a step waits to be replayed
    bool drinkButtonBegan = false;  // a press of the potion button has begun, not yet ended
    int bulletRechargeCounter = 0;
    bool isLagging = false;  // a hit-stop runs
    bool bossFightMusic = false;
    bool walledUp = false;
    BossFight bossFight;
    std::array<StoryBossBinding, kStoryBossCount> storyBosses;  // by story slot
    // The boss that summoned last in this visit: the death of its summon lets it summon again.
    std::weak_ptr<EnemyUnit> summoner;
    // The sprites a hit-stop slows.
    std::vector<std::weak_ptr<platform::Sprite>> timeScaledList;
    std::int16_t lastUnitGroup = 0;  // the collision group of the unit made last
};

}  // namespace game
