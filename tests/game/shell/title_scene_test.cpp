// The title screen: the save slots with their highlight, starting a slot, and the reset of a
// slot with its double confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "game/shell/app_state.hpp"
#include "game/shell/save_load.hpp"
#include "platform/display/text.hpp"
#include "title_fixture.hpp"

namespace {

using title_test::allNamed;
using title_test::TitleTest;

// Drives the title screen through the fixture's engine, taps and recorded audio calls, and checks
// what a player would see, hear or lose. Each test opens the title, advances the clock by stepping
// frames and then looks objects up by name. What outlives a title is the app state, with its
// highlighted slot and unsaved records, and the save files. So a test that needs either in place
// sets it up before the title is opened.
class TitleScreen : public TitleTest {
  protected:
    // The smallest scale each slot button shows over the next `ms`.
    std::map<int, double> smallestSlotScales(double ms) {
        // 9 lies above the scales expected here, so the first frame replaces it. A button that is
        // never found keeps 9 and fails both the "equals 1" and the "below 0.99" checks.
        std::map<int, double> least{{1, 9}, {2, 9}, {3, 9}};
        const double until = h.engine().now() + ms;
        // Time moves in whole frames, so the loop can overshoot `until` by part of a frame. The
        // 560 ms window below leaves 40 ms of room for that before the bounce.
        while (h.engine().now() < until) {
            h.step();
            for (auto& [slot, scale] : least) {
                auto b = obj("slotButton" + std::to_string(slot));
                if (b) scale = std::min({scale, b->xScale, b->yScale});
            }
        }
        return least;
    }
    // Red stands for the whole tint. The button must exist, as the result of the lookup is used
    // unchecked.
    float tintOf(int slot) { return obj("slotButton" + std::to_string(slot))->fill.r; }

    void writeSaves() {
        for (int slot : {1, 2, 3}) h.app().storage().write(game::saveFileName(slot), "{}");
    }
    bool saveExists(int slot) { return h.readDataFile(game::saveFileName(slot)).has_value(); }
};

TEST_F(TitleScreen, FirstVisitBouncesEverySlotAndAReturnFromSlot2BouncesOnlySlot2) {
    openTitle();
    // The bounce waits 600 ms after the title is made.
    for (auto [slot, scale] : smallestSlotScales(560)) EXPECT_DOUBLE_EQ(scale, 1) << slot;
    // Carries on where the last window ended, so it spans about 560 to 1760 ms and takes in the
    // start of the bounce.
    for (auto [slot, scale] : smallestSlotScales(1200)) {
        EXPECT_LT(scale, 0.99) << "slot " << slot << " should bounce";
        EXPECT_GE(scale, 0.95 - 1e-9) << slot;
        EXPECT_FLOAT_EQ(tintOf(slot), 1) << slot;
    }

    tapOn("slotButton2");
    h.advanceMs(400);
    ASSERT_EQ(world.visits, 1);
    EXPECT_EQ(app().modeToHighlight, 2);

    openTitle();
    // One window covers both the 600 ms wait and the bounce, so a slot that moves at any time in
    // it is caught.
    auto scales = smallestSlotScales(1800);
    EXPECT_LT(scales[2], 0.99);
    EXPECT_FLOAT_EQ(tintOf(2), 1);
    for (int other : {1, 3}) {
        EXPECT_DOUBLE_EQ(scales[other], 1) << "slot " << other << " should stand still";
        EXPECT_FLOAT_EQ(tintOf(other), 0.7f) << other;
    }
}

TEST_F(TitleScreen, ASlotTapStopsTheMusicPlaysGameStartAndFadesIntoTheWorldWithThatSlot) {
    openTitle();
    h.advanceMs(1200);
    auto music = h.audio().callsOf("play");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front().path, "Audio/beautiful-earth.mp3");
    EXPECT_EQ(music.front().channel, 1);
    EXPECT_FALSE(allNamed(h.stage().root(), "rainDrop").empty()) << "it rains on the title";
    // Clears the title's own calls, so that index 0 below is the first call the tap makes.
    h.audio().clearCalls();

    tapOn("slotButton3");
    auto calls = h.audio().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "stop");
    EXPECT_EQ(calls[0].channel, 1);
    EXPECT_EQ(played("gameStart"), 1);
    EXPECT_EQ(h.engine().scenes().currentName(), "opening") << "the fade has only begun";

    tapOn("slotButton1");  // a second tap during the fade changes nothing
    EXPECT_EQ(played("gameStart"), 1);

    h.advanceMs(400);
    EXPECT_EQ(world.visits, 1);
    EXPECT_EQ(world.mode, 3);
    // The new scene can only appear on a frame, hence one frame of tolerance around the 300 ms
    // fade.
    EXPECT_NEAR(world.shownAt - world.askedAt, 300, platform::Engine::kFrameMs + 1e-6);
    EXPECT_EQ(h.engine().scenes().currentName(), "map");
    EXPECT_EQ(h.engine().scenes().find("opening"), nullptr);
    EXPECT_EQ(app().modeToHighlight, 3);

    // Nothing of the title is left, and its rain has stopped with it.
    h.advanceMs(1500);
    // The wait matters: a rain timer still running would have had 1500 ms to add new drops.
    EXPECT_TRUE(allNamed(h.stage().root(), "rainDrop").empty());
    EXPECT_EQ(obj("slotButton3"), nullptr);
}

TEST_F(TitleScreen, OnlyTheSecondRedYesRemovesTheSlotsSaveFile) {
    writeSaves();
    // Slots 2 and 3 have progress that a failed save left in memory only.
    for (int slot : {2, 3}) app().unsavedRecords[slot] = game::makeDefaultGameData();
    openTitle();

    tapOn("resetButton2");
    auto heading = as<platform::Text>("resetHeading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Reset All Progress");
    EXPECT_FALSE(shown("resetYesRed"));
    tapOn("resetNo");
    EXPECT_EQ(obj("resetDialog"), nullptr);
    EXPECT_TRUE(saveExists(2));

    tapOn("resetButton2");
    tapOn("resetYes");
    // Looked up again, so the check holds whether the dialog rewrites its heading or builds a new
    // one.
    heading = as<platform::Text>("resetHeading");
    EXPECT_EQ(heading->text(), "Are You Sure?");
    EXPECT_DOUBLE_EQ(heading->fontSize(), 18);
    EXPECT_FALSE(shown("resetYes"));
    EXPECT_TRUE(shown("resetYesRed"));
    EXPECT_DOUBLE_EQ(obj("resetNo")->y, obj("resetYesRed")->y) << "No moves beside the red Yes";
    EXPECT_TRUE(saveExists(2));
    EXPECT_EQ(played("lightningBomb"), 0);

    EXPECT_EQ(app().unsavedRecords.count(2), 1u);

    tapOn("resetYesRed");
    EXPECT_FALSE(saveExists(2));
    EXPECT_TRUE(saveExists(1));
    EXPECT_TRUE(saveExists(3));
    // The reset leaves nothing of the slot to come back from, on disk or in memory.
    EXPECT_EQ(app().unsavedRecords.count(2), 0u);
    EXPECT_EQ(app().unsavedRecords.count(3), 1u);
    EXPECT_EQ(obj("resetDialog"), nullptr);
    EXPECT_EQ(played("lightningBomb"), 1);

    // The lightning: white for 200 ms, dark for 100, white for 200, then dark.
    auto bg = obj("titleBackground");
    // Counts the flash from one frame before now, the frame in which the tap took effect.
    const double flashAt = h.engine().now() - platform::Engine::kFrameMs;
    // Each sample sits well inside its phase, so a frame more or less does not matter: 100 in
    // 0-200, 250 in 200-300, 400 in 300-500, and 600 after the end. They must ascend, as the clock
    // only runs forward.
    std::array<std::pair<double, double>, 4> expected{{{100, 1}, {250, 0}, {400, 1}, {600, 0}}};
    for (auto [at, brightness] : expected) {
        while (h.engine().now() < flashAt + at) h.step();
        EXPECT_DOUBLE_EQ(bg->brightness, brightness) << "at " << at << " ms";
    }
    EXPECT_EQ(app().modeToHighlight, 0) << "a reset leaves the highlight alone";
}

TEST_F(TitleScreen, AnotherResetButtonReplacesTheOpenDialogWithOneForItsSlot) {
    writeSaves();
    openTitle();
    tapOn("resetButton1");
    tapOn("resetButton3");
    EXPECT_EQ(allNamed(h.stage().root(), "resetDialog").size(), 1u);
    // y grows downwards, so a heading below slot 2's button belongs to slot 3.
    EXPECT_GT(obj("resetHeading")->y, obj("resetButton2")->y) << "the dialog stands at slot 3";

    tapOn("resetYes");
    tapOn("resetYesRed");
    // The confirmation must act on the slot of the second dialog; slot 1, asked about first, keeps
    // its file.
    EXPECT_FALSE(saveExists(3));
    EXPECT_TRUE(saveExists(1));
    EXPECT_TRUE(saveExists(2));
}

}  // namespace
