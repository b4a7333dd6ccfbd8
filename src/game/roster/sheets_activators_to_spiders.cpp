// The activators', tooth walkers', blobs', ticks', slimes' and spiders' sheets and sequences.
// The minis draw on their plain forms' sets.
#include "game/roster/sequence_sets.hpp"

namespace game {
namespace {

using S = SequenceRow;

const std::vector<SequenceSet> kSets = {
    // The ball tank's sheet; on its pole it only waits to blow, so its "toExplode" loops until
    // its death (the ball tank's own plays once).
    {.name = "ballTankActivator",
     .path = "Characters/ballTank.png",
     .sheet = {48, 32, 80, 576, 256},
     .sequences = {S{{"toExplode"}, 37, 8, 600}, S{{"death"}, 73, 8, 800, kOnce}}},
    {.name = "rocketActivator",
     .path = "Characters/rocket.png",
     .sheet = {41, 30, 12, 328, 60},
     .sequences = {S{{"idle"}, 1, 4, 1200}, S{{"death"}, 5, 8, 800, kOnce}}},
    {.name = "tooth",
     .path = "Characters/tooth walker.png",
     .sheet = {86, 53, 43, 774, 265},
     .sequences = {S{{"idle"}, 10, 4, 400}, S{kWalk4, 1, 6, 600}, S{kAttack4, 37, 7, 900, kOnce},
                   S{kAttack2x4, 38, 6, 600, kOnce}, S{{"death"}, 28, 9, 800, kOnce}}},
    {.name = "blob",
     .path = "Characters/Blob.png",
     .sheet = {52, 33, 80, 520, 264},
     .sequences = {S{{"idle"}, 1, 6, 500, kLoop, 10, 200}, S{{"right", "left"}, 11, 6, 600},
                   S{{"down"}, 21, 6, 600}, S{{"up"}, 31, 6, 600}, S{kAttack4, 41, 10, 900, kOnce},
                   S{kAttack2x4, 71, 10, 700, kOnce}, S{{"death"}, 61, 8, 800, kOnce}}},
    {.name = "tick",
     .path = "Characters/Tick.png",
     .sheet = {47, 24, 132, 611, 264},
     .sequences = {S{{"idle"}, 1, 8, 800}, S{{"right", "left", "down"}, 14, 8, 800},
                   S{{"up"}, 27, 8, 800}, S{{"attack_right", "attack_left"}, 40, 13, 800, kOnce},
                   S{{"attack_down"}, 53, 13, 800, kOnce}, S{{"attack_up"}, 66, 13, 800, kOnce},
                   S{{"attack2_right", "attack2_left"}, 42, 11, 500, kOnce},
                   S{{"attack2_down"}, 55, 11, 500, kOnce}, S{{"attack2_up"}, 67, 11, 500, kOnce},
                   S{{"death"}, 92, 8, 800, kOnce}},
     // Its burrow digs in, rushes and resurfaces with no frames of its own.
     .lacks = {"burrow", "under", "arise"}},
    // The slime and its minis.
    {.name = "slime",
     .path = "Characters/slime.png",
     .sheet = {36, 17, 120, 504, 153},
     .sequences = {S{{"idle"}, 1, 6, 600}, S{{"right", "left"}, 15, 6, 600}, S{{"up"}, 29, 6, 600},
                   S{{"down"}, 43, 6, 600}, S{{"attack_right", "attack_left"}, 57, 14, 1200, kOnce},
                   S{{"attack_up"}, 71, 14, 1200, kOnce}, S{{"attack_down"}, 85, 14, 1200, kOnce},
                   S{{"attack2_right", "attack2_left"}, 57, 14, 900, kOnce},
                   S{{"attack2_up"}, 71, 14, 900, kOnce}, S{{"attack2_down"}, 85, 14, 900, kOnce},
                   S{{"death"}, 113, 8, 800, kOnce}}},
    // The spider and its minis. No "attack2_" sequences: asked for one, the sprite keeps what it
    // shows.
    {.name = "spider",
     .path = "Characters/spider.png",
     .sheet = {48, 21, 54, 432, 126},
     .sequences = {S{{"idle"}, 1, 1, 100}, S{kWalk4, 19, 6, 600}, S{kAttack4, 28, 6, 600, kOnce},
                   S{{"death"}, 46, 9, 800, kOnce}},
     .lacks = kAttack2x4},
};

}  // namespace

std::span<const SequenceSet> activatorToSpiderSequenceSets() {
    return kSets;
}

}  // namespace game
