// The sheets and sequences of the ordinary enemies. Sheets draw every character facing right;
// "left" sequences reuse the right-facing frames and the behaviour mirrors the sprite.
#include "game/roster/sequence_sets.hpp"

namespace game {
namespace {

using S = SequenceRow;
// Each name list gives one block of frames to several sequences: the archer's S{kWalk4, 9, 4, 400}
// makes all four directions play frames 9 to 12. A sheet that draws a direction separately spells
// its names out in the row, as the guard does for "up". The lists must stay above kSets, because a
// file's globals are initialised in the order they are written and kSets reads them while it is
// built.
const std::vector<std::string_view> kWalk4 = {"right", "left", "up", "down"};
// Fits only a sheet whose attack looks the same in all four directions; in kSets that is the
// archer, with frames 17 to 23.
const std::vector<std::string_view> kAttack4 = {"attack_right", "attack_left", "attack_up",
                                                "attack_down"};
// Apart from the eye ball's, a second attack replays the first one's frames in less time. Where it
// has fewer frames it drops the opening ones and ends on the same last frame: the warden's
// attack_right runs from 49 for 16 frames, its attack2_right from 55 for 10, and both stop at 64.
// The eye ball has frames 67 to 77 for it alone.
const std::vector<std::string_view> kAttack2x4 = {"attack2_right", "attack2_left", "attack2_up",
                                                  "attack2_down"};

// Frames count from 1, and a sheet gives frame width, frame height, frame count, then the
// picture's width and height. Guard: 420 / 60 = 7 columns by 630 / 90 = 7 rows makes 49 frames,
// and its death, from 43 for 7, ends on 49. The count may be lower than the grid allows:
// minionDark has room for 11 by 7 = 77 but counts 71, where its death ends. A set with a base
// writes only what differs, so its picture must keep the base's layout: guardDark changes picture
// and idle, shotGunDark adds "throw".
const std::vector<SequenceSet> kSets = {
    // ---- Archers, guards, minions, eye balls, bot bomb, ball, warden, shotgunners, sci-fi
    {.name = "archer",
     .path = "Characters/Archer.png",
     .sheet = {32, 32, 40, 256, 160},
     .sequences = {S{{"idle"}, 1, 5, 500}, S{kWalk4, 9, 4, 400}, S{kAttack4, 17, 7, 700, kOnce},
                   S{kAttack2x4, 17, 7, 500, kOnce}, S{{"death"}, 33, 8, 800, kOnce}}},
    {.name = "guard",
     .path = "Characters/Guard.png",
     .sheet = {60, 90, 49, 420, 630},
     .sequences = {S{{"idle"}, 1, 5, 400, kLoop, 10, 200}, S{{"right", "left", "down"}, 8, 4, 400},
                   S{{"up"}, 15, 4, 400}, S{{"attack_right", "attack_left"}, 22, 6, 600, kOnce},
                   S{{"attack_down"}, 29, 6, 600, kOnce}, S{{"attack_up"}, 36, 6, 600, kOnce},
                   S{{"attack2_right", "attack2_left"}, 22, 6, 400, kOnce},
                   S{{"attack2_down"}, 29, 6, 400, kOnce}, S{{"attack2_up"}, 36, 6, 400, kOnce},
                   S{{"death"}, 43, 7, 800, kOnce}}},
    {.name = "guardDark",
     .base = "guard",
     .path = "Characters/GuardDark.png",
     .sequences = {S{{"idle"}, 1, 5, 500}}},
    {.name = "minionDark",
     .path = "Characters/minionDark.png",
     .sheet = {42, 23, 71, 462, 161},
     .sequences = {S{{"idle"}, 1, 5, 400, kLoop, 10, 200}, S{{"right", "left"}, 23, 8, 800},
                   S{{"up"}, 12, 4, 400}, S{{"down"}, 23, 4, 400},
                   S{{"attack_up"}, 34, 7, 700, kOnce},
                   S{{"attack_right", "attack_left", "attack_down"}, 45, 11, 700, kOnce},
                   S{{"attack2_up"}, 35, 6, 450, kOnce},
                   S{{"attack2_right", "attack2_left", "attack2_down"}, 48, 8, 450, kOnce},
                   S{{"death"}, 67, 5, 800, kOnce}}},
    {.name = "eyeBall",
     .path = "Characters/eyeBall.png",
     .sheet = {55, 28, 99, 605, 252},
     .sequences = {S{{"idle"}, 1, 9, 900}, S{{"right", "left", "down"}, 12, 8, 800},
                   S{{"up"}, 23, 8, 800}, S{{"attack_up"}, 34, 11, 800, kOnce},
                   S{{"attack_right", "attack_left"}, 56, 11, 800, kOnce},
                   S{{"attack_down"}, 45, 11, 800, kOnce}, S{kAttack2x4, 67, 11, 600, kOnce},
                   S{{"death"}, 89, 11, 800, kOnce}}},
    {.name = "eyeBallDark", .base = "eyeBall", .path = "Characters/eyeBallDark.png"},
    {.name = "botBomb",
     .path = "Characters/bot Bomb.png",
     .sheet = {106, 83, 31, 848, 332},
     .sequences = {S{{"idle"}, 17, 8, 800}, S{kWalk4, 1, 4, 500},
                   S{{"explode", "death"}, 25, 7, 800, kOnce}}},
    {.name = "ball",
     .path = "Characters/ballChain.png",
     .sheet = {82, 113, 105, 820, 1243},
     .sequences = {S{{"idle"}, 1, 5, 500}, S{{"right", "left"}, 31, 8, 800}, S{{"up"}, 11, 4, 400},
                   S{{"down"}, 21, 4, 400}, S{{"throw"}, 41, 2, 300, kOnce},
                   S{{"attack_right", "attack_left"}, 61, 7, 700, kOnce},
                   S{{"attack_down"}, 71, 7, 700, kOnce}, S{{"attack_up"}, 81, 7, 700, kOnce},
                   S{{"attack2_right", "attack2_left"}, 61, 7, 500, kOnce},
                   S{{"attack2_down"}, 71, 7, 500, kOnce}, S{{"attack2_up"}, 81, 7, 500, kOnce},
                   S{{"death"}, 101, 5, 800, kOnce}}},
    {.name = "warden",
     .path = "Characters/warden.png",
     .sheet = {99, 116, 107, 1584, 812},
     .sequences = {S{{"idle"}, 1, 12, 1200}, S{{"right", "left", "down"}, 33, 12, 1200},
                   S{{"up"}, 17, 12, 1200}, S{{"attack_right", "attack_left"}, 49, 16, 900, kOnce},
                   S{{"attack_down"}, 65, 16, 900, kOnce}, S{{"attack_up"}, 81, 16, 900, kOnce},
                   S{{"attack2_right", "attack2_left"}, 55, 10, 600, kOnce},
                   S{{"attack2_down"}, 71, 10, 600, kOnce}, S{{"attack2_up"}, 87, 10, 600, kOnce},
                   S{{"throw"}, 97, 6, 600, kOnce}, S{{"death"}, 97, 11, 800, kOnce}}},
    {.name = "shotGun",
     .path = "Characters/shotGunner.png",
     .sheet = {53, 39, 99, 583, 351},
     .sequences = {S{{"idle"}, 1, 6, 600}, S{{"right", "left", "down"}, 23, 8, 800},
                   S{{"up"}, 12, 8, 800}, S{{"attack_right", "attack_left"}, 34, 8, 800, kOnce},
                   S{{"attack_up"}, 45, 8, 800, kOnce}, S{{"attack_down"}, 56, 8, 800, kOnce},
                   S{{"attack2_right", "attack2_left"}, 36, 6, 500, kOnce},
                   S{{"attack2_up"}, 47, 6, 500, kOnce}, S{{"attack2_down"}, 58, 6, 500, kOnce},
                   S{{"death"}, 89, 11, 800, kOnce}}},
    {.name = "shotGunDark",
     .base = "shotGun",
     .path = "Characters/shotGunnerDark.png",
     .sequences = {S{{"throw"}, 78, 6, 600, kOnce}}},
    {.name = "scifiArcher",
     .path = "Characters/scifi archer.png",
     .sheet = {79, 80, 95, 1106, 560},
     .sequences = {S{{"idle"}, 1, 5, 400, kLoop, 10, 200}, S{{"right", "left"}, 33, 4, 400},
                   S{{"up"}, 15, 4, 400}, S{{"down"}, 29, 4, 400},
                   S{{"attack_right", "attack_left"}, 57, 10, 900, kOnce},
                   S{{"attack_down"}, 43, 6, 900, kOnce}, S{{"attack_up"}, 15, 4, 900, kOnce},
                   S{{"attack2_right", "attack2_left"}, 59, 8, 600, kOnce},
                   S{{"attack2_down"}, 43, 6, 600, kOnce}, S{{"attack2_up"}, 15, 4, 600, kOnce},
                   S{{"death"}, 85, 11, 800, kOnce}}},
    {.name = "scifiArcherDark",
     .base = "scifiArcher",
     .path = "Characters/scifi archerDark.png",
     .sequences = {S{{"idle"}, 1, 5, 500},
                   S{{"attack2_right", "attack2_left"}, 58, 9, 600, kOnce}}},
};

}  // namespace

std::span<const SequenceSet> fighterSequenceSets() {
    // The span only points into kSets, which is const and lives until the program ends, so callers
    // may keep it. kSets is filled at start-up, so a global initialiser in another file could run
    // before it and get an empty span.
    return kSets;
}

}  // namespace game
