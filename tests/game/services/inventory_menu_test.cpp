// Picked-up items into the record, the "Menu" button and the mini-map that open the menu, and
// the pop-in of windows.
#include "game/services/inventory_menu.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../world/world_fixture.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/hero.hpp"
#include "game/services/in_game_menu.hpp"
#include "game/services/inventory_intake.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/services/windows/window_stack.hpp"
#include "platform/display/factory.hpp"

namespace {

using world_test::WorldTest;

class InventoryMenuTest : public WorldTest {
  protected:
    void SetUp() override {
        enterWorld();
        w().gameData.set("mapStage", "npc2", 3);  // past the first-target scene
    }
    void pressMenu() { game::toggleInventory(w(), {.phase = platform::ButtonPhase::Ended}); }
    bool menuShown() { return game::menu::shownPage(w()).has_value(); }
    bool onMapPage() { return game::menu::shownPage(w()) == game::MenuPage::map; }
};

// The record's count is what goes up, whatever the view says: the trade windows write the record
// directly. A removed or damaged entry starts again from none.
TEST_F(InventoryMenuTest, APickUpCountsOnTopOfTheRecordAndTheViewFollows) {
    struct Case {
        nlohmann::json inRecord;  // null: no entry
        int inView;               // 0: no entry
        int after;
    };
    const Case cases[] = {{3, 8, 4}, {nullptr, 2, 1}, {0, 0, 1}, {-2, 0, 1}, {5, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inRecord.dump() + " / " + std::to_string(c.inView));
        w().gameData.inventory().erase("flower");
        if (!c.inRecord.is_null()) w().gameData.set("inventory", "flower", c.inRecord);
        w().hud.inventoryItems.erase("flower");
        if (c.inView) w().hud.inventoryItems["flower"] = {"old.png", c.inView};
        game::addItemToInventory(w(), {"flower", "Background/mapItems/flower.png"});
        EXPECT_EQ(w().gameData.itemCount("flower"), c.after);
        EXPECT_EQ(w().hud.inventoryItems["flower"].quantity, c.after);
        EXPECT_EQ(w().hud.inventoryItems["flower"].image,
                  c.inView ? "old.png" : "Background/mapItems/flower.png");
        auto saved = savedRecord();
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)["inventory"]["flower"], c.after);
    }
}

// "Menu" opens the menu on its status page and holds the world; the campfire's buttons go and
// the hero's stamina is full again. The second press closes it, and the resume still sees the
// menu open.
TEST_F(InventoryMenuTest, TheMenuButtonOpensAndClosesTheMenu) {
    auto button = w().hud.inventoryButton.lock();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLabel(), "Menu");
    EXPECT_EQ(button->x, w().screenLeft + 28);
    EXPECT_EQ(button->y, w().screenTop + 20);

    hero().stamina = 0;
    game::callRestOrTeleport(w());
    const int beeps = played("beep");
    game::toggleInventory(w(), {.phase = platform::ButtonPhase::Began});
    EXPECT_FALSE(menuShown());
    pressMenu();
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(onMapPage());
    EXPECT_TRUE(game::windowOpen(w(), game::WindowId::menu));
    EXPECT_TRUE(app().gameIsPaused);
    EXPECT_FALSE(game::campfireButtonsShown(w()));
    EXPECT_EQ(hero().stamina, hero().maxStamina);
    EXPECT_GE(played("beep") - beeps, 1);

    pressMenu();
    EXPECT_FALSE(menuShown());
    EXPECT_FALSE(game::windowOpen(w(), game::WindowId::menu));
    EXPECT_FALSE(app().gameIsPaused);
}

// While an enemy is engaged the menu stays shut: "error", and the world runs on.
TEST_F(InventoryMenuTest, TheMenuRefusesToOpenDuringAFight) {
    w().fight.enemyEngaged = true;
    const int errors = played("error");
    pressMenu();
    EXPECT_EQ(played("error") - errors, 1);
    EXPECT_FALSE(menuShown());
    EXPECT_FALSE(game::windowOpen(w(), game::WindowId::menu));
    EXPECT_FALSE(app().gameIsPaused);
}

// A tap on the mini-map opens the menu on its map page and a second one closes it; while a
// scene or a showcase is up the mini-map does nothing.
TEST_F(InventoryMenuTest, TheMiniMapOpensTheMenuOnItsMapPage) {
    auto mini = w().hud.miniMap.lock();
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(mini->hasTapListeners());
    const platform::Bounds b = mini->contentBounds();
    const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;

    w().story.showcaseOrStory = true;
    h.tap(x, y);
    EXPECT_FALSE(menuShown());
    w().story.showcaseOrStory = false;

    h.tap(x, y);
    EXPECT_TRUE(onMapPage());
    EXPECT_TRUE(app().gameIsPaused);
    h.tap(x, y);
    EXPECT_FALSE(menuShown());
    EXPECT_FALSE(w().hud.mapTap);
    EXPECT_FALSE(app().gameIsPaused);
    // The button opens it on its status page again.
    pressMenu();
    EXPECT_FALSE(onMapPage());
}

// A window pops in from a little larger, a little smaller, then its own size, while the world
// is paused.
TEST_F(InventoryMenuTest, AWindowPopsInWhileTheWorldIsPaused) {
    pressMenu();
    auto* ui = w().layer(&game::Layers::uiGroup);
    ASSERT_NE(ui, nullptr);
    auto panel = platform::newRect(*ui, 0, 0, 40, 40);
    game::bounceButtonsMenu(*panel);
    EXPECT_DOUBLE_EQ(panel->xScale, 1.07);
    h.advanceMs(40);
    EXPECT_LT(panel->xScale, 1.07);
    EXPECT_GT(panel->xScale, 0.98);
    h.advanceMs(80);
    EXPECT_DOUBLE_EQ(panel->xScale, 1);
    EXPECT_DOUBLE_EQ(panel->yScale, 1);
}

}  // namespace
