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
                      (dir / "data").string(), "--assets", (dir / "assets").string()});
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

// A device or a pipe named as the input file once ran the memory out or held the game before its
// start; it is refused at once.
TEST(HeadlessBinary, RefusesAnInputThatIsNoRegularFile) {
    testing_support::TempDir dir;
    const std::string pipe = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& input : {std::string("/dev/zero"), pipe}) {
        SCOPED_TRACE(input);
        EXPECT_EQ(runGame({"--headless", "--frames", "10", "--input", input, "--data-dir",
                           (dir / "data").string()}),
                  2);
    }
}
