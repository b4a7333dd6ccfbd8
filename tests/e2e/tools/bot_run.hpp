#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "story_player.hpp"
#include "story_rows.hpp"

namespace bot {

// The run the binary is asked to replay, apart from its folders and --input.
inline constexpr const char* kSeed = "7";

// One flow played in this process exactly as the binary runs it: the same options parsed by the
// same code, the same start-up and frame step, each event injected through the function the
// binary uses for its script. The data folder is fresh, holding `startSave` in slot 1 when the
// flow starts from a save.
struct FlowRun {
    const Flow* flow = nullptr;
    std::optional<std::string> startSave;  // the text of slot 1's file at the start
    int maxFrames = 200000;
    std::string
        shots;  // a folder for a picture of each screen first entered, and every 600th frame
    bool trace = false;
};

struct FlowOutcome {
    bool ok = false;
    std::string failure;
    int frames = 0;
    std::string hash;
    std::vector<std::string> lines;
    std::vector<StepResult> steps;
    std::string endSave;  // the text of slot 1's file after the last frame
};

FlowOutcome playFlow(const FlowRun& run);

// The prepared strong hero's save: a new game's record with a higher level, his health full
// for it and the best sword and armour; no coin, item, ability, key or counter of his own.
std::string preparedHeroSave();

// The input file for the binary: a header saying what the flow is, how to make it again, its
// frame count and the state hash it ends in, then one event a line.
std::string inputFileText(const Flow& flow, const FlowOutcome& outcome);

}  // namespace bot
