#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
