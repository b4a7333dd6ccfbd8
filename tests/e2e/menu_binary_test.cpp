#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/game_process.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kScript =
    std::string(GLOAM_SOURCE_DIR) + "/tests/e2e/data/menu-pages-to-title.txt";
// The hero has walked a few steps and the menu is not open yet.
constexpr int kBeforeTheMenu = 470;

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json readJson(const fs::path& path) {
    return nlohmann::json::parse(readText(path), nullptr, false);
}

// The run the script was made for: its header's "# frames: N" line.
int framesOf(const std::string& path) {
    std::ifstream in(path);
    const std::string tag = "# frames: ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(tag, 0) == 0) return std::stoi(line.substr(tag.size()));
    }
    return 0;
}

// The script's events up to `last` (the runner refuses a line past the frames it runs).
void writeScriptUpTo(const std::string& from, const fs::path& to, int last) {
    std::ifstream in(from);
    std::ofstream out(to);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || std::stoi(line) <= last) out << line << '\n';
    }
}

// Plays a script through the real binary for `frames` frames in a fresh data folder, with no
// dialogue (an empty content folder) and no art, and returns what it printed.
e2e::RunResult play(const testing_support::TempDir& dir, const fs::path& script, int frames,
                    const fs::path& data) {
    return e2e::runGameProcess({"--headless", "--frames", std::to_string(frames), "--input",
                                script.string(), "--seed", "7", "--data-dir", data.string(),
                                "--assets", e2e::emptyFolder(dir / "assets"), "--content",
                                e2e::emptyFolder(dir / "content")});
}

int count(const std::string& text, const std::string& line) {
    int n = 0;
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

}  // namespace

// A new game opens the in-game menu from the HUD's "Menu" button, goes through every page
// (both views of the Status page, an ability's description, both layers of the map), and
// leaves from the Quit page for the title, where the options panel answers. The save in the
// slot is the one the world wrote before the menu opened: nothing on the way wrote it again.
TEST(MenuBinary, TheMenuVisitsEveryPageAndQuitsToTheTitleLeavingTheSaveAsItWas) {
    const int frames = framesOf(kScript);
    ASSERT_GT(frames, kBeforeTheMenu) << kScript << " names no frame count";
    testing_support::TempDir dir;

    const fs::path shortScript = dir / "before-the-menu.txt";
    writeScriptUpTo(kScript, shortScript, kBeforeTheMenu);
    e2e::RunResult before = play(dir, shortScript, kBeforeTheMenu, dir / "before");
    ASSERT_EQ(before.status, 0) << before.err;
    const nlohmann::json saveBefore = readJson(dir / "before" / "savefile_mode1.json");
    ASSERT_TRUE(saveBefore.is_object()) << "the world wrote no save on the way in";
    EXPECT_EQ(saveBefore["whatStage"]["maptwenty"], true);

    e2e::RunResult run = play(dir, kScript, frames, dir / "after");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = run.out + run.err;
    // The Map page was built with the world, at the opening, at its tab and at both layer
    // buttons; the menu was still open, its marker pulsing, as the world was left.
    EXPECT_EQ(count(log, "whatstage dot must be visible"), 5) << log;
    EXPECT_EQ(count(log, "destination beat stopped"), 1);
    EXPECT_EQ(count(log, "Quit ignored"), 0);

    EXPECT_EQ(readJson(dir / "after" / "savefile_mode1.json"), saveBefore)
        << "the menu or its Quit wrote the save";
    // Hard mode is chosen only on the title: the run ended there.
    EXPECT_EQ(readJson(dir / "after" / "preferences.json")["hardModeOn"], "true");
    EXPECT_FALSE(readJson(dir / "before" / "preferences.json").contains("hardModeOn"));
}
