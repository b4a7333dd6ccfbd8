#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "support/temp_dir.hpp"

namespace {

const std::string kFlows = std::string(GLOAM_SOURCE_DIR) + "/tests/e2e/data/";

// The lines of a flow up to a run's last frame (a run refuses a script that goes on past it).
std::string firstFramesOf(const std::string& script, int frames,
                          const testing_support::TempDir& dir) {
    std::ifstream in(kFlows + script);
    const auto cut = dir / ("first-" + script);
    std::ofstream out(cut);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        int frame = 0;
        if (!(words >> frame) || frame <= frames) out << line << "\n";
    }
    return cut.string();
}

// A headless run of the game from a fresh data directory with the start of an input script;
// returns the hash it printed, or the whole of what it printed when there was no such line.
std::string hashOfRun(const std::string& script, int frames, int seed) {
    testing_support::TempDir dir;
    std::string out;
    int rc = e2e::runGame(
        {"--headless", "--frames", std::to_string(frames), "--input",
         firstFramesOf(script, frames, dir), "--seed", std::to_string(seed), "--state-hash",
         "--data-dir", (dir / "data").string(), "--assets", e2e::emptyFolder(dir / "assets")},
        &out);
    EXPECT_EQ(rc, 0) << script;
    static const std::regex line("(^|\n)state hash: ([0-9a-f]{16})\n");
    std::smatch m;
    if (!std::regex_search(out, m, line)) return "no hash line in: " + out;
    return m[2].str();
}

}  // namespace

// Two runs with the same seed and the same input end in the same state; different input does
// not. The scripts start a new game, pass the tutorial dialogue and walk in the world.
TEST(StateHashBinary, SameSeedAndInputGiveTheSameHashAndOtherInputAnother) {
    const int frames = 700;
    const std::string first = hashOfRun("title-to-world.txt", frames, 7);
    ASSERT_EQ(first.size(), 16u) << first;
    EXPECT_EQ(hashOfRun("title-to-world.txt", frames, 7), first);
    // The same start, then the joystick pushed further and held to the end.
    const std::string other = hashOfRun("walk-to-exit.txt", frames, 7);
    ASSERT_EQ(other.size(), 16u) << other;
    EXPECT_NE(other, first);
}

TEST(StateHashBinary, AWalkToTheFirstExitRepeatsExactly) {
    const int frames = 2300;
    const std::string first = hashOfRun("walk-to-exit.txt", frames, 11);
    ASSERT_EQ(first.size(), 16u) << first;
    EXPECT_EQ(hashOfRun("walk-to-exit.txt", frames, 11), first);
}
