#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/game_process.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string dataFile(const std::string& name) {
    return std::string(GLOAM_SOURCE_DIR) + "/tests/e2e/data/" + name;
}

// A header line of the script ("# frames: N", "# state hash: H"), or "" when it has none.
std::string headerValue(const std::string& path, const std::string& tag) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(tag, 0) == 0) return line.substr(tag.size());
    }
    return "";
}

// Plays the script through the real binary in a fresh data folder, with the seed it was made
// with, to the state hash its header names, and reads back what slot 1 holds afterwards.
void playAndLoadSave(const std::string& script, nlohmann::json& save) {
    const std::string frames = headerValue(script, "# frames: ");
    const std::string hash = headerValue(script, "# state hash: ");
    ASSERT_FALSE(frames.empty() || hash.empty()) << script << " names no frame count or hash";
    testing_support::TempDir dir;
    const auto data = dir / "data";
    e2e::RunResult run = e2e::runGameProcess(
        {"--headless", "--frames", frames, "--input", script, "--seed", "7", "--data-dir",
         data.string(), "--assets", e2e::emptyFolder(dir / "assets"), "--state-hash"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "state hash: " + hash + "\n") << script << " no longer ends where it did";

    std::ifstream in(data / "savefile_mode1.json");
    ASSERT_TRUE(in) << "no save in slot 1";
    std::stringstream text;
    text << in.rdbuf();
    save = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(save.is_discarded());
}

}  // namespace

// A new game from the start screen to the hub, then back west over the first screen, its bosses
// staying beaten and its gate open behind him, and out of its south exit to the screen below,
// where the game saves on his arrival. (The benchmarks replay the same file.)
TEST(NewGameBinary, TheNewGameGoesOnFromTheHubOverTheFirstScreenToTheOneBelowAndSavesThere) {
    nlohmann::json save;
    ASSERT_NO_FATAL_FAILURE(playAndLoadSave(dataFile("new-game-to-stage-7.txt"), save));

    EXPECT_EQ(save["mapStage"]["no"], 7) << "the hero is not on the screen below the first";
    EXPECT_EQ(save["boss"]["ballBoss"], false);
    EXPECT_EQ(save["boss"]["medium"], false);
    EXPECT_EQ(save["blockers"]["leftCenterMiddle"], false);
    EXPECT_EQ(save["extra"]["loseCount"], 0);
    // He stands where the first screen's south exit brings him.
    EXPECT_NEAR(save["hero"]["y"].get<double>(), 60, 2);
}
