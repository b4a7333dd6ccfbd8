#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/game_process.hpp"
#include "e2e/tools/save_fields.hpp"
#include "e2e/tools/story_rows.hpp"
#include "game/core/save_record.hpp"
#include "game/shell/save_load.hpp"
#include "support/temp_dir.hpp"

// Every flow the play bot wrote (tests/e2e/tools/story_rows.cpp), replayed through the real
// binary: from a new game, the prepared strong hero or the save the flow before it ended in, to
// the same state hash the bot ended in, and to a save that the game's own load reads as it
// stands and that holds what the flow's steps say. A flow that another starts from ends in
// exactly the save that one starts with, so the legs of the story join up.

namespace {

namespace fs = std::filesystem;

fs::path dataFolder() {
    return fs::path(GLOAM_SOURCE_DIR) / "tests" / "e2e" / "data";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A header line of the flow's input file ("# frames: N", "# state hash: H").
std::string headerValue(const fs::path& script, const std::string& tag) {
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(tag, 0) == 0) return line.substr(tag.size());
    }
    return {};
}

// What the save holds at the flow's end: the last word of its steps on each key. A change
// adds to an exact value said before it, or to the change since the flow's start; after any other
// word the key is left unchecked (five at least, then five fewer, says nothing of the end). So is
// a change of an item once the flow goes on to another screen or into a fight: enemies drop items.
struct LastWord {
    bot::Expect expect;
    bool checked = true;
    int stage = 0;  // of the step that said it
};
std::vector<LastWord> lastWords(const bot::Flow& flow) {
    std::vector<LastWord> out;
    std::map<std::string, std::size_t> at;
    for (const bot::Step* step : flow.steps) {
        for (LastWord& word : out) {
            if (word.expect.table == "inventory" && word.expect.is == bot::Is::changedBy &&
                (word.stage != step->stage || step->bombs)) {
                word.checked = false;
            }
        }
        for (const bot::Expect& e : step->expect) {
            const std::string key = std::string(e.table) + "." + std::string(e.key);
            auto it = at.find(key);
            if (it == at.end()) {
                at[key] = out.size();
                out.push_back({e, true, step->stage});
                continue;
            }
            LastWord& word = out[it->second];
            if (e.is != bot::Is::changedBy) {
                word = {e, true, step->stage};
            } else if (!word.checked) {
                // Unknown since: stays unchecked.
            } else if (word.expect.is == bot::Is::exactly || word.expect.is == bot::Is::changedBy) {
                word.expect.value += e.value;
            } else {
                word.checked = false;
            }
        }
    }
    return out;
}

void expectHolds(const nlohmann::json& save, const nlohmann::json& start, const bot::Expect& e) {
    const std::string what = std::string(e.table) + "." + std::string(e.key);
    const nlohmann::json* v = bot::saveField(save, e.table, e.key);
    switch (e.is) {
        case bot::Is::yes:
            ASSERT_TRUE(v) << what;
            EXPECT_EQ(*v, true) << what;
            break;
        case bot::Is::no:
            ASSERT_TRUE(v) << what;
            EXPECT_EQ(*v, false) << what;
            break;
        case bot::Is::atLeast:
            EXPECT_GE(bot::saveNumber(save, e.table, e.key), e.value) << what;
            break;
        case bot::Is::exactly:
            EXPECT_EQ(bot::saveNumber(save, e.table, e.key), e.value) << what;
            break;
        case bot::Is::changedBy:
            EXPECT_EQ(
                bot::saveNumber(save, e.table, e.key) - bot::saveNumber(start, e.table, e.key),
                e.value)
                << what << " since the flow's start";
            break;
    }
}

class FlowBinary : public testing::TestWithParam<const bot::Flow*> {};

TEST_P(FlowBinary, ReplaysToTheBotsEndAndSavesWhatItsStepsSay) {
    const bot::Flow& flow = *GetParam();
    const fs::path script = dataFolder() / (std::string(flow.name) + ".txt");
    ASSERT_TRUE(fs::exists(script)) << script << " is missing: the bot writes it (README)";
    const std::string frames = headerValue(script, "# frames: ");
    const std::string hash = headerValue(script, "# state hash: ");
    ASSERT_FALSE(frames.empty()) << script << " names no frame count";

    testing_support::TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const fs::path slot = data / game::saveFileName(1);
    nlohmann::json start = game::makeDefaultGameData().toJson();
    if (flow.start != bot::Start::newGame) {
        const fs::path from = flow.start == bot::Start::preparedHero
                                  ? dataFolder() / "prepared-hero.json"
                                  : dataFolder() / (std::string(flow.after) + ".save.json");
        fs::copy_file(from, slot);
        start = nlohmann::json::parse(readFile(from), nullptr, false);
    }
    e2e::RunSettings settings;
    settings.timeout = std::chrono::milliseconds(580000);
    e2e::RunResult run = e2e::runGameProcess(
        {"--headless", "--frames", frames, "--input", script.string(), "--seed", "7", "--data-dir",
         data.string(), "--assets", e2e::emptyFolder(dir / "assets"), "--state-hash"},
        settings);
    ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    EXPECT_EQ(run.out, "state hash: " + hash + "\n")
        << "the binary did not replay " << flow.name << " to the end the bot recorded";

    // The save as the game's own load reads it: as it stands, nothing repaired.
    const std::string text = readFile(slot);
    game::LoadedSave loaded = game::decodeSave(text, slot.string());
    ASSERT_EQ(loaded.verdict, game::SaveVerdict::loaded) << game::joined(loaded.repairedKeys);
    const nlohmann::json& save = loaded.record.toJson();
    for (const LastWord& word : lastWords(flow)) {
        if (word.checked) expectHolds(save, start, word.expect);
    }
    // The hero never fell on the way.
    EXPECT_EQ(save["extra"]["loseCount"], 0);

    for (const bot::Flow& next : bot::flows()) {
        if (next.start == bot::Start::afterFlow && next.after == flow.name) {
            EXPECT_EQ(text, readFile(dataFolder() / (std::string(flow.name) + ".save.json")))
                << next.name << " does not start where " << flow.name << " ends";
        }
    }
}

std::vector<const bot::Flow*> everyFlow() {
    std::vector<const bot::Flow*> out;
    for (const bot::Flow& f : bot::flows()) out.push_back(&f);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Flows, FlowBinary, testing::ValuesIn(everyFlow()),
                         [](const testing::TestParamInfo<const bot::Flow*>& info) {
                             std::string name;
                             for (char c : info.param->name) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

// The prepared strong hero is a new game's record but for his level, full health and the best
// gear: no coin, item, ability, key or counter of his own.
TEST(PreparedHero, DiffersFromANewGameOnlyInLevelHealthAndGear) {
    const nlohmann::json hero =
        nlohmann::json::parse(readFile(dataFolder() / "prepared-hero.json"), nullptr, false);
    ASSERT_FALSE(hero.is_discarded());
    nlohmann::json fresh = game::makeDefaultGameData().toJson();
    nlohmann::json diff = nlohmann::json::diff(fresh, hero);
    for (const auto& change : diff) {
        const std::string path = change["path"];
        EXPECT_TRUE(path == "/hero/level" || path == "/hero/health" || path == "/hero/exp" ||
                    path == "/hero/xpToNextLevel" || path == "/hero/sword/level" ||
                    path == "/hero/armor/level")
            << path << " differs from a new game's";
    }
}

}  // namespace
