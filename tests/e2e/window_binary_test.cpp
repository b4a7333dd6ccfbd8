// The game in a window, as a player starts it: refused with a clear line where there is no
// display, and run by the same options as headless where there is one (a virtual X server).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "support/temp_dir.hpp"

namespace {

using e2e::RunSettings;

// Nothing a test runner sets may choose a driver for the game. The video start-up may reach
// D-Bus, whose library leaks where no bus answers: a sanitizer build is told it is not ours.
RunSettings displayEnv(std::optional<std::string> display, std::optional<std::string> driver) {
    RunSettings s;
    s.env = {
        {"DISPLAY", std::move(display)},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"SDL_VIDEODRIVER", std::move(driver)},
        {"GLOAMREACH_RENDERER", std::nullopt},
        {"LSAN_OPTIONS", "suppressions=" GLOAM_SOURCE_DIR "/tests/e2e/data/system_leaks.supp"}};
    s.timeout = std::chrono::seconds(30);
    return s;
}

// The programs a virtual X server needs (Debian's xvfb and xauth), each looked up on PATH; the
// first one missing, or none.
std::optional<std::string> missingVirtualDisplayTool() {
    const char* path = std::getenv("PATH");
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth"}) {
        bool found = false;
        std::string dirs = path ? path : "";
        for (std::size_t at = 0; !found && at <= dirs.size();) {
            std::size_t end = dirs.find(':', at);
            if (end == std::string::npos) end = dirs.size();
            const std::string d = dirs.substr(at, end - at);
            found = !d.empty() && ::access((std::filesystem::path(d) / tool).c_str(), X_OK) == 0;
            at = end + 1;
        }
        if (!found) return tool;
    }
    return std::nullopt;
}

// scripts/test (which CI runs) installs the window test's tools and sets GLOAM_STRICT_TESTS=1:
// there a missing tool is a broken setup, and the test fails rather than skip unseen.
bool strictTests() {
    const char* v = std::getenv("GLOAM_STRICT_TESTS");
    return v && *v && std::string(v) != "0";
}

}  // namespace

// The line names what a person can mend (the display variable, or the driver they asked for),
// never the driver SDL fell back to on its own.
TEST(WindowBinary, WithoutADisplayItSaysSoAndSuggestsHeadless) {
    testing_support::TempDir dir;
    struct Case {
        const char* what;
        RunSettings env;
        const char* why;
    };
    const Case cases[] = {
        {"no DISPLAY", displayEnv(std::nullopt, std::nullopt), "(DISPLAY is not set"},
        {"a DISPLAY naming no server", displayEnv(":55", std::nullopt),
         "(DISPLAY=:55, but no display server answers there"},
        {"the dummy driver", displayEnv(std::nullopt, "dummy"),
         "(SDL_VIDEODRIVER=dummy asks for a video driver that shows no window)"},
        {"the offscreen driver", displayEnv(":55", "offscreen"),
         "(SDL_VIDEODRIVER=offscreen asks for a video driver that shows no window)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // --frames bounds the run should the window be (wrongly) opened after all.
        auto r = e2e::runGameProcess({"--frames", "120", "--data-dir", (dir / "data").string(),
                                      "--assets", e2e::emptyFolder(dir / "assets")},
                                     c.env);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(std::string("No display could be opened ") + c.why), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
        // Where no driver was asked for, the one SDL fell back to is not blamed.
        if (std::string(c.why).find("SDL_VIDEODRIVER") == std::string::npos) {
            EXPECT_EQ(r.err.find("offscreen"), std::string::npos) << r.err;
        }
    }
}

// On a virtual X server: the scripted tap on the consent box's Decline answers it (the answer
// is stored), the screenshot is written, and --frames ends the run.
TEST(WindowBinary, AWindowRunsTheScriptTakesTheScreenshotsAndStopsAfterItsFrames) {
    if (auto missing = missingVirtualDisplayTool()) {
        if (strictTests())
            FAIL() << *missing << " is missing: scripts/setup installs xvfb and xauth";
        GTEST_SKIP() << *missing << " is not installed (scripts/setup test installs it)";
    }
    testing_support::TempDir dir;
    std::ofstream(dir / "input.txt") << "170 tap 334 176\n";
    const auto shot = (dir / "title.png").string();
    RunSettings env = displayEnv(std::nullopt, std::nullopt);
    env.timeout = std::chrono::seconds(60);
    // The X server's graphics drivers are loaded and unloaded at run time, and what they leave
    // cannot even be named by then; the game's own leaks are checked by every other test.
    env.env.push_back({"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"});
    auto r = e2e::runProgram(
        {"xvfb-run", "-a", GLOAM_BINARY, "--frames", "200", "--input", (dir / "input.txt").string(),
         "--screenshot-at", "190:" + shot, "--seed", "7", "--data-dir", (dir / "data").string(),
         "--assets", e2e::emptyFolder(dir / "assets")},
        env);
    ASSERT_FALSE(r.timedOut) << r.err;
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Renderer: "), std::string::npos) << r.err;
    SDL_Surface* img = IMG_Load(shot.c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    EXPECT_EQ(img->w, 384);
    EXPECT_EQ(img->h, 216);
    SDL_FreeSurface(img);
    std::ifstream prefs(dir / "data" / "preferences.json");
    std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("adConsent"), std::string::npos) << stored;
}

// The renderer asked for by the option or the environment is the one the log names; a name that
// is none stops the start with a line saying so.
TEST(WindowBinary, TheRendererAskedForIsTheOneTheLogNames) {
    if (auto missing = missingVirtualDisplayTool()) {
        if (strictTests())
            FAIL() << *missing << " is missing: scripts/setup installs xvfb and xauth";
        GTEST_SKIP() << *missing << " is not installed (scripts/setup test installs it)";
    }
    testing_support::TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> env;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {{"--renderer", "software"}, std::nullopt, 0, "Renderer: software, as asked"},
        {{}, "software", 0, "Renderer: software, as asked"},
        {{}, "gpu", 2, "GLOAMREACH_RENDERER takes auto, software or accelerated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        RunSettings env = displayEnv(std::nullopt, std::nullopt);
        env.env.push_back({"GLOAMREACH_RENDERER", c.env});
        env.env.push_back({"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"});
        std::vector<std::string> argv = {"xvfb-run",
                                         "-a",
                                         GLOAM_BINARY,
                                         "--frames",
                                         "30",
                                         "--data-dir",
                                         (dir / "data").string(),
                                         "--assets",
                                         e2e::emptyFolder(dir / "assets")};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto r = e2e::runProgram(argv, env);
        ASSERT_FALSE(r.timedOut) << r.err;
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}
