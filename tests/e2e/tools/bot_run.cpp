#include "bot_run.hpp"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "game/combat/experience.hpp"
#include "game/core/save_record.hpp"
#include "game/game.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "platform/app/app.hpp"
#include "platform/app/input_script.hpp"
#include "platform/app/state_hash.hpp"
#include "platform/core/engine.hpp"

namespace bot {
namespace {

// After the last step, a second more for the save to settle.
constexpr int kSettleFrames = 60;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Shooter {
    platform::App* app;
    std::string folder;
    std::vector<std::pair<int, int>> due;  // frame, stage
};

void noteFirstEntry(void* who, int stage, int frame) {
    auto* s = static_cast<Shooter*>(who);
    // Once the screen has faded in.
    s->due.push_back({frame + 45, stage});
}

}  // namespace

FlowOutcome playFlow(const FlowRun& run) {
    FlowOutcome outcome;
    const auto tmp = std::filesystem::temp_directory_path() /
                     ("play-story-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::remove_all(tmp);
    const auto dataDir = tmp / "data", assetsDir = tmp / "assets";
    std::filesystem::create_directories(assetsDir);
    std::filesystem::create_directories(dataDir);
    if (run.startSave) {
        std::ofstream(dataDir / game::saveFileName(1), std::ios::binary) << *run.startSave;
    }
    std::string err;
    auto options = platform::parseOptions(
        {"--headless", "--frames", std::to_string(run.maxFrames), "--seed", kSeed, "--data-dir",
         dataDir.string(), "--assets", assetsDir.string()},
        err);
    if (!options) {
        outcome.failure = err;
        return outcome;
    }
    {
        platform::App app(*options);
        game::GameContext& ctx = game::startGame(app);
        game::GameData start = game::makeDefaultGameData();
        if (run.startSave) start = game::decodeSave(*run.startSave, "the flow's start").record;
        StoryPlayer player(app, ctx, dataDir, run.flow->steps, std::move(start));
        player.trace = run.trace;
        Shooter shooter{&app, run.shots, {}};
        if (!run.shots.empty()) {
            player.onFirstEntry = noteFirstEntry;
            player.firstEntryWho = &shooter;
        }
        std::optional<int> doneAt;
        int frame = 1;
        for (; frame <= run.maxFrames; ++frame) {
            const std::size_t before = player.input().events().size();
            player.decide(frame);
            const auto& events = player.input().events();
            std::span<const platform::ScriptedEvent> fresh(events.data() + before,
                                                           events.size() - before);
            platform::injectScripted(app.engine().input(), fresh, frame);
            app.engine().step();
            player.after(frame);
            for (const auto& [at, stage] : shooter.due) {
                if (at == frame) {
                    app.screenshot(run.shots + "/" + std::string(run.flow->name) + "-stage-" +
                                   std::to_string(stage) + ".png");
                }
            }
            if (!run.shots.empty() && frame % 600 == 0) {
                app.screenshot(run.shots + "/" + std::string(run.flow->name) + "-frame-" +
                               std::to_string(frame) + ".png");
            }
            if (player.finished() && !doneAt) {
                doneAt = frame;
                if (!player.succeeded()) break;
            }
            if (doneAt && frame >= *doneAt + kSettleFrames) break;
        }
        outcome.frames = std::min(frame, run.maxFrames);
        outcome.ok = player.succeeded() && doneAt.has_value();
        outcome.failure = player.failure();
        if (!doneAt)
            outcome.failure = "the run ended after " + std::to_string(run.maxFrames) +
                              " frames before its last step";
        outcome.hash = platform::formatStateHash(platform::stateHash(app.engine(), &app.physics()));
        outcome.lines = player.input().lines();
        outcome.steps = player.results();
    }
    outcome.endSave = readFile(dataDir / game::saveFileName(1));
    std::filesystem::remove_all(tmp);
    return outcome;
}

std::string preparedHeroSave() {
    const PreparedHero p = preparedHero();
    game::GameData record = game::makeDefaultGameData();
    nlohmann::json& hero = record.hero();
    hero["level"] = p.level;
    hero["exp"] = 0;
    hero["xpToNextLevel"] = game::xpRequiredForLevel(p.level);
    // Full health at that level (the hero's maximum, as his statistics derive it).
    hero["health"] = static_cast<int>(std::floor((175 + p.level - 1) * 1.2));
    hero["sword"]["level"] = p.gearLevel;
    hero["armor"]["level"] = p.gearLevel;
    auto text = game::encodeSave(record);
    return text ? *text : std::string();
}

std::string inputFileText(const Flow& flow, const FlowOutcome& outcome) {
    std::ostringstream out;
    out << "# " << flow.title << "\n"
        << "# Made by the play bot (tests/e2e/tools, plays the game in process as the binary runs\n"
           "# it); do not edit by hand. To make it again after the game changes:\n"
           "#   cmake --build --preset debug --target play_story\n"
           "#   build/debug/tests/play_story "
        << flow.name << "\n";
    out << "# steps:\n";
    for (const StepResult& s : outcome.steps) {
        out << "#   " << s.name << " (stage " << s.stage << "): " << s.frames << " frames\n";
    }
    out << "# frames: " << outcome.frames << "\n# state hash: " << outcome.hash << "\n";
    for (const auto& line : outcome.lines) out << line << "\n";
    return out.str();
}

}  // namespace bot
