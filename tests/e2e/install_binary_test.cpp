// The game as a packager installs it: `cmake --install` lays it out under a prefix, and the
// installed binary finds its data and its art from its own place, wherever the prefix is moved.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/game_process.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// A one-colour picture at `file`, `w` by `h` pixels.
bool writeSolidPng(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

TEST(InstallBinary, AnInstalledGameMovedElsewherePlaysFromItsOwnDataAndArt) {
    testing_support::TempDir dir;
    const fs::path prefix = dir / "prefix";
    auto install = e2e::runProgram(
        {GLOAM_CMAKE_COMMAND, "--install", GLOAM_BUILD_DIR, "--prefix", prefix.string()});
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "gloamreach"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "gloamreach" / "scenarios.json"));
    ASSERT_TRUE(fs::is_directory(prefix / "share" / "gloamreach" / "assets"));
    EXPECT_TRUE(fs::is_empty(prefix / "share" / "gloamreach" / "assets")) << "the art is not ours";

    // Moved as a whole; the art a player adds goes into its asset folder.
    const fs::path moved = dir / "elsewhere" / "games";
    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
    const fs::path share = moved / "share" / "gloamreach";
    ASSERT_TRUE(writeSolidPng(share / "assets" / "Background" / "ostrevane-Sheet.png", 3650, 205,
                              200, 40, 120));

    // Played from a folder of its own, with the flow copied there and nothing naming the source
    // tree: a new game in slot 1, the tutorial dialogue, a walk, the action keys.
    const fs::path play = dir / "play";
    fs::create_directories(play);
    fs::copy_file(fs::path(GLOAM_SOURCE_DIR) / "tests" / "e2e" / "data" / "title-to-world.txt",
                  play / "flow.txt");
    e2e::RunSettings settings;
    settings.workingDirectory = play.string();
    auto run = e2e::runProgram(
        {(moved / "bin" / "gloamreach").string(), "--headless", "--frames", "700", "--seed", "7",
         "--input", "flow.txt", "--data-dir", "saves", "--screenshot-at", "45:logo.png"},
        settings);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Game data from " + share.string()), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(GLOAM_SOURCE_DIR), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Missing image: Background/ostrevane-Sheet.png"), std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_regular_file(play / "saves" / "savefile_mode1.json")) << run.err;

    // The logo is the art from the moved prefix, not a placeholder.
    SDL_Surface* shot = IMG_Load((play / "logo.png").string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 68 * rgba->pitch + 192 * 4;
    EXPECT_EQ(p[0], 200);
    EXPECT_EQ(p[1], 40);
    EXPECT_EQ(p[2], 120);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}
