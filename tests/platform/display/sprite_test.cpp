#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "support/log_capture.hpp"

using namespace platform;

namespace {
struct SpriteTest : ::testing::Test {
    Engine engine;
    std::shared_ptr<Sprite> sprite;
    void SetUp() override {
        auto sheet = newImageSheet("Characters/test.png", {10, 10, 20, 0, 0, 5});
        sprite = newSprite(engine.stage().root(), sheet,
                           {{.name = "walk", .start = 3, .count = 4, .time = 400},
                            {.name = "once", .start = 10, .count = 2, .time = 200, .loopCount = 1},
                            {.name = "list", .frames = {9, 7, 7, 1}, .time = 400, .loopCount = 2},
                            {.name = "still", .start = 5}});
    }
    // Frames until `ms` have passed since play.
    void playFor(double ms) { engine.advanceMs(ms); }
};
}  // namespace

TEST_F(SpriteTest, LoopingSequenceShowsTheFrameForTheTime) {
    sprite->setSequence("walk");
    sprite->play();
    EXPECT_EQ(sprite->sheetFrame(), 3);
    playFor(250);  // 100 ms a frame: third frame of the run
    EXPECT_EQ(sprite->frame(), 3);
    EXPECT_EQ(sprite->sheetFrame(), 5);
    playFor(200);  // wraps
    EXPECT_EQ(sprite->frame(), 1);
    EXPECT_TRUE(sprite->isPlaying());
}

TEST_F(SpriteTest, OnceSequenceRestsOnItsLastFrameAndReportsTheEnd) {
    int ended = 0;
    sprite->addSpriteListener([&](const std::string& p) { ended += p == "ended"; });
    sprite->setSequence("once");
    sprite->play();
    playFor(500);
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->sheetFrame(), 11);
    EXPECT_EQ(ended, 1);
}

TEST_F(SpriteTest, FrameListsPlayInTheirOwnOrderForTheirLoopCount) {
    sprite->setSequence("list");
    sprite->play();
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        if (seen.empty() || seen.back() != sprite->sheetFrame())
            seen.push_back(sprite->sheetFrame());
        engine.step();
    }
    EXPECT_EQ(seen, (std::vector<int>{9, 7, 1, 9, 7, 1}));
    EXPECT_FALSE(sprite->isPlaying());
}

TEST_F(SpriteTest, TimeScaleSlowsAnimation) {
    sprite->setSequence("walk");
    sprite->timeScale = 0.05;
    sprite->play();
    playFor(1000);  // 50 ms of sprite time
    EXPECT_EQ(sprite->frame(), 1);
    sprite->timeScale = 1;
    playFor(100);
    EXPECT_EQ(sprite->frame(), 2);
}

TEST_F(SpriteTest, MissingNameKeepsTheCurrentSequenceAndLogsOncePerSheetAndName) {
    testing_support::LogCapture logs;
    sprite->setSequence("walk");
    sprite->play();
    sprite->setSequence("nope");
    sprite->setSequence("nope");
    EXPECT_EQ(sprite->sequence(), "walk");
    EXPECT_TRUE(sprite->isPlaying());
    EXPECT_EQ(logs.count("nope"), 1);
    EXPECT_DOUBLE_EQ(sprite->sequenceTime("once"), 200);
    EXPECT_DOUBLE_EQ(sprite->sequenceTime("nope"), 0);
}

TEST_F(SpriteTest, FramesAreNumberedRowByRowFromTheColumns) {
    const ImageSheet& sh = sprite->sheet();
    FrameRect f7 = sh.frameRect(7);  // 5 columns: row 2, column 2
    EXPECT_EQ(f7.x, 10);
    EXPECT_EQ(f7.y, 10);
    sprite->setSequence("still");
    sprite->play();
    playFor(300);
    EXPECT_EQ(sprite->sheetFrame(), 5);
}

// Sprite playback keeps "held by all" apart from "paused on its own", as timers and transitions
// do: lifting the hold restarts only what the hold stopped.
TEST_F(SpriteTest, ResumeAllSpritesLeavesASpritePausedOnItsOwnOnItsFrame) {
    auto sheet = newImageSheet("Characters/test.png", {10, 10, 20, 0, 0, 5});
    auto frozen = newSprite(engine.stage().root(), sheet,
                            {{.name = "walk", .start = 3, .count = 4, .time = 400}});
    sprite->setSequence("walk");
    sprite->play();
    frozen->play();
    playFor(150);  // both on their second frame
    frozen->pause();
    engine.pauseAllSprites();
    playFor(300);
    EXPECT_EQ(sprite->frame(), 2) << "held";
    engine.resumeAllSprites();
    playFor(100);
    EXPECT_EQ(sprite->frame(), 3);
    EXPECT_EQ(frozen->frame(), 2);
    EXPECT_FALSE(frozen->isPlaying());
    // An own play lifts a hold early; a sprite made during the hold is not held.
    engine.pauseAllSprites();
    sprite->play();
    auto fresh = newSprite(engine.stage().root(), sheet,
                           {{.name = "walk", .start = 3, .count = 4, .time = 400}});
    fresh->play();
    playFor(100);
    EXPECT_EQ(sprite->frame(), 4);
    EXPECT_EQ(fresh->frame(), 2);
    engine.resumeAllSprites();
}

// A sheet that defines a sequence name twice plays the first definition, and says so once for
// the sheet and name however many sprites use it.
TEST_F(SpriteTest, ADuplicateSequenceNameKeepsTheFirstDefinitionAndIsLoggedOnce) {
    testing_support::LogCapture logs;
    auto sheet = newImageSheet("Characters/twice.png", {10, 10, 20, 0, 0, 5});
    const std::vector<SequenceData> sequences{
        {.name = "walk", .start = 1, .count = 2, .time = 200},
        {.name = "idle", .start = 7},
        {.name = "walk", .start = 11, .count = 4, .time = 800},
    };
    auto first = newSprite(engine.stage().root(), sheet, sequences);
    auto second = newSprite(engine.stage().root(), sheet, sequences);
    for (auto* s : {first.get(), second.get()}) {
        s->setSequence("idle");
        s->setSequence("walk");
        EXPECT_EQ(s->sheetFrame(), 1);
        EXPECT_EQ(s->numFrames(), 2);
        EXPECT_DOUBLE_EQ(s->sequenceTime("walk"), 200);
    }
    EXPECT_EQ(logs.count("\"walk\" is defined more than once"), 1);
    EXPECT_EQ(logs.lines().size(), 1u);
}
