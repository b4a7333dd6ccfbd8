#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/app/input_script.hpp"
#include "platform/app/options.hpp"
#include "support/temp_dir.hpp"

using namespace platform;

TEST(Options, HeadlessRunWithEveryOption) {
    std::string err;
    auto o = parseOptions({"--headless",     "--frames",        "120",      "--input",
                           "in.txt",         "--screenshot-at", "10:a.png", "--screenshot-at",
                           "60:dir/b c.png", "--seed",          "42",       "--data-dir",
                           "/tmp/d",         "--assets",        "art",      "--content",
                           "stuff",          "--ads",           "none",     "--state-hash"},
                          err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->inputFile, "in.txt");
    ASSERT_EQ(o->screenshots.size(), 2u);
    EXPECT_EQ(o->screenshots[1].frame, 60);
    EXPECT_EQ(o->screenshots[1].file, "dir/b c.png");
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->contentDir, "stuff");
    EXPECT_EQ(o->ads, "none");
    EXPECT_TRUE(o->printStateHash);
}

TEST(Options, MistakesAreReportedNotGuessed) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "ten"},
        {"--headless"},
        {"--screenshot-at", "x.png"},
        {"--screenshot-at", "0:x.png"},
        {"--seed", "-1"},
        {"--ads", "some"},
        {"--renderer", "gpu"},
        {"--headless", "--frames", "5", "--renderer", "software"},  // headless has no window
        {"--state-hash"},  // only a headless run ends where the hash is taken
        {"--bogus"},
        // A photograph of a frame the run never reaches would silently not be taken.
        {"--headless", "--frames", "100", "--screenshot-at", "101:late.png"},
        {"--frames", "60", "--screenshot-at", "30:a.png", "--screenshot-at", "61:b.png"},
    };
    for (auto& args : bad) {
        std::string err;
        EXPECT_FALSE(parseOptions(args, err)) << args[0];
        EXPECT_FALSE(err.empty());
    }
}

// The window's renderer: the command line's choice, else GLOAMREACH_RENDERER's, else the game's
// own (auto); a name that is none of them stops the start.
TEST(Options, TheRendererComesFromTheCommandLineOrElseTheEnvironment) {
    struct Case {
        std::vector<std::string> args;
        const char* env;
        const char* renderer;  // nullptr: refused
    };
    const Case cases[] = {
        {{}, nullptr, ""},
        {{}, "", ""},
        {{}, "software", "software"},
        {{"--renderer", "accelerated"}, "software", "accelerated"},
        {{"--renderer", "auto"}, nullptr, "auto"},
        {{}, "gpu", nullptr},
        {{"--renderer", "software"}, "gpu", "software"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.env ? c.env : "(unset)") + " " +
                     (c.args.empty() ? "" : c.args[1]));
        std::string err;
        auto o = parseOptions(c.args, err);
        ASSERT_TRUE(o) << err;
        const bool ok = applyRendererEnvironment(*o, c.env, err);
        EXPECT_EQ(ok, c.renderer != nullptr);
        if (ok) {
            EXPECT_EQ(o->renderer, c.renderer);
        } else {
            EXPECT_NE(err.find("GLOAMREACH_RENDERER"), std::string::npos) << err;
        }
    }
}

// A run of no frames is no run: the line says what --frames takes rather than that it is missing.
TEST(Options, FramesMustBeAtLeastOne) {
    std::string err;
    for (auto args : {std::vector<std::string>{"--headless", "--frames", "0"},
                      std::vector<std::string>{"--frames", "0"}}) {
        EXPECT_FALSE(parseOptions(args, err));
        EXPECT_NE(err.find("at least 1"), std::string::npos) << err;
    }
    EXPECT_TRUE(parseOptions({"--headless", "--frames", "1"}, err)) << err;
}

// A number past what the option holds was told it must be "at least 1": the line says it is too
// large and what the largest is, and a number that is merely wrong keeps its own line.
TEST(Options, ANumberTooLargeSaysSoAndNamesTheLargest) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "99999999999"},
         "--frames 99999999999 is too large: the largest it takes is 2147483647"},
        {{"--frames", "2147483648"}, "the largest it takes is 2147483647"},
        {{"--frames", "-99999999999"}, "at least 1"},
        {{"--frames", "99999999999x"}, "at least 1"},
        {{"--screenshot-at", "99999999999:a.png"},
         "--screenshot-at frame 99999999999 is too large: the largest it takes is 2147483647"},
        {{"--screenshot-at", "99999999999:"}, "takes FRAME:FILE.png"},
        {{"--seed", "18446744073709551616"},
         "--seed 18446744073709551616 is too large: the largest it takes is "
         "18446744073709551615"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string err = "left from before";
        EXPECT_FALSE(parseOptions(c.args, err));
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    std::string err;
    auto largest = parseOptions({"--headless", "--frames", "2147483647"}, err);
    ASSERT_TRUE(largest) << err;
    EXPECT_EQ(largest->frames, 2147483647);
}

// The folders a run writes to or reads from are checked before it starts: a data folder that is
// a file would never save, an asset folder that is not there would draw only placeholders, and a
// screenshot into a missing folder would fail only when its frame came.
TEST(Options, TheFoldersARunNeedsAreCheckedBeforeItStarts) {
    testing_support::TempDir dir;
    std::ofstream(dir / "file.txt") << "not a folder\n";
    std::filesystem::create_directories(dir / "folder");
    const std::string file = (dir / "file.txt").string(), folder = (dir / "folder").string();
    struct Case {
        std::string dataDir, assets, screenshot;
        std::string mentions;  // in the message; empty: accepted
    };
    const Case cases[] = {
        {folder, folder, folder + "/shot.png", ""},
        {(dir / "new" / "saves").string(), "", "shot.png", ""},  // made at the first save
        {file, "", "", "--data-dir " + file + " is a file"},
        {file + "/saves", "", "", "--data-dir " + file + "/saves lies under " + file},
        {"", (dir / "no art").string(), "", "--assets " + (dir / "no art").string()},
        {"", file, "", "--assets " + file + " is not a folder"},
        {"", "", (dir / "nodir" / "x.png").string(), "the folder " + (dir / "nodir").string()},
        // A picture cannot be written over a folder; that failed only when its frame came.
        {"", "", folder, "--screenshot-at 5:" + folder + ": " + folder + " is a folder"},
        {"", "", folder + "/", folder + "/ is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDir + " | " + c.assets + " | " + c.screenshot);
        AppOptions o;
        o.dataDir = c.dataDir;
        o.assetsDir = c.assets;
        if (!c.screenshot.empty()) o.screenshots = {{5, c.screenshot}};
        std::string err;
        EXPECT_EQ(checkOptionPaths(o, err), c.mentions.empty()) << err;
        if (c.mentions.empty()) continue;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));  // checking makes nothing
}

// What the options name on disk is checked before anything starts: an input that is a folder or
// is missing would otherwise play nothing, a data folder that is not one would lose the dialogue.
TEST(Options, FilesTheOptionsNameAreCheckedBeforeTheRun) {
    testing_support::TempDir dir;
    std::ofstream(dir / "in.txt") << "3 tap 1 2\n";
    std::filesystem::create_directories(dir / "folder");
    const std::string file = (dir / "in.txt").string(), folder = (dir / "folder").string();
    struct Case {
        std::string input, content;
        std::string mentions;  // in the message; empty: accepted
    };
    const Case cases[] = {
        {file, folder, ""},
        {"", "", ""},
        {folder, "", "--input " + folder + " is a folder"},
        {(dir / "missing.txt").string(), "",
         "--input " + (dir / "missing.txt").string() + " cannot be read"},
        {"", file, "--content " + file + " is not a folder"},
        {"", (dir / "gone").string(), "--content " + (dir / "gone").string() + " is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input + " | " + c.content);
        AppOptions o;
        o.inputFile = c.input;
        o.contentDir = c.content;
        std::string err;
        EXPECT_EQ(checkOptionPaths(o, err), c.mentions.empty());
        if (c.mentions.empty()) continue;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

// Only a regular file of a sound size is an input file: a device would be read until the memory
// ran out, a named pipe would hold the game before its start.
TEST(InputScript, OnlyARegularFileOfASoundSizeIsRead) {
    testing_support::TempDir dir;
    const std::string script = (dir / "in.txt").string(), pipe = (dir / "pipe").string(),
                      big = (dir / "big.txt").string();
    std::ofstream(script) << "3 tap 1 2\n";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::ofstream(big) << "1 tap 1 2\n";
    std::filesystem::resize_file(big, kMaxScriptBytes + 1);  // sparse: no room taken
    struct Case {
        std::string path;
        const char* mentions;  // empty: read
    };
    const Case cases[] = {
        {script, ""},
        {"/dev/zero", "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {pipe, "is not a regular file"},
        {big, "is larger than an input file may be"},
        {dir.path().string(), "is a folder"},
        {(dir / "missing.txt").string(), "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string problem = inputScriptFileProblem(c.path), err;
        std::optional<std::string> text = readInputScriptFile(c.path, err);
        EXPECT_EQ(problem, err);
        AppOptions o;
        o.inputFile = c.path;
        std::string checked;
        EXPECT_EQ(checkOptionPaths(o, checked), !*c.mentions);
        EXPECT_EQ(checked, err);
        if (!*c.mentions) {
            EXPECT_EQ(text, "3 tap 1 2\n");
            continue;
        }
        EXPECT_FALSE(text);
        EXPECT_EQ(err.rfind("--input " + c.path + " ", 0), 0u) << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

TEST(InputScript, ReadsTouchesTapsAndKeyPressesByFrame) {
    std::string err;
    auto ev = parseInputScript(
        "# drag the joystick\n"
        "5 touch 0 began 40 150\n"
        "6 touch 0 moved 70.5 150\n"
        "\n"
        "3 tap 192 108   # before the drag\n"
        "9 key a\n"
        "12 key back down\n",
        err);
    ASSERT_TRUE(ev) << err;
    ASSERT_EQ(ev->size(), 6u);
    EXPECT_EQ((*ev)[0].type, ScriptedEvent::Type::Tap);
    EXPECT_EQ((*ev)[2].x, 70.5);
    EXPECT_EQ((*ev)[3].key, "a");
    EXPECT_EQ((*ev)[4].frame, 10);  // the press is released on the next frame
    EXPECT_EQ((*ev)[4].keyPhase, KeyPhase::Up);
    EXPECT_EQ((*ev)[5].keyPhase, KeyPhase::Down);
}

TEST(InputScript, ABadLineIsNamed) {
    for (const char* text : {"4 touch 0 wiggle 1 2\n", "x tap 1 2\n", "3 tap 1\n",
                             "2 key a sideways\n", "0 tap 1 2\n", "1 tap 1 2 3\n"}) {
        std::string err;
        EXPECT_FALSE(parseInputScript(text, err)) << text;
        EXPECT_NE(err.find("line 1"), std::string::npos) << err;
    }
}

// A frame near INT_MAX overflowed when a key press put its release on the next frame; frames and
// coordinates no run can reach are refused, naming the line.
TEST(InputScript, FramesAndCoordinatesOutOfRangeAreRefusedWithTheirLine) {
    const std::string top = std::to_string(kMaxScriptFrame);
    struct Case {
        std::string line;
        const char* says;  // "" when the line is sound
    };
    const Case cases[] = {
        {"2147483647 key a", "frame 2147483647 is out of range"},
        {"2147483646 key a", "frame 2147483646 is out of range"},
        {"99999999999999999999 tap 1 2", "frame 99999999999999999999 is out of range"},
        {"-5 tap 1 2", "frame -5 is out of range"},
        {top + " key a", ""},
        {top + " key a up", ""},
        {std::to_string(kMaxScriptFrame + 1LL) + " tap 1 2", "out of range"},
        {"3 tap 1e300 5", "coordinate 1e300 is out of range"},
        {"3 touch 0 began 5 -1e9", "coordinate -1e9 is out of range"},
        {"3 touch 0 began -40 300", ""},  // beside the content, as a wide window has
        {"3 touch 2147483648 began 1 1", "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string err;
        auto events = parseInputScript("# a script\n\n" + c.line + "\n", err);
        EXPECT_EQ(events.has_value(), *c.says == '\0') << err;
        if (!events) {
            EXPECT_NE(err.find("line 3"), std::string::npos) << err;
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
        }
    }
}

// A line of a frame the run never reaches would silently do nothing; a press on the last frame
// is still a press, released after it.
TEST(InputScript, ALineAfterTheLastFrameIsRefusedWithItsLine) {
    std::string err;
    EXPECT_TRUE(parseInputScript("5 tap 1 2\n10 key a\n", err, 10)) << err;
    EXPECT_FALSE(parseInputScript("5 tap 1 2\n# later\n11 key a\n", err, 10));
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    EXPECT_NE(err.find("frame 11"), std::string::npos) << err;
    EXPECT_NE(err.find("--frames 10"), std::string::npos) << err;
}

// The runner asks for each frame's events in turn: they come in the order of the file, frame by
// frame, and a frame without any gets none.
TEST(InputScript, EachFrameGetsItsOwnEventsInTheOrderOfTheFile) {
    std::string text;
    for (int frame = 1; frame <= 3000; frame += 3) {
        text += std::to_string(frame) + " key k" + std::to_string(frame) + " down\n";
        text += std::to_string(frame) + " tap " + std::to_string(frame % 384) + " 5\n";
    }
    text += "2 key late down\n";  // a line out of order joins its frame, after the earlier ones
    std::string err;
    auto events = parseInputScript(text, err);
    ASSERT_TRUE(events) << err;
    for (int frame : {0, 1, 2, 3, 4, 2998, 3000, 3001}) {
        SCOPED_TRACE(frame);
        std::span<const ScriptedEvent> at = eventsAt(*events, frame);
        std::vector<std::string> got;
        for (const ScriptedEvent& e : at) {
            EXPECT_EQ(e.frame, frame);
            got.push_back(e.type == ScriptedEvent::Type::Key ? e.key : "tap");
        }
        std::vector<std::string> want;
        if (frame % 3 == 1 && frame <= 3000) want = {"k" + std::to_string(frame), "tap"};
        if (frame == 2) want = {"late"};
        EXPECT_EQ(got, want);
    }
}
