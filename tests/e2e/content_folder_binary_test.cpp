// The game's data folder is found where the game runs from, not where it was built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/game_process.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// The shipped data, copied beside a copy of the game in `dir`; returns the copy's path.
std::string installGameIn(const fs::path& dir) {
    fs::create_directories(dir / "data");
    fs::copy_file(fs::path(GLOAM_SOURCE_DIR) / "data" / "scenarios.json",
                  dir / "data" / "scenarios.json");
    fs::copy_file(GLOAM_BINARY, dir / "gloamreach");
    return (dir / "gloamreach").string();
}

}  // namespace

TEST(ContentFolderBinary, AMovedGameReadsTheDataBesideItOrTheFolderNamed) {
    testing_support::TempDir dir;
    const std::string game = installGameIn(dir / "game");
    const std::string common[] = {"--headless",
                                  "--frames",
                                  "2",
                                  "--data-dir",
                                  (dir / "saves").string(),
                                  "--assets",
                                  e2e::emptyFolder(dir / "assets")};
    std::vector<std::string> argv{game};
    argv.insert(argv.end(), std::begin(common), std::end(common));

    auto beside = e2e::runProgram(argv);
    ASSERT_EQ(beside.status, 0) << beside.err;
    EXPECT_NE(beside.err.find("Game data from " + (dir / "game" / "data").string()),
              std::string::npos)
        << beside.err;

    fs::create_directories(dir / "elsewhere");
    fs::copy_file(dir / "game" / "data" / "scenarios.json", dir / "elsewhere" / "scenarios.json");
    argv.insert(argv.end(), {"--content", (dir / "elsewhere").string()});
    auto named = e2e::runProgram(argv);
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_NE(named.err.find("Game data from " + (dir / "elsewhere").string()), std::string::npos)
        << named.err;

    // A folder named that holds no data is said so at start-up; one that is no folder at all
    // stops the game before it starts.
    fs::create_directories(dir / "bare");
    argv.back() = (dir / "bare").string();
    auto bare = e2e::runProgram(argv);
    EXPECT_NE(bare.err.find("Cannot find the game's data folder"), std::string::npos) << bare.err;
    argv.back() = (dir / "nowhere").string();
    EXPECT_EQ(e2e::runProgram(argv).status, 2);
}
