// The campfire's potion window: its texts, the herb picker, the heartbeat, and the press that
// turns a vial and herbs into a potion and saves it.
#include "game/services/windows/potion_window.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/records/hero.hpp"
#include "game/visit/scene_exits.hpp"
#include "windows_fixture.hpp"

namespace {

using windows_test::WindowsTest;

class PotionWindowTest : public WindowsTest {
  protected:
    game::PotionWindow& win() { return *w().campfire.potionWindow.lock(); }
    platform::Button& craft() { return *win().craftButton.lock(); }
    std::string text(const game::Cell& cell) { return cell.text.lock()->text(); }
    std::string herbIcon() { return win().herb.icon.lock()->path(); }
    bool looksReady() { return craft().children().front()->fill.r == 1.0f; }

    void open() {
        game::openPotionCrafter(w());
        h.advanceMs(100);  // past the pop-in
    }
    void press() {
        craft().sendPhase(platform::ButtonPhase::Began);
        craft().sendPhase(platform::ButtonPhase::Ended);
    }
    // A real touch on the Craft button, ending at (dx, 0) from where it began.
    void touchCraft(double dx) {
        const platform::Bounds b = craft().contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        h.touch(0, platform::TouchPhase::Began, x, y);
        h.touch(0, platform::TouchPhase::Moved, x + dx, y);
        h.touch(0, platform::TouchPhase::Ended, x + dx, y);
    }
    void tapOn(const platform::DisplayObject& obj, double dy = 0) {
        const platform::Bounds b = obj.contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2 + dy);
    }
    void pick(const std::string& herb) {
        tapOn(*win().herb.frame.lock());
        auto picker = win().picker.lock();
        ASSERT_NE(picker, nullptr);
        const int k = herb == "flower" ? 0 : herb == "leaf" ? 1 : 2;
        // The picker's cells, top down: frame, icon and count each.
        std::vector<platform::DisplayObject*> frames;
        for (const auto& child : picker->children()) {
            if (child->debugName == "cellFrame") frames.push_back(child.get());
        }
        ASSERT_EQ(frames.size(), 3u);
        tapOn(*frames[k]);
        EXPECT_EQ(win().picker.lock(), nullptr);
        EXPECT_EQ(win().chosenHerb, herb);
    }
    int potionButtonCount() { return std::stoi(w().hud.potionButton.lock()->getLabel()); }
};

// A new game (2 potions of 3, 3 vials, 3 flowers) makes exactly one potion, spending one vial
// and two flowers, and saves it at once; the second press finds the belt full: "Max", grey,
// nothing spent. The next visit has what was saved.
TEST_F(PotionWindowTest, ACraftSpendsExactlyItsHerbsAndVialAndSavesThePotionWithThem) {
    enterWith(pastTheStart());
    open();
    EXPECT_EQ(text(win().herb), "flower\n2/3");  // the first opening, with the key as it is
    EXPECT_EQ(text(win().vial), "Vial\n1/3");
    EXPECT_EQ(text(win().potion), "Potion\n2");
    EXPECT_TRUE(looksReady());

    const int heals = played("heal");
    press();
    EXPECT_EQ(played("heal") - heals, 1);
    EXPECT_EQ(hero().potionCapacity, 3);
    EXPECT_EQ(w().gameData.itemCount("vial"), 2);
    EXPECT_EQ(w().gameData.itemCount("flower"), 1);
    EXPECT_EQ(w().gameData.itemCount("leaf"), 4);
    EXPECT_EQ(craft().getLabel(), "Craft");
    EXPECT_TRUE(looksReady());  // the press does not judge the look again
    EXPECT_EQ(text(win().potion), "Potion\n3");
    EXPECT_EQ(potionButtonCount(), 3);
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["inventory"]["vial"], 2);
    EXPECT_EQ((*saved)["inventory"]["flower"], 1);
    EXPECT_EQ((*saved)["extra"]["potionCapacity"], 3);

    const int bleeps = played("bleep");
    press();
    EXPECT_EQ(played("bleep") - bleeps, 1);
    EXPECT_EQ(craft().getLabel(), "Max");
    EXPECT_FALSE(looksReady());
    EXPECT_EQ(hero().potionCapacity, 3);
    EXPECT_EQ(w().gameData.itemCount("vial"), 2);

    game::closeCampfireWindow(w());
    game::reloadCurrentStage(w());
    h.advanceMs(2000);
    EXPECT_EQ(hero().potionCapacity, 3);
    EXPECT_EQ(w().gameData.itemCount("vial"), 2);
    EXPECT_EQ(w().gameData.itemCount("flower"), 1);
}

// With a belt of four: a potion from flowers, then a "bleep" with one flower left, then chili
// (one a potion) makes the fourth. Leaf needs three, chili one.
TEST_F(PotionWindowTest, TheHerbPickedDecidesTheNeedAndAShortHerbOnlyBleeps) {
    enterWith(pastTheStart({{"extra", "potionMaxCapacity", 4}}));
    open();
    press();
    EXPECT_EQ(hero().potionCapacity, 3);
    EXPECT_EQ(w().gameData.itemCount("flower"), 1);

    const int bleeps = played("bleep");
    press();
    EXPECT_EQ(played("bleep") - bleeps, 1);
    EXPECT_EQ(craft().getLabel(), "Craft");
    EXPECT_FALSE(looksReady());
    EXPECT_EQ(w().gameData.itemCount("vial"), 2);
    EXPECT_EQ(w().gameData.itemCount("flower"), 1);

    pick("leaf");
    EXPECT_EQ(text(win().herb), "leaf\n3/4");
    EXPECT_EQ(herbIcon(), "Background/mapItems/leaf.png");
    EXPECT_TRUE(looksReady());
    pick("chili");
    EXPECT_EQ(text(win().herb), "chili\n1/2");
    EXPECT_EQ(herbIcon(), "Background/mapItems/chili.png");
    press();
    EXPECT_EQ(hero().potionCapacity, 4);
    EXPECT_EQ(w().gameData.itemCount("chili"), 1);
    EXPECT_EQ(w().gameData.itemCount("vial"), 1);
    EXPECT_EQ((*savedRecord())["extra"]["potionCapacity"], 4);
}

// A touch that slides off the Craft button makes nothing; only a release over it crafts.
TEST_F(PotionWindowTest, OnlyAReleaseOverTheButtonCraftsNotATouchThatSlidOff) {
    enterWith(pastTheStart());
    open();
    const int beeps = played("beep");
    touchCraft(100);
    EXPECT_EQ(played("beep") - beeps, 1);  // its "began" was heard
    EXPECT_EQ(hero().potionCapacity, 2);
    EXPECT_EQ(w().gameData.itemCount("vial"), 3);
    touchCraft(0);
    EXPECT_EQ(hero().potionCapacity, 3);
}

// Without a vial entry (all sold): 0 vials shown, grey, and a press spends nothing.
TEST_F(PotionWindowTest, WithoutAVialTheWindowShowsNoneAndSpendsNothing) {
    game::GameData r = pastTheStart();
    r.inventory().erase("vial");
    enterWith(r);
    open();
    EXPECT_EQ(text(win().vial), "Vial\n1/0");
    EXPECT_FALSE(looksReady());
    press();
    EXPECT_EQ(hero().potionCapacity, 2);
    EXPECT_EQ(w().gameData.itemCount("flower"), 3);
    EXPECT_FALSE(w().gameData.inventory().contains("vial"));
}

// The picker lists the three herbs with their counts; a tap on its backdrop beside the cells only
// closes it.
TEST_F(PotionWindowTest, ThePickerShowsEachHerbsCountAndItsBackdropOnlyClosesIt) {
    enterWith(pastTheStart());
    open();
    tapOn(*win().herb.frame.lock());
    auto picker = win().picker.lock();
    ASSERT_NE(picker, nullptr);
    std::vector<std::string> counts;
    platform::DisplayObject* backdrop = nullptr;
    for (const auto& child : picker->children()) {
        if (child->debugName == "cellText") {
            counts.push_back(static_cast<platform::Text&>(*child).text());
        }
        if (!backdrop) backdrop = child.get();
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "4", "2"}));
    ASSERT_NE(backdrop, nullptr);
    const platform::Bounds b = backdrop->contentBounds();
    h.tap(b.xMin + 2, b.yMax - 2);  // a corner no cell covers
    EXPECT_EQ(win().picker.lock(), nullptr);
    EXPECT_EQ(win().chosenHerb, "flower");
}

// The herb slot pulses while the window is open, also with the world paused; the close stops it
// and sets the slot back to its size, and the next opening starts it again.
TEST_F(PotionWindowTest, TheHerbSlotPulsesWhileOpenAndTheCloseStopsIt) {
    enterWith(pastTheStart());
    auto slot = win().herb.frame.lock();
    open();
    h.advanceMs(300);
    EXPECT_GT(slot->xScale, 1.0);
    h.advanceMs(500);
    EXPECT_LT(slot->xScale, 1.1);
    EXPECT_TRUE(platform::transitions().isActive(win().pulse));
    game::closeCampfireWindow(w());
    EXPECT_EQ(h.log().count("heart beat stopped"), 1);
    EXPECT_DOUBLE_EQ(slot->xScale, 1);
    EXPECT_FALSE(platform::transitions().isActive(win().pulse));
    EXPECT_FALSE(app().gameIsPaused);
    game::stopHeartbeat(w());  // nothing runs: nothing said
    EXPECT_EQ(h.log().count("heart beat stopped"), 1);
    open();
    EXPECT_TRUE(platform::transitions().isActive(win().pulse));
}

}  // namespace
