// The daggers, hunters, warriors, casters, gunners, ghouls, spitters, summoners, wasps, bats and
// ball tanks: their sheets and sequences. Only the hunter's and the warrior's sheets draw a
// standing pose for each facing ("idle_right" and the like); the others show what they have.
#include "game/roster/sequence_sets.hpp"

namespace game {
namespace {

using S = SequenceRow;

const std::vector<SequenceSet> kSets = {
    // Its own attack plays "cast" and "attack"; it has no "attack_" sequence per facing.
    {.name = "dagger",
     .path = "Characters/Dagger Mushroom.png",
     .sheet = {113, 31, 60, 1130, 186},
     .sequences = {S{{"idle"}, 1, 5, 500}, S{kWalk4, 21, 8, 800}, S{{"cast"}, 31, 7, 700, kOnce},
                   S{{"attack"}, 11, 7, 700, kOnce}, S{{"death"}, 51, 10, 800, kOnce}}},
    // The facing-right stance and walk each get a pace of their own per unit, so that a camp of
    // hunters does not move in step.
    {.name = "hunter",
     .path = "Characters/Tribe Hunter.png",
     .sheet = {44, 44, 110, 440, 484},
     .sequences = {S{{"idle_right"}, 1, 6, 500, kLoop, 10, 200},
                   S{{"idle", "idle_left"}, 1, 6, 600}, S{{"idle_down"}, 11, 6, 600},
                   S{{"idle_up"}, 21, 6, 600}, S{{"right"}, 31, 10, 1000, kLoop, 10, 200},
                   S{{"left"}, 31, 10, 800}, S{{"down"}, 41, 10, 800}, S{{"up"}, 51, 10, 800},
                   S{{"attack_right", "attack_left"}, 61, 7, 900, kOnce},
                   S{{"attack_down"}, 71, 7, 900, kOnce}, S{{"attack_up"}, 81, 7, 900, kOnce},
                   S{{"attack2_right", "attack2_left"}, 61, 7, 650, kOnce},
                   S{{"attack2_down"}, 71, 7, 650, kOnce}, S{{"attack2_up"}, 81, 7, 650, kOnce},
                   S{{"death"}, 101, 8, 800, kOnce}}},
    {.name = "warrior",
     .path = "Characters/Tribe Warrior.png",
     .sheet = {67, 70, 129, 804, 770},
     .sequences = {S{{"idle_right"}, 1, 6, 500, kLoop, 10, 200},
                   S{{"idle", "idle_left"}, 1, 6, 600}, S{{"idle_down"}, 13, 6, 600},
                   S{{"idle_up"}, 25, 6, 600}, S{{"right"}, 37, 12, 1100, kLoop, 10, 200},
                   S{{"left"}, 37, 12, 1000}, S{{"down"}, 49, 12, 1000}, S{{"up"}, 61, 12, 1000},
                   S{{"attack_right", "attack_left"}, 73, 11, 900, kOnce},
                   S{{"attack_down"}, 85, 11, 900, kOnce}, S{{"attack_up"}, 97, 11, 900, kOnce},
                   S{{"attack2_right", "attack2_left"}, 73, 11, 800, kOnce},
                   S{{"attack2_down"}, 85, 11, 800, kOnce}, S{{"attack2_up"}, 97, 11, 800, kOnce},
                   S{{"death"}, 121, 8, 800, kOnce}}},
    {.name = "caster",
     .path = "Characters/caster.png",
     .sheet = {28, 35, 44, 336, 140},
     .sequences = {S{{"idle"}, 1, 1, 100}, S{kWalk4, 13, 12, 1000}, S{kAttack4, 25, 7, 600, kOnce},
                   S{kAttack2x4, 25, 7, 500, kOnce}, S{{"death"}, 37, 8, 800, kOnce}}},
    // No "throw": its lobbed bomb asks for one all the same.
    {.name = "gunner",
     .path = "Characters/gunner.png",
     .sheet = {30, 24, 68, 360, 144},
     .sequences = {S{{"idle"}, 1, 1, 100}, S{{"right"}, 13, 12, 1200, kLoop, 10, 200},
                   S{{"left", "down", "up"}, 13, 12, 1000},
                   S{{"attack_right", "attack_left"}, 25, 8, 800, kOnce},
                   S{{"attack_down"}, 37, 8, 800, kOnce}, S{{"attack_up"}, 49, 8, 800, kOnce},
                   S{{"attack2_right", "attack2_left"}, 25, 8, 600, kOnce},
                   S{{"attack2_down"}, 37, 8, 600, kOnce}, S{{"attack2_up"}, 49, 8, 600, kOnce},
                   S{{"death"}, 61, 8, 800, kOnce}}},
    // Each ghoul draws its own idle pace, so that sleepers placed together do not breathe in step.
    {.name = "ghoul",
     .path = "Characters/Ghoul.png",
     .sheet = {80, 94, 88, 880, 752},
     .sequences = {S{{"idle"}, 1, 4, 600, kLoop, 0, 400}, S{kWalk4, 12, 9, 900},
                   S{{"attack_right", "attack_left"}, 23, 7, 700, kOnce},
                   S{{"attack_up"}, 34, 7, 700, kOnce}, S{{"attack_down"}, 45, 7, 700, kOnce},
                   S{{"attack2_right", "attack2_left"}, 23, 7, 500, kOnce},
                   S{{"attack2_up"}, 34, 7, 500, kOnce}, S{{"attack2_down"}, 45, 7, 500, kOnce},
                   S{{"death"}, 67, 8, 800, kOnce}}},
    // The summoned ghoul: the ghoul's sheet with a quicker, fixed "idle" and the rise out of the
    // ground that it plays as it appears.
    {.name = "ghoulMini",
     .base = "ghoul",
     .path = "Characters/Ghoul.png",
     .sequences = {S{{"idle"}, 1, 4, 400}, S{{"spawn"}, 78, 11, 800, kOnce}}},
    {.name = "spitter",
     .path = "Characters/Spitter.png",
     .sheet = {57, 41, 48, 456, 246},
     .sequences = {S{{"idle"}, 1, 6, 600}, S{kWalk4, 9, 7, 700}, S{kAttack4, 17, 8, 800, kOnce},
                   S{kAttack2x4, 17, 8, 500, kOnce}, S{{"laser"}, 41, 8, 800, kOnce},
                   S{{"death"}, 33, 8, 800, kOnce}}},
    {.name = "summoner",
     .path = "Characters/Summoner.png",
     .sheet = {46, 46, 44, 414, 230},
     .sequences = {S{{"idle"}, 1, 6, 600}, S{kWalk4, 10, 6, 600}, S{kAttack4, 19, 9, 600, kOnce},
                   S{kAttack2x4, 19, 9, 900, kOnce}, S{{"death"}, 37, 8, 800, kOnce}}},
    // It hovers: standing and flying are the same wing beat.
    {.name = "wasp",
     .path = "Characters/wasp.png",
     .sheet = {16, 33, 23, 96, 132},
     .sequences = {S{{"idle", "right", "left", "up", "down"}, 1, 4, 400},
                   S{kAttack4, 7, 6, 700, kOnce}, S{kAttack2x4, 7, 6, 500, kOnce},
                   S{{"death"}, 19, 5, 800, kOnce}}},
    {.name = "bat",
     .path = "Characters/bat.png",
     .sheet = {42, 58, 32, 294, 290},
     .sequences = {S{{"idle"}, 1, 1, 100}, S{kWalk4, 8, 7, 700}, S{kAttack4, 15, 7, 700, kOnce},
                   S{kAttack2x4, 15, 7, 500, kOnce}, S{{"death"}, 29, 4, 800, kOnce}}},
    // "toExplode" is its last charge, at low health.
    {.name = "ballTank",
     .path = "Characters/ballTank.png",
     .sheet = {48, 32, 80, 576, 256},
     .sequences = {S{{"idle"}, 1, 1, 100}, S{kWalk4, 13, 4, 400}, S{kAttack4, 25, 12, 800, kOnce},
                   S{kAttack2x4, 28, 9, 500, kOnce}, S{{"toExplode"}, 37, 8, 600, kOnce},
                   S{{"death"}, 73, 8, 800, kOnce}}},
};

}  // namespace

std::span<const SequenceSet> daggerToBallTankSequenceSets() {
    return kSets;
}

}  // namespace game
