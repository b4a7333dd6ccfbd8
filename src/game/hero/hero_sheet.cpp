/*
 * Describes the hero's sprite sheet and expands two compact frame tables into the full list of
 * named sequences. `run` and `sequence` turn table entries into `SequenceData`, and
 * `buildSequences` adds the names, giving left-facing ones the right-facing frames. The names are
 * a contract with the facing and animation code, which builds the same strings at run time, so a
 * renamed sequence must change there too.
 */
#include "game/hero/hero_sheet.hpp"

#include <array>
#include <string>

#include "game/records/world.hpp"

namespace game {
namespace {

using platform::SequenceData;

// Frames given either as a run (first, count) or as an explicit list.
struct Frames {
    // Used only while `list` is empty; a list with entries wins.
    int first = 0, count = 0;
    std::vector<int> list;
};

// Both ends are included: `run(79, 90)` starts at 79 and counts 12 frames.
Frames run(int first, int last) {
    return {.first = first, .count = last - first + 1};
}

SequenceData sequence(std::string name, const Frames& f, double time, int loopCount) {
    SequenceData s{.name = std::move(name), .time = time, .loopCount = loopCount};
    if (f.list.empty()) {
        s.start = f.first;
        s.count = f.count;
    } else {
        s.frames = f.list;
    }
    return s;
}

// Four-way looping movement: the names for down, right, left and up; left shows the right frames.
struct FourWay {
    std::array<const char*, 4> names;  // down, right, left, up
    Frames down, side, up;
    double time;
};

// The sprint ("Run2") shares the run's frames and differs only in its time, 500 against 800.
const FourWay kFourWay[] = {
    {{"idle_down", "idle_right", "idle_left", "idle_up"},
     run(1, 12),
     run(79, 90),
     run(144, 155),
     1200},
    {{"downWalk", "rightWalk", "leftWalk", "upWalk"}, run(14, 21), run(92, 99), run(157, 164), 800},
    {{"downRun", "rightRun", "leftRun", "upRun"}, run(27, 34), run(105, 112), run(170, 177), 800},
    {{"downRun2", "rightRun2", "leftRun2", "upRun2"},
     run(27, 34),
     run(105, 112),
     run(170, 177),
     500},
};

// Eight-way one-shot actions, named action + "_" + direction; a left-facing direction shows the
// frames of its right-facing twin.
struct EightWay {
    const char* action;
    Frames down, downSide, side, upSide, up;
    double time;
};

// These must stand above `kEightWay`, which copies them while it is initialised; objects in one
// file are initialised in the order they are defined.
const Frames kPlantDown{.list = {66, 67, 68, 67}};
const Frames kPlantSide{.list = {118, 119, 123, 119}};
const Frames kPlantUp{.list = {209, 210, 211, 210}};

// A diagonal without frames of its own repeats a neighbour's: "dash" uses the side frames for its
// upper diagonals and the down frames for its lower ones. The third and fourth attacks have five
// frames instead of four, and 100 more time.
const EightWay kEightWay[] = {
    {"attack", run(40, 43), run(53, 56), run(131, 134), run(196, 199), run(183, 186),
     kHeroAttackAnimTime},
    {"attack2", run(44, 47), run(57, 60), run(135, 138), run(200, 203), run(187, 190),
     kHeroAttackAnimTime},
    {"attack3", run(48, 52), run(61, 65), run(139, 143), run(204, 208), run(191, 195),
     kHeroAttackAnimTime + 100},
    {"attack4", run(274, 278), run(274, 278), run(300, 304), run(287, 291), run(287, 291),
     kHeroAttackAnimTime + 100},
    {"dash", run(66, 73), run(66, 73), run(118, 123), run(118, 123), run(209, 216),
     kHeroDashAnimTime},
    {"hook", run(235, 238), run(239, 242), run(243, 246), run(252, 255), run(248, 251), 400},
    {"plant", kPlantDown, kPlantDown, kPlantSide, kPlantUp, kPlantUp, 400},
};

// Loop count 0 repeats endlessly and 1 plays once. The four-way rows give 16 sequences, the
// eight-way rows 56, and the two single ones bring the total to 74.
std::vector<SequenceData> buildSequences() {
    std::vector<SequenceData> out;
    for (const FourWay& f : kFourWay) {
        out.push_back(sequence(f.names[0], f.down, f.time, 0));
        out.push_back(sequence(f.names[1], f.side, f.time, 0));
        out.push_back(sequence(f.names[2], f.side, f.time, 0));
        out.push_back(sequence(f.names[3], f.up, f.time, 0));
    }
    for (const EightWay& e : kEightWay) {
        const std::pair<const char*, const Frames*> directions[] = {
            {"down", &e.down},         {"downright", &e.downSide},
            {"downleft", &e.downSide}, {"right", &e.side},
            {"left", &e.side},         {"upright", &e.upSide},
            {"upleft", &e.upSide},     {"up", &e.up},
        };
        for (const auto& [direction, frames] : directions) {
            // Same form as `getSequence`: "hook" and "downleft" give "hook_downleft", with frames
            // 239 to 242.
            out.push_back(sequence(std::string(e.action) + "_" + direction, *frames, e.time, 1));
        }
    }
    out.push_back(sequence("death", run(222, 233), 1200, 1));
    out.push_back(sequence("deflectDemo", run(131, 134), kHeroAttackAnimTime, 0));
    return out;
}

}  // namespace

platform::SheetOptions heroSheetOptions() {
    // Frames are numbered from 1, so 304 is the last valid one. At 13 to a row it ends the 24th
    // row after five frames.
    return {.frameWidth = 92, .frameHeight = 65, .numFrames = 304, .columns = 13};
}

const std::vector<SequenceData>& heroSequences() {
    // Built on the first call; later calls return the same list, so the reference stays valid.
    static const std::vector<SequenceData> sequences = buildSequences();
    return sequences;
}

}  // namespace game
