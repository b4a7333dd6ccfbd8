// The in-game menu's window: built hidden with the visit, opened on the stack of open windows on
// its Status or Map page, its tabs, what it remembers for the whole run, and the world and the
// HUD it gives back.
#include <gtest/gtest.h>

#include "game/records/hud_button.hpp"
#include "game/services/windows/potion_window.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/scene_exits.hpp"
#include "menu_fixture.hpp"

namespace {

using game::MenuPage;
using menu_test::MenuTest;

// Whether the tab of that label shows its highlight (the second image, tinted) and no other.
bool highlighted(const game::Tabs& tabs, int index) {
    bool only = true;
    for (int i = 0; i < static_cast<int>(tabs.tabs.size()); ++i) {
        auto selected = tabs.tabs[static_cast<std::size_t>(i)].selected.lock();
        auto normal = tabs.tabs[static_cast<std::size_t>(i)].normal.lock();
        if (!selected || !normal) return false;
        const bool on = selected->isVisible && !normal->isVisible;
        if (on != (i == index)) only = false;
    }
    return only;
}

// The window waits hidden from the visit's start, no tab highlighted, every page built; the
// "Menu" button opens it on the Status page and the mini-map on the Map page, whatever page was
// on view when it last closed, each with its own tab highlighted and no other page on view.
TEST_F(MenuTest, TheMenuOpensOnStatusFromTheButtonAndOnMapFromTheMiniMapWhateverWasLastShown) {
    game::InGameMenu* menu = game::menu::visitMenu(w());
    ASSERT_NE(menu, nullptr);
    auto window = menu->window.lock();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible);
    EXPECT_EQ(window->parent(), w().layer(&game::Layers::ui2Group));
    EXPECT_EQ(menu->tabs.current, -1);
    for (int p = 0; p < 5; ++p) EXPECT_NE(page(static_cast<MenuPage>(p)), nullptr) << p;

    struct Case {
        MenuPage lastShown;
        bool fromMiniMap;
        MenuPage opensOn;
    };
    const Case cases[] = {
        {MenuPage::quit, false, MenuPage::status},
        {MenuPage::items, true, MenuPage::map},
        {MenuPage::map, false, MenuPage::status},
        {MenuPage::abilities, true, MenuPage::map},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lastShown));
        openMenu();
        game::menu::selectPage(w(), c.lastShown);
        pressMenu();
        ASSERT_FALSE(shown());
        EXPECT_EQ(memory().currentPage, c.lastShown) << "the page on view is remembered";
        const int beeps = played("beep");
        if (c.fromMiniMap) {
            openFromMiniMap();
        } else {
            openMenu();
        }
        EXPECT_EQ(shown(), c.opensOn);
        EXPECT_EQ(played("beep") - beeps, 1);  // the toggle's own, none for the tab
        EXPECT_TRUE(highlighted(menu->tabs, static_cast<int>(c.opensOn)));
        for (int p = 0; p < 5; ++p) {
            auto g = page(static_cast<MenuPage>(p));
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->isVisible, p == static_cast<int>(c.opensOn)) << p;
        }
        EXPECT_TRUE(window->isVisible);
        EXPECT_EQ(window->parent()->children().back(), window) << "in front of the top layer";
        pressMenu();
        EXPECT_FALSE(window->isVisible);
        EXPECT_FALSE(w().hud.mapTap);
    }
}

// A tab shows its page drawn afresh from the record, "beep", the others hidden; its own tab
// again draws it once more. While the scene is being left the tabs do nothing.
TEST_F(MenuTest, ATabDrawsItsPageAfreshAndActsOnlyWhileTheMenuIsOnTopAndTheSceneStays) {
    openMenu();
    const std::string names[] = {"Status", "Items", "Abilities", "Map", "Quit"};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(names[p]);
        const auto before = page(static_cast<MenuPage>(p));
        const int beeps = played("beep");
        tapTab(names[p].c_str());
        EXPECT_EQ(played("beep") - beeps, 1);
        EXPECT_EQ(shown(), static_cast<MenuPage>(p));
        EXPECT_NE(page(static_cast<MenuPage>(p)), before) << "drawn afresh";
        EXPECT_TRUE(highlighted(game::menu::visitMenu(w())->tabs, p));
        for (int q = 0; q < 5; ++q) {
            EXPECT_EQ(page(static_cast<MenuPage>(q))->isVisible, q == p) << q;
        }
    }
    // The inventory changed under the open menu shows at the next tap of its tab, not before.
    tapTab("Items");
    w().gameData.set("inventory", "ruby", 4);
    auto cells = [this] {
        int n = 0;
        for (auto* obj : allNamed("menuItemCell")) n += obj->debugName.ends_with("Missing") ? 0 : 1;
        return n;
    };
    EXPECT_EQ(cells(), 5);
    tapTab("Items");
    EXPECT_EQ(cells(), 6);

    app().leavingStage = true;
    tapTab("Status");
    EXPECT_EQ(shown(), MenuPage::items);
    app().leavingStage = false;
}

// Whose values the Status page shows, the page last on view and the Items grid's shape hold
// for the whole run: over a screen change and into another slot's visit.
TEST_F(MenuTest, WhatTheMenuRemembersOutlastsTheVisitAndTheSlot) {
    openMenu();
    tapOn("menuStatusRobot");
    EXPECT_EQ(memory().statusCharacter, game::StatusCharacter::robot);
    EXPECT_EQ(memory().itemColumns, 8);
    pressMenu();

    game::reloadCurrentStage(w());
    h.advanceMs(2000);
    openMenu();
    EXPECT_FALSE(get("menuStatusDefense").isVisible) << "still the robot's view";
    EXPECT_EQ(textOf("menuStatusName"), "0ru1");
    pressMenu();

    game::exitGame(w());
    h.advanceMs(500);
    writeSave(2, pastTheStart());
    enterWorld(2);
    h.advanceMs(500);
    openMenu();
    EXPECT_EQ(textOf("menuStatusName"), "0ru1");
    EXPECT_EQ(memory().itemColumns, 8);
}

// Beside a townsperson the menu opens over his talk button and, closed, gives the world back
// with the button and the whole HUD.
TEST_F(MenuTest, TheMenuClosedBesideATownspersonGivesBackHisTalkButtonAndTheHud) {
    w().story.talkingTo = game::TalkTarget::merchant;
    game::pauseGame(w());
    game::resumeGame(w());
    h.advanceMs(200);
    auto talk = w().hud.talkButton.lock();
    ASSERT_NE(talk, nullptr);
    ASSERT_TRUE(talk->isVisible);

    openMenu();
    EXPECT_FALSE(talk->isVisible);
    EXPECT_TRUE(app().gameIsPaused);
    expectHud(true);  // the button and the mini-map stay on view to close it again
    pressMenu();
    h.advanceMs(200);
    EXPECT_TRUE(talk->isVisible);
    EXPECT_FALSE(app().gameIsPaused);
    expectHud(true);
}

// Opened over another window, the menu closes back onto it: the world stays held and the HUD
// hidden until that window has closed too, and then all of it comes back.
TEST_F(MenuTest, TheMenuOpenedOverAWindowLeavesItHeldAndTheHudWholeOnceBothHaveClosed) {
    game::openPotionCrafter(w());
    expectHud(false);
    openMenu();
    EXPECT_TRUE(game::windowOnTop(w(), game::WindowId::menu));
    pressMenu();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(game::windowOnTop(w(), game::WindowId::potions));
    EXPECT_TRUE(app().gameIsPaused);
    expectHud(false);
    game::closeCampfireWindow(w());
    EXPECT_TRUE(w().windows.empty());
    expectLiveWorld();
}

}  // namespace
