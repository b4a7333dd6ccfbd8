// The stack of open windows and the scaffold they are drawn with: a window over another, a close
// while the scene is being left, a window left open across a screen change, and the controls.
#include "game/services/windows/window_stack.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/services/in_game_menu.hpp"
#include "game/services/inventory_menu.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/services/windows/potion_window.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/display/factory.hpp"
#include "windows_fixture.hpp"

namespace {

using game::WindowId;
using windows_test::WindowsTest;

class WindowStackTest : public WindowsTest {
  protected:
    void SetUp() override { enterWith(pastTheStart()); }

    platform::DisplayObject* named(const std::string& name) {
        return world_test::findNamed(*w().layers.sceneGroup.lock(), name);
    }
    void tapOn(platform::DisplayObject& obj) {
        const platform::Bounds b = obj.contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    bool potionWindowShown() { return w().layers.potionGroup.lock()->isVisible; }
    void pressMenu() { game::toggleInventory(w(), {.phase = platform::ButtonPhase::Ended}); }
};

// The potion window with a boss drop's window opened over it: whichever closes first, the world
// stays held and the HUD hidden until the other has closed too, and then everything comes back,
// the "Menu" button's use among it.
TEST_F(WindowStackTest, AWindowOverAnotherHoldsTheWorldUntilBothHaveClosedInEitherOrder) {
    for (bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst ? "the top one first" : "the bottom one first");
        game::openPotionCrafter(w());
        game::newAbilityWindow(w(), "run");
        ASSERT_NE(named("abilityWindow"), nullptr);
        EXPECT_TRUE(game::windowOnTop(w(), WindowId::abilityAnnouncement));
        EXPECT_FALSE(w().hud.inventoryButton.lock()->isEnabled());

        if (topFirst) {
            tapOn(*named("abilityClose"));
            EXPECT_EQ(named("abilityWindow"), nullptr);
            EXPECT_TRUE(potionWindowShown());
            EXPECT_TRUE(game::windowOnTop(w(), WindowId::potions));
        } else {
            game::closeCampfireWindow(w());
            EXPECT_FALSE(potionWindowShown());
            EXPECT_NE(named("abilityWindow"), nullptr);
        }
        EXPECT_TRUE(app().gameIsPaused);
        EXPECT_TRUE(physicsPaused());
        expectHud(false);

        if (topFirst) {
            game::closeCampfireWindow(w());
        } else {
            tapOn(*named("abilityClose"));
        }
        EXPECT_TRUE(w().windows.empty());
        expectLiveWorld();
    }
}

// Quitting with the menu open, and the menu closed during the fade: the visit that is going is
// not resumed, and the next one starts running with its buttons alive.
TEST_F(WindowStackTest, AWindowClosedWhileTheSceneIsLeftResumesNothingAndTheNextVisitRuns) {
    pressMenu();
    ASSERT_TRUE(game::windowOpen(w(), WindowId::menu));
    game::exitGame(w());
    h.step();
    pressMenu();  // closes it as the world goes
    EXPECT_FALSE(game::windowOpen(w(), WindowId::menu));
    EXPECT_FALSE(game::menu::shownPage(w()));
    EXPECT_TRUE(physicsPaused());  // the going visit was not given back
    h.advanceMs(400);
    EXPECT_EQ(game::currentWorld(ctx()), nullptr);

    enterWorld();
    h.advanceMs(500);
    EXPECT_TRUE(w().windows.empty());
    expectLiveWorld();
}

// A screen change with the potion window still open (an exit taken under it, a reload): the
// window goes with its visit, and the next visit is neither paused nor deaf to the keys.
TEST_F(WindowStackTest, AWindowLeftOpenWhenTheScreenChangesLeavesTheNextVisitRunning) {
    game::openPotionCrafter(w());
    ASSERT_TRUE(app().gameIsPaused);
    game::reloadCurrentStage(w());
    h.advanceMs(1500);
    ASSERT_NE(game::currentWorld(ctx()), nullptr);
    h.advanceMs(500);
    EXPECT_TRUE(w().windows.empty());
    EXPECT_FALSE(potionWindowShown());
    expectLiveWorld();
}

// ---- The scaffold, on a window of the test's own drawn under the merchant's row.

int pressesEnded = 0, pressesBegan = 0;
void countEnded(game::World&) {
    ++pressesEnded;
}
void countBegan(game::World&) {
    ++pressesBegan;
}
void buildFirstPage(game::World&, platform::Group& page) {
    game::addText(page, {.text = "first"})->debugName = "pageText";
}
void buildSecondPage(game::World&, platform::Group& page) {
    game::addText(page, {.text = "second"})->debugName = "pageText";
}

struct TestWindow {
    std::shared_ptr<platform::Group> group;
    game::Tabs tabs;
    game::Pages pages;
    std::shared_ptr<platform::Button> press;
};
TestWindow* openTestWindow = nullptr;
void selectTestTab(game::World& w, int index) {
    game::selectTab(openTestWindow->tabs, index);
    game::showPage(w, openTestWindow->pages, index);
}

// Tabs choose the page on view, each page drawn afresh; the press acts on its release only;
// nothing of the window acts while another window lies over it; its close image gives the world
// back.
TEST_F(WindowStackTest, TheScaffoldsTabsPagesPressAndCloseActOnlyForTheWindowOnTop) {
    TestWindow win;
    openTestWindow = &win;
    win.group = platform::newGroup(*w().layers.uiGroup.lock());
    win.group->isVisible = false;
    game::addPanel(*win.group, {.image = "Background/360by200.png",
                                .at = {w().centerX, w().centerY, 360, 200}});
    auto close = game::addCloseImage(w(), *win.group, WindowId::merchant, {356, 40, 50, 28});
    const game::TabDef defs[] = {{"One", {356, 90, 50, 28}}, {"Two", {356, 130, 50, 28}}};
    win.tabs = game::addTabs(w(), *win.group, WindowId::merchant, defs, {}, selectTestTab);
    win.pages = game::makePages(*win.group, {buildFirstPage, buildSecondPage});
    win.press = game::addPressButton(w(), *win.group, WindowId::merchant,
                                     {.at = {w().centerX, 160, 60, 30}, .label = "Go"}, countBegan,
                                     countEnded);
    game::rebuildPages(w(), win.pages);
    game::selectTab(win.tabs, 0);

    ASSERT_TRUE(game::openWindow(w(), WindowId::merchant, win.group.get()));
    EXPECT_FALSE(game::openWindow(w(), WindowId::merchant, win.group.get()));  // open already
    EXPECT_TRUE(win.group->isVisible);
    EXPECT_TRUE(app().gameIsPaused);
    expectHud(false);
    EXPECT_TRUE(game::pageGroup(win.pages, 0)->isVisible);
    EXPECT_FALSE(game::pageGroup(win.pages, 1)->isVisible);
    EXPECT_FLOAT_EQ(win.tabs.tabs[0].normal.lock()->fill.r, 0.5f);
    EXPECT_FLOAT_EQ(win.tabs.tabs[1].normal.lock()->fill.r, 1.0f);

    h.advanceMs(100);  // past the pop-in
    const auto firstSecondPage = game::pageGroup(win.pages, 1);
    tapOn(*win.tabs.tabs[1].normal.lock());
    EXPECT_EQ(win.tabs.current, 1);
    EXPECT_FALSE(game::pageGroup(win.pages, 0)->isVisible);
    ASSERT_NE(game::pageGroup(win.pages, 1), nullptr);
    EXPECT_TRUE(game::pageGroup(win.pages, 1)->isVisible);
    EXPECT_NE(game::pageGroup(win.pages, 1), firstSecondPage);  // drawn afresh
    EXPECT_TRUE(firstSecondPage->isRemoved());
    EXPECT_FLOAT_EQ(win.tabs.tabs[1].normal.lock()->fill.r, 0.5f);

    pressesBegan = pressesEnded = 0;
    const platform::Bounds b = win.press->contentBounds();
    const double px = (b.xMin + b.xMax) / 2, py = (b.yMin + b.yMax) / 2;
    h.touch(0, platform::TouchPhase::Began, px, py);
    h.touch(0, platform::TouchPhase::Moved, px + 80, py);  // slides off: cancelled
    h.touch(0, platform::TouchPhase::Ended, px + 80, py);
    EXPECT_EQ(pressesBegan, 1);
    EXPECT_EQ(pressesEnded, 0);
    h.tap(px, py);
    EXPECT_EQ(pressesEnded, 1);

    // Another window over it: its tabs, press and close do nothing.
    ASSERT_TRUE(game::openWindow(w(), WindowId::menu));
    tapOn(*win.tabs.tabs[0].normal.lock());
    h.tap(px, py);
    tapOn(*close);
    EXPECT_EQ(win.tabs.current, 1);
    EXPECT_EQ(pressesEnded, 1);
    EXPECT_TRUE(game::windowOpen(w(), WindowId::merchant));
    game::closeWindow(w(), WindowId::menu);
    EXPECT_TRUE(app().gameIsPaused);  // the window beneath still holds the world

    tapOn(*close);
    EXPECT_FALSE(game::windowOpen(w(), WindowId::merchant));
    EXPECT_FALSE(win.group->isVisible);
    expectLiveWorld();
    openTestWindow = nullptr;
}

}  // namespace
