// The sheets of the animals and the townspeople. An animal has what its wander and its death
// play ("idle", "eat", "right", "left", "death"); a townsperson one looping sequence.
#include "game/roster/sequence_sets.hpp"

namespace game {
namespace {

using S = SequenceRow;
// Both facings use the same frames and time. There is no "up" or "down", unlike in kWalk4. It must
// stay above kSets, whose initializer copies it: within a file, such objects are built from top to
// bottom.
const std::vector<std::string_view> kWalk = {"right", "left"};

// Frames count from 1, so a row ends at start + count - 1: the deer's "death" runs from 46 to 59,
// the last of its 59 frames. Looping rows keep the time at 100 per frame (15 frames, 1500), except
// the rat's "idle" and "eat" with 2 frames in 500; each "death" takes 800 whatever its count. The
// merchant and merchantBread have no "idle", so they must be asked for "green" and "red".
const std::vector<SequenceSet> kSets = {
    // ---- Animals
    {.name = "deer",
     .path = "Characters/deer.png",
     .sheet = {56, 58, 59, 840, 232},
     .sequences = {S{{"idle"}, 31, 15, 1500}, S{{"eat"}, 16, 6, 600}, S{kWalk, 1, 8, 800},
                   S{{"death"}, 46, 14, 800, kOnce}}},
    {.name = "elk",
     .path = "Characters/elk.png",
     .sheet = {56, 39, 71, 1064, 156},
     .sequences = {S{{"idle"}, 20, 19, 1900}, S{{"eat"}, 1, 6, 600}, S{kWalk, 39, 8, 800},
                   S{{"death"}, 58, 14, 800, kOnce}}},
    {.name = "fox",
     .path = "Characters/fox.png",
     .sheet = {28, 23, 36, 252, 92},
     .sequences = {S{{"idle"}, 1, 5, 500}, S{{"eat"}, 10, 8, 800}, S{kWalk, 19, 5, 500},
                   S{{"death"}, 28, 9, 800, kOnce}}},
    {.name = "rat",
     .path = "Characters/rat.png",
     .sheet = {24, 11, 27, 216, 33},
     .sequences = {S{{"idle", "eat"}, 1, 2, 500}, S{kWalk, 10, 5, 500},
                   S{{"death"}, 19, 9, 800, kOnce}}},
    // ---- Townspeople
    // The merchant in three colours; the green one is frames 11 to 20.
    {.name = "merchant",
     .path = "Characters/merchant.png",
     .sheet = {28, 42, 30, 280, 126},
     .sequences = {S{{"green"}, 11, 10, 1000}}},
    {.name = "grandma",
     .path = "Characters/merchant fruit.png",
     .sheet = {46, 38, 12, 552, 38},
     .sequences = {S{{"idle"}, 1, 12, 1200}}},
    {.name = "merchantBread",
     .path = "Characters/merchant bread.png",
     .sheet = {48, 41, 24, 1152, 41},
     .sequences = {S{{"red"}, 1, 24, 2400}}},
    {.name = "skullVendor",
     .path = "Characters/merchant skull.png",
     .sheet = {41, 33, 10, 410, 33},
     .sequences = {S{{"idle"}, 1, 10, 1000}}},
    {.name = "scavengerNpc",
     .path = "Characters/scavenger.png",
     .sheet = {32, 30, 60, 320, 180},
     .sequences = {S{{"idle"}, 1, 5, 500}}},
    {.name = "blacksmith",
     .path = "Characters/Senator.png",
     .sheet = {67, 51, 12, 804, 51},
     .sequences = {S{{"idle"}, 1, 12, 1200}}},
    {.name = "bunny",
     .path = "Characters/BunnyLady.png",
     .sheet = {36, 46, 40, 1440, 46},
     .sequences = {S{{"idle"}, 1, 40, 4000}}},
    {.name = "flamer",
     .path = "Characters/npcFlamer.png",
     .sheet = {20, 30, 6, 120, 30},
     .sequences = {S{{"idle"}, 1, 6, 600}}},
    {.name = "oldMan",
     .path = "Characters/oldMan.png",
     .sheet = {23, 26, 10, 230, 26},
     .sequences = {S{{"idle"}, 1, 10, 1000}}},
    {.name = "crafter",
     .path = "Characters/Armorsmith.png",
     .sheet = {95, 66, 20, 1900, 66},
     .sequences = {S{{"idle"}, 1, 20, 2000}}},
};

}  // namespace

// Hands out a view of kSets without copying it, so it must not be called from another file's
// static initializer, which may run before kSets is built. This group is searched last: a name
// also used in one of the other four would resolve to that set instead.
std::span<const SequenceSet> harmlessSequenceSets() {
    return kSets;
}

}  // namespace game
