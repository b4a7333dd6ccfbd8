// The menu's Abilities page (owned and locked cells, the selection, the descriptions, the labels
// of abilities met for the first time), its Map page (covers, the underground layer, the layer
// buttons, the marker on the next boss and its pulse, the selector) and its Quit page.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/core/save_record.hpp"
#include "game/services/menu/abilities_page.hpp"
#include "game/services/menu/map_page.hpp"
#include "game/visit/scene_exits.hpp"
#include "menu_fixture.hpp"
#include "platform/core/engine.hpp"
#include "platform/time/transitions.hpp"

namespace {

using game::MenuPage;
using menu_test::MenuTest;

float tintOf(platform::DisplayObject& obj) {
    return obj.fill.r;
}

class AbilitiesPageTest : public MenuTest {
  protected:
    void openAbilities() {
        openMenu();
        tapTab("Abilities");
    }
    platform::DisplayObject& cell(std::string_view id) {
        return get("menuAbility_" + std::string(id));
    }
    std::string description() { return textOf("menuAbilityDescription"); }
};

// A new game owns combo, dodge, heal, laser and scan: those cells show bright, every other one
// dark, and a value that is not exactly true (a text, a number) counts as locked. The page opens
// with the prompt and no frame.
TEST_F(AbilitiesPageTest, OnlyAbilitiesHeldExactlyTrueShowBrightAndThePageOpensOnThePrompt) {
    w().gameData.set("ability", "run", "true");
    w().gameData.set("ability", "hook", 1);
    w().gameData.ability().erase("bomb");
    openAbilities();
    const std::set<std::string> owned = {"combo", "dodge", "healPotion", "laser", "scan"};
    int cells = 0;
    for (auto list : {game::heroAbilityList(), game::robotAbilityList()}) {
        for (const game::AbilityEntry& e : list) {
            SCOPED_TRACE(std::string(e.id));
            ++cells;
            auto& image = get<platform::Image>("menuAbility_" + std::string(e.id));
            EXPECT_EQ(image.path(), e.image);
            EXPECT_FLOAT_EQ(tintOf(image), owned.contains(std::string(e.id)) ? 1.0f : 0.2f);
        }
    }
    EXPECT_EQ(cells, 19);
    EXPECT_EQ(description(), "Touch Ability Box for description");
    EXPECT_FALSE(get("menuAbilitySelection").isVisible);
    // The grids: the hero's four to a row from (cx - 144, cy - 34), the robot's three from
    // (cx + 26, cy - 34), 36 apart.
    EXPECT_DOUBLE_EQ(cell("bomb").x, w().centerX - 144);  // the ninth: third row, first column
    EXPECT_DOUBLE_EQ(cell("bomb").y, w().centerY - 34 + 72);
    EXPECT_DOUBLE_EQ(cell("teleport").x, w().centerX + 26 + 72);
    EXPECT_DOUBLE_EQ(cell("teleport").y, w().centerY - 34 + 36);
}

// A tap on any cell frames it and tells what it does, silently; an owned one turns amber and
// goes back to plain when another is tapped, a locked one stays dark. A new build forgets it.
TEST_F(AbilitiesPageTest, ATappedCellIsFramedAndDescribedAndOnlyAnOwnedOneTurnsAmber) {
    openAbilities();
    const int beeps = played("beep");
    tapOn("menuAbility_hook");  // locked
    EXPECT_EQ(description(), "Pull an enemy toward you.");
    auto& frame = get("menuAbilitySelection");
    EXPECT_TRUE(frame.isVisible);
    EXPECT_DOUBLE_EQ(frame.x, cell("hook").x);
    EXPECT_DOUBLE_EQ(frame.y, cell("hook").y);
    EXPECT_FLOAT_EQ(tintOf(cell("hook")), 0.2f);

    tapOn("menuAbility_laser");  // owned
    EXPECT_EQ(description(), "Fire a proton beam.");
    EXPECT_FLOAT_EQ(cell("laser").fill.r, 0.9f);
    EXPECT_FLOAT_EQ(cell("laser").fill.g, 0.6f);
    EXPECT_FLOAT_EQ(cell("laser").fill.b, 0.3f);
    EXPECT_DOUBLE_EQ(frame.x, cell("laser").x);

    tapOn("menuAbility_combo");
    EXPECT_EQ(description(), "Perform a triple attack combo.");
    EXPECT_FLOAT_EQ(cell("laser").fill.g, 1.0f) << "the one tapped before is plain again";
    EXPECT_FLOAT_EQ(tintOf(cell("hook")), 0.2f);
    EXPECT_EQ(played("beep"), beeps);

    tapTab("Abilities");
    EXPECT_EQ(description(), "Touch Ability Box for description");
    EXPECT_FALSE(get("menuAbilitySelection").isVisible);
}

// The abilities owned when the run first builds the page carry no label. One gained later is
// labelled "New Ability" until the player has had the page on view with it, and never again,
// whichever slot or visit comes next.
TEST_F(AbilitiesPageTest, AnAbilityGainedLaterIsLabelledUntilThePageHasShownItOnce) {
    openAbilities();
    EXPECT_TRUE(allNamed("menuNewAbility_").empty());
    pressMenu();

    w().gameData.set("ability", "hook", true);
    openMenu();  // built behind the Status page: not seen yet
    tapTab("Abilities");
    const auto labels = allNamed("menuNewAbility_");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->debugName, "menuNewAbility_hook");
    EXPECT_EQ(labels[0]->as<platform::Text>()->text(), "New Ability");
    EXPECT_DOUBLE_EQ(labels[0]->y, cell("hook").y - 19);
    EXPECT_FLOAT_EQ(labels[0]->fill.r, 1.0f);
    EXPECT_FLOAT_EQ(labels[0]->fill.g, 0.0f);

    tapTab("Abilities");
    EXPECT_TRUE(allNamed("menuNewAbility_").empty()) << "met once";
    pressMenu();
    game::reloadCurrentStage(w());
    h.advanceMs(2000);
    openAbilities();
    EXPECT_TRUE(allNamed("menuNewAbility_").empty());
}

class MapPageTest : public MenuTest {
  protected:
    void openMap() { openFromMiniMap(); }
    std::set<int> covers() {
        std::set<int> out;
        for (auto* c : allNamed("menuMapCover")) {
            out.insert(std::stoi(c->debugName.substr(std::string("menuMapCover").size())));
        }
        return out;
    }
    double mapX() { return w().centerX - 20; }
    double mapY() { return w().centerY - 10; }
    // Goes to another screen as an exit does, the menu closed, and waits for it to stand.
    void goTo(int stage) {
        w().gameData.set("mapStage", "no", stage);
        game::reloadCurrentStage(w());
        h.advanceMs(2000);
        ASSERT_EQ(w().whatStage, stage);
    }
    static std::set<int> range(int from, int to, std::set<int> except = {}) {
        std::set<int> out;
        for (int i = from; i <= to; ++i) {
            if (!except.contains(i)) out.insert(i);
        }
        return out;
    }
};

// A new game on its first screen: every other surface screen covered, none below ground on the
// surface view; the selector frames the screen, opaque; the marker stands on the ball boss.
TEST_F(MapPageTest, ANewGameShowsOnlyItsFirstScreenTheSelectorOnItAndTheMarkerOnTheBallBoss) {
    openMap();
    EXPECT_EQ(shown(), MenuPage::map);
    EXPECT_EQ(covers(), range(1, 19));
    EXPECT_EQ(named("menuWorldMapUnder"), nullptr);
    auto& map = get<platform::Image>("menuWorldMap");
    EXPECT_DOUBLE_EQ(map.x, mapX());
    EXPECT_FLOAT_EQ(tintOf(map), 1.0f);
    auto& selector = get("menuMapSelector");
    EXPECT_DOUBLE_EQ(selector.x, mapX() - 120);
    EXPECT_DOUBLE_EQ(selector.y, mapY() + 11);
    EXPECT_DOUBLE_EQ(selector.alpha, 1);
    auto& cover = get("menuMapCover17");
    EXPECT_DOUBLE_EQ(cover.x, mapX() - 120);
    EXPECT_DOUBLE_EQ(cover.y, mapY() + 42);
    auto& marker = get("menuDestination");
    EXPECT_DOUBLE_EQ(marker.x, mapX() - 97);
    EXPECT_DOUBLE_EQ(marker.y, mapY() + 5);
}

// On an underground screen the page opens on the underground view: the map dimmed under its
// overlay, the unvisited screens of both layers covered. "Surface" takes the overlay away and
// leaves the selector all but invisible; "Under" brings both back. Neither plays a sound, and
// the choice holds for the next opening until another screen is built.
TEST_F(MapPageTest, TheLayerButtonsSwitchTheViewAndTheSelectorFollowsItsScreensLayer) {
    goTo(21);
    openMap();
    EXPECT_EQ(covers(), range(1, 26, {20, 21}));
    auto& map = get<platform::Image>("menuWorldMap");
    EXPECT_FLOAT_EQ(tintOf(map), 0.5f);
    EXPECT_DOUBLE_EQ(map.alpha, 0.8);
    EXPECT_DOUBLE_EQ(get("menuWorldMapUnder").x, mapX() - 1);
    auto& selector = get("menuMapSelector");
    EXPECT_DOUBLE_EQ(selector.alpha, 1);
    EXPECT_DOUBLE_EQ(selector.rotation, 90) << "screen 21's slot is turned";

    int beeps = played("beep");
    tapOn("menuMapSurface");
    EXPECT_EQ(played("beep"), beeps);
    EXPECT_FALSE(w().screen.underGround);
    EXPECT_EQ(shown(), MenuPage::map);
    EXPECT_EQ(named("menuWorldMapUnder"), nullptr);
    EXPECT_EQ(covers(), range(1, 19));
    EXPECT_DOUBLE_EQ(get("menuMapSelector").alpha, 0.01);
    pressMenu();
    openMap();
    EXPECT_EQ(named("menuWorldMapUnder"), nullptr) << "the choice holds until the next screen";
    beeps = played("beep");
    tapOn("menuMapUnder");
    EXPECT_TRUE(w().screen.underGround);
    EXPECT_NE(named("menuWorldMapUnder"), nullptr);
    EXPECT_DOUBLE_EQ(get("menuMapSelector").alpha, 1);
    EXPECT_EQ(played("beep"), beeps);
    pressMenu();

    goTo(2);
    openMap();
    EXPECT_FALSE(w().screen.underGround) << "a surface screen opens on the surface";
    EXPECT_EQ(covers(), range(1, 19, {2}));
    EXPECT_DOUBLE_EQ(get("menuMapSelector").alpha, 1);
    tapOn("menuMapUnder");
    EXPECT_DOUBLE_EQ(get("menuMapSelector").alpha, 0.01);
    EXPECT_EQ(covers(), range(1, 26, {2, 20, 21}));
}

// A visited key missing from the record leaves its screen uncovered; a current screen outside
// the map places no selector and says so, the rest of the page drawn as ever.
TEST_F(MapPageTest, AMissingVisitedKeyUncoversItsScreenAndAScreenOffTheMapHasNoSelector) {
    w().gameData.whatStage().erase("mapfive");
    w().gameData.set("whatStage", "mapsix", "yes");
    openMap();
    EXPECT_EQ(covers(), range(1, 19, {5}));
    pressMenu();

    w().whatStage = 27;
    h.log().clear();
    openMap();
    EXPECT_EQ(named("menuMapSelector"), nullptr);
    EXPECT_TRUE(h.log().contains("Error: whatStage out of range (1-20): 27"));
    EXPECT_NE(named("menuDestination"), nullptr);
}

// The marker stands on the first boss of the chain still alive, faint on the surface view
// while the caged one (below ground) is next, and in the middle once every one is beaten.
TEST_F(MapPageTest, TheMarkerStandsOnTheFirstBossOfTheChainStillAlive) {
    struct Case {
        int beaten;  // the first `beaten` bosses of the chain are dead
        bool underGround;
        std::string_view boss;
        double dx, dy, alpha;
    };
    const Case cases[] = {
        {0, false, "ballBoss", -97, 5, 1},   {2, false, "wizard", 3, 54, 1},
        {6, false, "caged", -25, -63, 0.2},  {6, true, "caged", -25, -63, 1},
        {7, false, "bloodKing", 78, -46, 1}, {15, true, "heart", 123, -71, 1},
        {16, false, "", 3, 20, 1},
    };
    const auto chain = game::destinationChain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaten);
        game::GameData r = game::makeDefaultGameData();
        for (int i = 0; i < c.beaten; ++i)
            r.set("boss", chain[static_cast<std::size_t>(i)].boss, false);
        const game::Destination d = game::destinationOf(r, c.underGround);
        EXPECT_EQ(d.boss, c.boss);
        EXPECT_DOUBLE_EQ(d.dx, c.dx);
        EXPECT_DOUBLE_EQ(d.dy, c.dy);
        EXPECT_DOUBLE_EQ(d.alpha, c.alpha);
    }
    // A boss beaten out of order leaves the marker on the first one alive before it.
    game::GameData r = game::makeDefaultGameData();
    r.set("boss", "ballBoss", false);
    r.set("boss", "wizard", false);
    EXPECT_EQ(game::destinationOf(r, false).boss, "medium");

    // The page places it so: the caged boss next, faint over the surface.
    for (int i = 0; i < 6; ++i)
        w().gameData.set("boss", chain[static_cast<std::size_t>(i)].boss, false);
    openMap();
    auto& marker = get("menuDestination");
    EXPECT_DOUBLE_EQ(marker.x, mapX() - 25);
    EXPECT_DOUBLE_EQ(marker.y, mapY() - 63);
    EXPECT_DOUBLE_EQ(marker.alpha, 0.2);
}

// The marker pulses from every build of the page, hidden ones too, one pulse at a time; closing
// the menu stops it and sets the marker back to its size, and the next opening starts anew.
TEST_F(MapPageTest, TheMarkerPulsesWhileTheMenuIsOpenAndClosingStopsItAtItsOwnSize) {
    auto& pulse = memory().destinationPulse;
    EXPECT_TRUE(platform::transitions().isActive(pulse)) << "the hidden page built with the visit";
    openMap();
    h.advanceMs(300);
    auto& marker = get("menuDestination");
    EXPECT_NEAR(marker.xScale, 1.2, 0.05);
    h.advanceMs(300);
    EXPECT_NEAR(marker.xScale, 0.8, 0.05);
    const std::size_t running = platform::transitions().running();
    tapTab("Map");
    tapTab("Map");
    h.advanceMs(150);  // the pages' pop-ins are over
    EXPECT_EQ(platform::transitions().running(), running) << "each rebuild replaces the pulse";

    auto& again = get("menuDestination");
    h.log().clear();
    pressMenu();
    EXPECT_FALSE(platform::transitions().isActive(pulse));
    EXPECT_DOUBLE_EQ(again.xScale, 1);
    EXPECT_DOUBLE_EQ(again.yScale, 1);
    EXPECT_TRUE(h.log().contains("destination beat stopped"));
    h.advanceMs(1000);
    EXPECT_DOUBLE_EQ(again.xScale, 1);

    openMap();
    EXPECT_TRUE(platform::transitions().isActive(pulse));
}

class QuitPageTest : public MenuTest {};

// "No" changes nothing. "Yes" leaves for the title with the menu still open and writes nothing:
// what the record holds in memory only is lost, the file stays as it was.
TEST_F(QuitPageTest, NoDoesNothingAndYesLeavesForTheTitleWithoutSaving) {
    openMenu();
    tapTab("Quit");
    EXPECT_EQ(textOf("menuQuitTitle"), "Quit Game");
    const auto before = h.readDataFile(game::saveFileName(1));
    ASSERT_TRUE(before.has_value());
    w().gameData.set("hero", "coin", 99999);

    tapOn("menuQuitNo");
    h.advanceMs(500);
    EXPECT_EQ(platform::scenes().currentName(), "map");
    EXPECT_EQ(shown(), MenuPage::quit);

    tapOn("menuQuitYes");
    EXPECT_EQ(shown(), MenuPage::quit) << "the menu stays open on the way out";
    h.advanceMs(1000);
    EXPECT_EQ(platform::scenes().currentName(), "opening");
    EXPECT_EQ(h.readDataFile(game::saveFileName(1)), before);
}

// While the world is being left already (here for a reload of the screen), "Yes" does nothing:
// the reload goes on to the world, not to the title.
TEST_F(QuitPageTest, YesIsIgnoredWhileTheWorldIsBeingLeft) {
    openMenu();
    tapTab("Quit");
    game::reloadCurrentStage(w());
    ASSERT_TRUE(app().leavingStage);
    h.log().clear();
    tapOn("menuQuitYes");
    h.advanceMs(2000);
    EXPECT_EQ(platform::scenes().currentName(), "map");
    EXPECT_FALSE(h.log().contains("Quit ignored: the scene is being left"))
        << "the tap never reached it";
}

}  // namespace
