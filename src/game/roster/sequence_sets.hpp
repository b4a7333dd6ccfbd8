#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/sprite.hpp"

namespace game {

inline constexpr int kLoop = 0;  // a sequence that repeats for ever
inline constexpr int kOnce = 1;

// The four facings of a walk and of the two attacks, the names most sheets share.
inline const std::vector<std::string_view> kWalk4 = {"right", "left", "up", "down"};
inline const std::vector<std::string_view> kAttack4 = {"attack_right", "attack_left", "attack_up",
                                                       "attack_down"};
inline const std::vector<std::string_view> kAttack2x4 = {"attack2_right", "attack2_left",
                                                         "attack2_up", "attack2_down"};

// Sequences of a sheet that share their values, under each of `names`. A time with a random part
// (`randomFrom` to `randomTo` ms, both included) is drawn once for each unit, when its sequences
// are built, so a unit keeps it for its life.
struct SequenceRow {
    std::vector<std::string_view> names;
    int start = 1, count = 1;
    double time = 0;
    int loops = kLoop;
    int randomFrom = 0, randomTo = 0;
    std::vector<int> frames = {};  // an explicit frame list instead of start + count
};

// A character's sheet and its named sequences. A set with a `base` takes the base's layout when
// it gives none, and the base's sequences that it does not name itself: the dark guard is the
// guard's layout with its own "idle".
struct SequenceSet {
    std::string_view name;
    std::string_view base;  // empty: a set of its own
    std::string_view path;
    platform::SheetOptions sheet{};
    std::vector<SequenceRow> sequences;
    // Names the behaviour asks this sheet for that it has no frames for: the sprite keeps
    // showing what it shows (beside the names no sheet needs to have, kMayLack).
    std::vector<std::string_view> lacks = {};
};

// The names the enemy and boss code asks any sheet for that it may lack: the resting poses by
// facing, the first attack poses, "patrol", "throw", "beat" and "laser".
inline const std::vector<std::string_view> kMayLack = {
    "idle_right", "idle_left",   "idle_up", "idle_down", "attack_right", "attack_left",
    "attack_up",  "attack_down", "patrol",  "throw",     "beat",         "laser"};

// The sets of one group of characters.
std::span<const SequenceSet> fighterSequenceSets();
std::span<const SequenceSet> daggerToBallTankSequenceSets();
std::span<const SequenceSet> activatorToSpiderSequenceSets();
std::span<const SequenceSet> bossSequenceSets();
std::span<const SequenceSet> harmlessSequenceSets();

// A set resolved for one unit: the sheet to load and each sequence once. When a sheet names a
// sequence twice, the first definition wins (the later one is logged once per set and name). A
// name no set has gives a one-frame placeholder sheet at that path with "idle" and "death".
struct ResolvedSheet {
    std::string path;
    platform::SheetOptions sheet;
    std::vector<platform::SequenceData> sequences;
    std::vector<std::string_view> lacks;  // the set's own
};
ResolvedSheet resolveSequenceSet(std::string_view name);

}  // namespace game
