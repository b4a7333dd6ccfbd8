/*
 * Runs the app headless for ten frames from an input file and checks what comes out: listeners
 * called on the scripted frames, a screenshot, the exit code and the printed state hash. Each test
 * writes its script through `scriptedRun`, adds its own objects and listeners to the built app
 * where it needs them, and only then calls `run`.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/app/app.hpp"
#include "platform/app/state_hash.hpp"
#include "platform/display/factory.hpp"
#include "platform/render/renderer.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

using namespace platform;

namespace {
// A ten-frame headless run in `dir` with `script` as its input file.
AppOptions scriptedRun(const testing_support::TempDir& dir, const std::string& script) {
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before an app reads it.
    std::ofstream(dir / "input.txt") << script;
    AppOptions o;
    o.headless = true;
    o.frames = 10;
    o.inputFile = (dir / "input.txt").string();
    o.dataDir = (dir / "data").string();
    o.assetsDir = (dir / "assets").string();
    return o;
}
}  // namespace

TEST(HeadlessRun, InjectsScriptedInputOnItsFrameAndPhotographsTheFramesAsked) {
    testing_support::TempDir dir;
    testing_support::LogCapture logs;
    AppOptions o = scriptedRun(dir, "3 tap 100 50\n7 key a\n");
    o.screenshots = {{5, (dir / "five.png").string()}};
    o.seed = 9;
    App app(o);
    std::vector<std::string> seen;
    // Placed where the script taps, at 100, 50, so the tap of frame 3 reaches its listener.
    auto box = newRect(app.engine().stage().root(), 100, 50, 20, 20);
    box->setFillColor(1, 0, 0);
    box->addTapListener([&](const TapEvent&) {
        seen.push_back("tap@" + std::to_string(app.engine().frameCount()));
        return true;
    });
    app.engine().input().addKeyListener([&](const KeyEvent& e) {
        seen.push_back(e.keyName + ":" + e.phaseName() + "@" +
                       std::to_string(app.engine().frameCount()));
        return false;
    });
    EXPECT_EQ(app.run(), 0);
    // One `key a` line gives two events: down on frame 7 and the release on frame 8.
    EXPECT_EQ(seen, (std::vector<std::string>{"tap@3", "a:down@7", "a:up@8"}));
    EXPECT_EQ(app.engine().frameCount(), 10u);
    EXPECT_TRUE(std::filesystem::exists(dir / "five.png"));
    ASSERT_NE(app.renderer(), nullptr);
    EXPECT_EQ(app.renderer()->frameWidth(), 384);
    auto red = app.renderer()->pixelAt(100, 50);
    ASSERT_TRUE(red);
    EXPECT_GT(red->r, 0.9f);
    EXPECT_LT(red->g, 0.1f);
    EXPECT_EQ(app.seed(), 9u);
}

TEST(HeadlessRun, ABadInputFileStopsBeforeTheFirstFrame) {
    testing_support::TempDir dir;
    testing_support::LogCapture logs;
    // The tap lacks its second coordinate, so the script is refused with exit code 2 and no frame
    // is counted.
    App app(scriptedRun(dir, "3 tap 100\n"));
    EXPECT_EQ(app.run(), 2);
    EXPECT_EQ(app.engine().frameCount(), 0u);
    EXPECT_TRUE(logs.contains("line 1"));
}

TEST(HeadlessRun, PrintsTheStateHashAfterTheLastFrameWhenAsked) {
    testing_support::TempDir dir;
    testing_support::LogCapture logs;
    AppOptions o = scriptedRun(dir, "");
    o.printStateHash = true;
    App app(o);
    auto box = newRect(app.engine().stage().root(), 100, 50, 20, 20);
    // Moves the box by one each frame, so ten frames take x from 100 to 110 and the hash is taken
    // of a state that has changed.
    app.engine().frameListeners().add(*box, [&] { box->x += 1; });
    std::stringstream out;
    auto* previous = std::cout.rdbuf(out.rdbuf());
    int rc = app.run();
    // Put back before the checks, so that their output reaches the real stream and `std::cout`
    // does not outlive the buffer it points to.
    std::cout.rdbuf(previous);
    EXPECT_EQ(rc, 0);
    // Nothing steps the engine after `run`, so hashing it here gives the state of the last frame.
    EXPECT_EQ(out.str(),
              "state hash: " + formatStateHash(stateHash(app.engine(), &app.physics())) + "\n");
    EXPECT_EQ(box->x, 110);
}
