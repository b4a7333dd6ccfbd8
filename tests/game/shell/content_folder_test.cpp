// Where the game finds its data folder: a folder named on the command line alone, else the one
// beside the executable, else the installed one, else the source tree's; and a clear line when
// none holds the data.
#include "game/shell/content_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

class ContentFolder : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    // A folder with the scenario file, one without it, one that does not exist.
    fs::path good(const std::string& name) {
        fs::create_directories(dir / name);
        std::ofstream(dir / name / game::kScenarioFileName) << R"({"scenarios": {}})";
        return dir / name;
    }
    fs::path empty(const std::string& name) {
        fs::create_directories(dir / name);
        return dir / name;
    }
    fs::path missing(const std::string& name) { return dir / name; }
};

TEST_F(ContentFolder, TheCommandLineAloneThenBesideTheExecutableThenInstalledThenTheSourceTree) {
    struct Case {
        const char* what;
        game::ContentSearch search;
        std::optional<fs::path> found;
        std::vector<fs::path> tried;
    };
    const Case cases[] = {
        {"named, and it holds the data",
         {good("named"), good("beside"), good("share"), good("source")},
         dir / "named",
         {dir / "named"}},
        {"named without the data: no other place stands in",
         {empty("named-empty"), good("beside"), good("share"), good("source")},
         std::nullopt,
         {dir / "named-empty"}},
        {"a copied game: beside the executable",
         {{}, good("beside"), good("share"), good("source")},
         dir / "beside",
         {dir / "beside"}},
        {"an installed game, its prefix moved or not: the share folder found from the executable",
         {{}, missing("no-beside"), good("share"), good("source")},
         dir / "share",
         {dir / "no-beside", dir / "share"}},
        {"a developer's build: the source tree",
         {{}, missing("no-beside"), missing("no-share"), good("source")},
         dir / "source",
         {dir / "no-beside", dir / "no-share", dir / "source"}},
        {"a moved game far from its source",
         {{}, empty("beside-empty"), missing("no-share"), missing("gone")},
         std::nullopt,
         {dir / "beside-empty", dir / "no-share", dir / "gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<fs::path> tried;
        EXPECT_EQ(game::findContentFolder(c.search, &tried), c.found);
        EXPECT_EQ(tried, c.tried);
    }
}

TEST_F(ContentFolder, StartUpSaysWhereTheDataComesFromOrWhereItLookedInVain) {
    testing_support::LogCapture logs;
    EXPECT_EQ(game::locateContentFolder({{}, good("beside"), {}, good("source")}), dir / "beside");
    EXPECT_TRUE(logs.contains("Game data from " + (dir / "beside").string()));

    logs.clear();
    EXPECT_FALSE(game::locateContentFolder({{}, missing("a"), {}, empty("b")}));
    ASSERT_EQ(logs.lines().size(), 1u);
    const std::string& line = logs.lines()[0];
    for (std::string part : {std::string("Cannot find the game's data folder"),
                             (dir / "a").string(), (dir / "b").string(),
                             std::string("No dialogue will play"), std::string("--content DIR")}) {
        EXPECT_NE(line.find(part), std::string::npos) << line;
    }
}

// The build this test belongs to was made from a source tree that has its data.
TEST_F(ContentFolder, TheSourceTreesFolderIsTheOneTheBuildWasMadeFrom) {
    EXPECT_EQ(game::sourceTreeContentFolder(), fs::path(GLOAM_SOURCE_DIR) / "data");
}

}  // namespace
