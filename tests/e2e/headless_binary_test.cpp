#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "support/temp_dir.hpp"

namespace {

using e2e::runGame;

struct Rgb {
    int r, g, b;
};
Rgb pixel(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

// The game as a person would check a flow without a screen: scripted input, frames, a picture.
TEST(HeadlessBinary, RunsTheLogoWithScriptedInputAndWritesTheScreenshotsAsked) {
    testing_support::TempDir dir;
    {
        std::ofstream in(dir / "input.txt");
        in << "# taps during the logo change nothing\n20 tap 192 108\n30 key a\n";
    }
    auto shot = (dir / "logo.png").string();
    int rc = runGame({"--headless", "--frames", "60", "--input", (dir / "input.txt").string(),
                      "--screenshot-at", "45:" + shot, "--seed", "7", "--data-dir",
                      (dir / "data").string(), "--assets", e2e::emptyFolder(dir / "assets")});
    ASSERT_EQ(rc, 0);
    SDL_Surface* img = IMG_Load(shot.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    EXPECT_EQ(img->w, 384);
    EXPECT_EQ(img->h, 216);
    // The logo (a placeholder without the art) fills the middle; the bottom edge stays black.
    Rgb middle = pixel(img, 192, 100);
    Rgb corner = pixel(img, 2, 213);
    EXPECT_GT(middle.r + middle.g + middle.b, 60);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
    SDL_FreeSurface(img);
}

TEST(HeadlessBinary, RefusesAMistakenCommandLine) {
    testing_support::TempDir dir;
    EXPECT_EQ(runGame({"--headless"}), 2);
    EXPECT_EQ(runGame({"--frames", "x"}), 2);
    // Options that could only do nothing are refused before anything starts, window or not.
    EXPECT_EQ(runGame({"--headless", "--frames", "10", "--screenshot-at", "11:x.png"}), 2);
    EXPECT_EQ(runGame({"--headless", "--frames", "10", "--input", dir.path().string()}), 2);
    EXPECT_EQ(runGame({"--input", (dir / "missing.txt").string()}), 2);
}

// Each of these once started a run that could only do nothing, failed halfway or never started:
// each is now refused before the first frame with exit status 2 and a line that says why.
TEST(HeadlessBinary, RefusesOptionsThatCouldOnlyDoNothingBeforeTheStart) {
    testing_support::TempDir dir;
    std::ofstream(dir / "file.txt") << "a file\n";
    std::ofstream(dir / "late.txt") << "3 tap 1 2\n# after the last frame\n11 key a\n";
    const std::string file = (dir / "file.txt").string(), pipe = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string data = (dir / "data").string(), assets = e2e::emptyFolder(dir / "assets");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--data-dir", file, "--assets", assets}, "--data-dir " + file + " is a file"},
        {{"--data-dir", data, "--assets", (dir / "no art").string()}, "does not exist"},
        {{"--data-dir", data, "--assets", assets, "--screenshot-at", "5:nodir/x.png"},
         "the folder nodir does not exist"},
        {{"--data-dir", data, "--assets", assets, "--input", (dir / "late.txt").string()},
         "line 3: frame 11 comes after the last frame run (--frames 10)"},
        {{"--data-dir", data, "--assets", assets, "--frames", "0"}, "at least 1"},
        // A device once ran the memory out, a named pipe held the game before its start.
        {{"--data-dir", data, "--assets", assets, "--input", "/dev/zero"}, "is not a regular file"},
        {{"--data-dir", data, "--assets", assets, "--input", pipe}, "is not a regular file"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless", "--frames", "10"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.says);
        e2e::RunResult r = e2e::runGameProcess(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Game data from"), std::string::npos) << "started: " << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}
