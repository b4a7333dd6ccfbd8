// The play bot: plays the game's flows in this process as a player would and writes each one as
// an input file under tests/e2e/data that the game binary replays to the same end (the same state
// hash), with the save it ends in where a later flow starts from it.
//
//   play_story [FLOW ...] [--all] [--out DIR] [--shots DIR] [--trace] [--max-frames N]
//
// FLOW names a flow of tests/e2e/tools/story_rows.cpp ("new-game-to-hub", "story-01-tutorial",
// ...); --all plays every flow in order, each one that starts after another from the save that
// one ends in. --out is the folder the files are written to (tests/e2e/data by default, from the
// repository's top). --shots writes a picture of each screen as it is first entered and of every
// 600th frame; --trace prints what the bot sees. Exit status 0 when every flow played reached the
// end of its last step, 1 otherwise (the failing step is named, and its flow's file is not
// written).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "bot_run.hpp"

namespace {

constexpr const char* kUsage =
    "usage: play_story [FLOW ...] [--all] [--out DIR] [--shots DIR] [--trace] [--max-frames N]\n";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool startsAnother(std::string_view name) {
    for (const bot::Flow& f : bot::flows()) {
        if (f.start == bot::Start::afterFlow && f.after == name) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<const bot::Flow*> wanted;
    std::filesystem::path out = "tests/e2e/data";
    bot::FlowRun settings;
    bool all = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all") {
            all = true;
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--shots" && i + 1 < args.size()) {
            settings.shots = args[++i];
        } else if (args[i] == "--trace") {
            settings.trace = true;
        } else if (args[i] == "--max-frames" && i + 1 < args.size()) {
            settings.maxFrames = std::stoi(args[++i]);
        } else if (const bot::Flow* f = bot::findFlow(args[i])) {
            wanted.push_back(f);
        } else {
            std::cerr << "no flow \"" << args[i] << "\"\n" << kUsage;
            return 2;
        }
    }
    if (all) {
        wanted.clear();
        for (const bot::Flow& f : bot::flows()) wanted.push_back(&f);
    }
    if (wanted.empty()) {
        std::cerr << kUsage << "flows:";
        for (const bot::Flow& f : bot::flows()) std::cerr << " " << f.name;
        std::cerr << "\n";
        return 2;
    }
    if (!std::filesystem::is_directory(out)) {
        std::cerr << "--out " << out << " is no folder (run from the repository's top)\n";
        return 2;
    }
    std::map<std::string, std::string, std::less<>> endSaves;
    int total = 0;
    for (const bot::Flow* flow : wanted) {
        bot::FlowRun run = settings;
        run.flow = flow;
        switch (flow->start) {
            case bot::Start::newGame:
                break;
            case bot::Start::preparedHero:
                run.startSave = bot::preparedHeroSave();
                if (!writeFile(out / "prepared-hero.json", *run.startSave)) return 1;
                break;
            case bot::Start::afterFlow: {
                auto it = endSaves.find(flow->after);
                run.startSave = it != endSaves.end()
                                    ? it->second
                                    : readFile(out / (std::string(flow->after) + ".save.json"));
                if (run.startSave->empty()) {
                    std::cerr << flow->name << " starts after " << flow->after
                              << ", whose save is not there: play that flow first\n";
                    return 1;
                }
                break;
            }
        }
        std::cerr << "== " << flow->name << "\n";
        bot::FlowOutcome outcome = bot::playFlow(run);
        std::cerr << flow->name << ": " << outcome.frames << " frames, state hash " << outcome.hash
                  << "\n";
        for (const bot::StepResult& s : outcome.steps) {
            std::cerr << "  " << s.name << " (stage " << s.stage << "): " << s.frames
                      << " frames\n";
        }
        if (auto end = nlohmann::json::parse(outcome.endSave, nullptr, false);
            !end.is_discarded()) {
            // What a maintainer adds to the steps' rows: where the story's counters and the
            // hero's bag stand at the flow's end.
            std::cerr << "  story:";
            for (const auto& [k, v] : end["mapStage"].items()) std::cerr << " " << k << "=" << v;
            std::cerr << "\n  inventory:";
            for (const auto& [k, v] : end["inventory"].items()) std::cerr << " " << k << "=" << v;
            std::cerr << "\n  key items:";
            for (const auto& [k, v] : end["keyItems"].items()) {
                if (v != 0) std::cerr << " " << k << "=" << v;
            }
            std::cerr << "\n  hero: level " << end["hero"]["level"] << ", coin "
                      << end["hero"]["coin"] << "\n";
        }
        // Beside the pictures, the save the flow ended in, for a look at what it holds.
        if (!settings.shots.empty()) {
            writeFile(
                std::filesystem::path(settings.shots) / (std::string(flow->name) + ".save.json"),
                outcome.endSave);
        }
        if (!outcome.ok) {
            std::cerr << flow->name << " failed: " << outcome.failure << "\n";
            return 1;
        }
        total += outcome.frames;
        endSaves[std::string(flow->name)] = outcome.endSave;
        if (!writeFile(out / (std::string(flow->name) + ".txt"),
                       bot::inputFileText(*flow, outcome))) {
            return 1;
        }
        if (startsAnother(flow->name) &&
            !writeFile(out / (std::string(flow->name) + ".save.json"), outcome.endSave)) {
            return 1;
        }
    }
    std::cerr << "all played: " << total << " frames\n";
    return 0;
}
