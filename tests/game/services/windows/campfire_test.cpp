// A lit campfire's services: its buttons, the rest, the world map with its dots, the teleport's
// departure and arrival, and what a scene change under way refuses.
#include "game/services/windows/campfire.hpp"
#include "game/records/map_prop.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "game/core/button_layout.hpp"
#include "game/core/talk_target.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/robot.hpp"
#include "game/services/hearthstone.hpp"
#include "game/services/inventory_menu.hpp"
#include "game/services/windows/potion_window.hpp"
#include "game/services/windows/world_map.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "windows_fixture.hpp"

namespace {

using game::CampfireState;
using game::WindowId;
using windows_test::WindowsTest;

// The hub's campfire (screen 2), and where a teleport lands beside it.
constexpr double kHubFireX = 1050, kHubFireY = 670;
// Screen 20's campfire.
constexpr double kFire20X = 1180, kFire20Y = 70;

class CampfireTest : public WindowsTest {
  protected:
    // The hub, the hero standing at its lit fire, with `changes` on top.
    void enterHub(
        std::initializer_list<std::tuple<const char*, const char*, nlohmann::json>> changes = {}) {
        useGameScreens();
        game::GameData r = pastTheStart({{"mapStage", "no", 2},
                                         {"mapStage", "warningStory", 2},
                                         {"hero", "x", kHubFireX - 10},
                                         {"hero", "y", kHubFireY + 5},
                                         {"whatStage", "two", true}});
        for (const auto& [sub, key, value] : changes) r.set(sub, key, value);
        enterWith(r);
        ASSERT_EQ(w().whatStage, 2);
    }
    game::WorldMapWindow& map() { return *w().campfire.worldMap.lock(); }
    bool buttonShown(std::weak_ptr<game::HudButton> CampfireState::*which) {
        return campfireButton(which).isVisible;
    }
    std::vector<int> dotsShown() {
        std::vector<int> shown;
        for (int i = 0; i < game::kMapDots; ++i) {
            if (map().dots[i].lock()->isVisible) shown.push_back(i + 1);
        }
        return shown;
    }
    // Runs the frames until the world scene is back after a change.
    void untilBack(double ms = 2000) {
        h.advanceMs(ms);
        ASSERT_NE(game::currentWorld(ctx()), nullptr);
    }
    std::string loadingText() {
        auto* text = world_test::findNamed(h.stage().root(), "loadingText");
        return text ? static_cast<platform::Text*>(text)->text() : std::string("(none)");
    }
};

// The buttons stand on the right, the three services marked `rest`; their pop ends hidden under
// the action buttons and shown under any other layout. The Teleport button is out of reach
// without the ability.
TEST_F(CampfireTest, TheButtonsStandOnTheRightAndTheirPopFollowsTheLayout) {
    enterWith(pastTheStart());
    for (bool teleport : {false, true}) {
        SCOPED_TRACE(teleport);
        if (teleport) {
            // Owned only from the next build on.
            w().gameData.set("ability", "teleport", true);
            EXPECT_DOUBLE_EQ(campfireButton(&CampfireState::teleportButton).y,
                             w().screenBottom + 200);
            game::reloadCurrentStage(w());
            untilBack();
        }
        const double x = w().screenRight - 80;
        EXPECT_DOUBLE_EQ(campfireButton(&CampfireState::restButton).y, w().screenBottom - 135);
        EXPECT_DOUBLE_EQ(campfireButton(&CampfireState::craftPotionButton).y,
                         w().screenBottom - 100);
        EXPECT_DOUBLE_EQ(campfireButton(&CampfireState::teleportButton).y,
                         w().screenBottom + (teleport ? -65 : 200));
        EXPECT_DOUBLE_EQ(campfireButton(&CampfireState::teleportButton).x, x);
        EXPECT_DOUBLE_EQ(campfireButton(&CampfireState::teleportCloseButton).x,
                         w().screenRight - 40);
        EXPECT_TRUE(campfireButton(&CampfireState::restButton).rest);
        EXPECT_FALSE(campfireButton(&CampfireState::teleportCloseButton).rest);

        for (auto layout : {game::ButtonLayout::talk, game::ButtonLayout::heroButtons}) {
            game::callRestOrTeleport(w());
            w().hud.whichButton = layout;
            h.advanceMs(100);
            const bool shown = layout != game::ButtonLayout::heroButtons;
            EXPECT_EQ(buttonShown(&CampfireState::restButton), shown);
            EXPECT_EQ(buttonShown(&CampfireState::teleportButton), shown);
            EXPECT_EQ(buttonShown(&CampfireState::craftPotionButton), shown);
        }
    }
}

// The map shows the home camp's corner and at most its dot with the first level, the whole world
// and every lit surface fire with the second; fires below ground never show. Opening it again
// draws each dot once, as the record stands then.
TEST_F(CampfireTest, TheMapShowsTheDotsTheTeleportLevelReaches) {
    struct Case {
        bool teleport, teleportLv2, homeLit;
        const char* image;
        std::vector<int> dots;
    };
    const Case cases[] = {
        {false, false, true, "Background/Maps/mapCenterTeleport.png", {}},
        {true, false, false, "Background/Maps/mapCenterTeleport.png", {}},
        {true, false, true, "Background/Maps/mapCenterTeleport.png", {2}},
        {true, true, true, "Background/Maps/worldMapMini3.png", {2, 7, 20}},
    };
    enterWith(pastTheStart({{"whatStage", "seven", true},
                            {"whatStage", "twenty", true},
                            {"whatStage", "twentyone", true}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image + std::to_string(c.dots.size()));
        w().gameData.set("ability", "teleport", c.teleport);
        w().gameData.set("ability", "teleportLv2", c.teleportLv2);
        w().gameData.set("whatStage", "two", c.homeLit);
        game::openWorldMap(w());
        EXPECT_TRUE(w().layers.worldMapGroup.lock()->isVisible);
        EXPECT_TRUE(buttonShown(&CampfireState::teleportCloseButton));
        EXPECT_FALSE(buttonShown(&CampfireState::restButton));
        EXPECT_TRUE(app().gameIsPaused);
        expectHud(false);
        auto image = map().mapImage.lock();
        EXPECT_EQ(image->path(), c.image);
        EXPECT_EQ(dotsShown(), c.dots);
        int dots = 0;
        for (const auto& child : map().children()) dots += child->debugName == "worldMapDot";
        EXPECT_EQ(dots, game::kMapDots);
        // Dot 2 stands at (10, 30) from the image's centre.
        EXPECT_DOUBLE_EQ(map().dots[1].lock()->x, image->x + 10);
        EXPECT_DOUBLE_EQ(map().dots[1].lock()->y, image->y + 30);
        game::closeCampfireWindow(w());
        EXPECT_FALSE(w().layers.worldMapGroup.lock()->isVisible);
        EXPECT_FALSE(app().gameIsPaused);
    }
    // A dot the level does not reach only says so.
    w().gameData.set("ability", "teleportLv2", false);
    game::openWorldMap(w());
    game::onWorldMapDotTap(w(), 7);
    EXPECT_EQ(h.log().count("Teleport not allowed for dot 7"), 1);
    EXPECT_FALSE(app().usedHearthstone);
    EXPECT_TRUE(w().layers.worldMapGroup.lock()->isVisible);
}

// A rest: the buttons go, full health, "sleep", the resting place and the health saved, the
// loading scene's "Z z z" with no advert, the same screen built again with the campfire's
// buttons up, `campfireRested` spent by that build and `resting` cleared 450 ms after it shows.
TEST_F(CampfireTest, ARestSavesTheHealthAndRebuildsTheScreenWithTheButtonsOffered) {
    enterHub();
    hero().health = 3;
    hero().x = kHubFireX - 12;
    const double restX = hero().x, restY = hero().y;
    const int sleeps = played("sleep");
    release(&CampfireState::restButton);
    EXPECT_EQ(played("sleep") - sleeps, 1);
    EXPECT_TRUE(app().resting);
    EXPECT_TRUE(app().campfireRested);
    EXPECT_TRUE(app().leavingStage);
    EXPECT_FALSE(w().story.startReadingPosition);
    EXPECT_FALSE(game::actionButtonShown(w(), &game::HudState::attackButton));
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["hero"]["health"], hero().maxHealth);
    EXPECT_DOUBLE_EQ((*saved)["extra"]["openingLocationX"].get<double>(), restX);
    EXPECT_DOUBLE_EQ((*saved)["extra"]["openingLocationY"].get<double>(), restY);
    EXPECT_EQ((*saved)["mapStage"]["no"], 2);

    h.advanceMs(400);
    EXPECT_EQ(loadingText(), "Z z z z z z . . .");
    for (const std::string& call : h.ads().calls()) EXPECT_NE(call.rfind("show", 0), 0u) << call;
    untilBack(700);
    EXPECT_EQ(w().whatStage, 2);
    EXPECT_FALSE(app().campfireRested);
    EXPECT_TRUE(app().resting);
    EXPECT_DOUBLE_EQ(hero().x, restX);
    EXPECT_EQ(hero().health, hero().maxHealth);
    EXPECT_TRUE(game::campfireButtonsShown(w()));
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::talk);
    h.advanceMs(1000);
    EXPECT_FALSE(app().resting);
}

// A second press on Rest while the first one leaves, a rest while a teleport leaves, a dot or a
// Quit while the scene is being left: each is ignored, and nothing of it reaches the record.
TEST_F(CampfireTest, ASecondSceneChangeWhileOneRunsIsIgnored) {
    enterHub({{"ability", "teleportLv2", true}, {"whatStage", "twenty", true}});
    release(&CampfireState::restButton);
    const auto first = savedRecord();
    hero().health = 1;
    release(&CampfireState::restButton);
    game::onWorldMapDotTap(w(), 20);
    game::exitGame(w());
    EXPECT_EQ(savedRecord(), first);
    EXPECT_FALSE(app().usedHearthstone);
    EXPECT_EQ(h.log().count("Rest ignored"), 1);
    EXPECT_EQ(h.log().count("Teleport ignored"), 1);
    EXPECT_EQ(h.log().count("Quit ignored"), 1);
    EXPECT_EQ(h.log().count("is under way"), 0);  // no change was even asked for
    untilBack();
    EXPECT_EQ(w().whatStage, 2);

    // A rest during a teleport's departure.
    h.advanceMs(500);
    game::openWorldMap(w());
    game::onWorldMapDotTap(w(), 20);
    ASSERT_TRUE(app().usedHearthstone);
    const auto departure = savedRecord();
    game::restAtCampfire(w());
    EXPECT_FALSE(app().campfireRested);
    EXPECT_EQ(savedRecord(), departure);
}

// A teleport from the hub to screen 20: the save at the departure already names screen 20 with
// the hero and the robot at its campfire's arrival point; on arrival they stand there, the
// reverse sparkle plays from 500 ms with the world paused and the place saved, and at 1700 ms
// the hero shows, the world runs and the campfire's buttons are offered.
TEST_F(CampfireTest, ATeleportSavesTheArrivalPointAtDepartureAndLandsBesideTheFire) {
    enterHub({{"ability", "teleport", true},
              {"ability", "teleportLv2", true},
              {"whatStage", "twenty", true}});
    release(&CampfireState::teleportButton);
    ASSERT_TRUE(game::windowOpen(w(), WindowId::worldMap));
    h.advanceMs(400);
    EXPECT_DOUBLE_EQ(robot().x, hero().x - 40);  // drifted beside him
    auto dot20 = map().dots[19].lock();
    ASSERT_TRUE(dot20->isVisible);
    const platform::Bounds b = dot20->contentBounds();
    h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);

    EXPECT_EQ(h.log().count("Teleporting to dot 20 at x: "), 1);
    EXPECT_TRUE(app().usedHearthstone);
    EXPECT_FALSE(hero().isVisible);
    EXPECT_FALSE(w().layers.worldMapGroup.lock()->isVisible);
    EXPECT_NE(world_test::findNamed(*w().layers.main2Group.lock(), "heroTeleport"), nullptr);
    EXPECT_NE(world_test::findNamed(*w().layers.worldLayer.lock(), "teleportBeam"), nullptr);
    EXPECT_GE(played("teleOut"), 1);
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["mapStage"]["no"], 20);
    EXPECT_DOUBLE_EQ((*saved)["hero"]["x"].get<double>(), kFire20X - 10);
    EXPECT_DOUBLE_EQ((*saved)["hero"]["y"].get<double>(), kFire20Y + 5);
    EXPECT_DOUBLE_EQ((*saved)["robot"]["x"].get<double>(), kFire20X - 50);
    EXPECT_DOUBLE_EQ((*saved)["robot"]["y"].get<double>(), kFire20Y);
    EXPECT_TRUE(app().gameIsPaused);

    h.advanceMs(1400);
    EXPECT_FALSE(app().leavingStage);  // the sparkle still plays
    h.advanceMs(200);
    EXPECT_TRUE(app().leavingStage);
    // The loading scene, perhaps an advert, then screen 20.
    for (int i = 0; i < 200 && (!game::currentWorld(ctx()) || w().whatStage != 20); ++i) {
        h.advanceMs(20);
    }
    ASSERT_EQ(w().whatStage, 20);
    EXPECT_EQ(h.log().count("did you tele in"), 1);
    auto fire = w().screen.campFire.lock();
    ASSERT_NE(fire, nullptr);
    EXPECT_DOUBLE_EQ(hero().x, fire->x - 10);
    EXPECT_DOUBLE_EQ(hero().y, fire->y + 5);
    EXPECT_NEAR(robot().x, fire->x - 50, 4);  // it follows the hero from there
    EXPECT_FALSE(hero().isVisible);

    h.advanceMs(520);
    EXPECT_TRUE(app().gameIsPaused);
    EXPECT_NE(world_test::findNamed(*w().layers.main2Group.lock(), "heroTeleport"), nullptr);
    saved = savedRecord();
    EXPECT_DOUBLE_EQ((*saved)["hero"]["x"].get<double>(), fire->x - 10);
    EXPECT_EQ((*saved)["mapStage"]["no"], 20);
    EXPECT_FALSE(hero().isVisible);

    h.advanceMs(1200);
    EXPECT_TRUE(hero().isVisible);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_FALSE(app().usedHearthstone);
    EXPECT_TRUE(game::campfireButtonsShown(w()));
}

// Teleporting to the screen the hero stands on rebuilds it and lands him at its fire.
TEST_F(CampfireTest, TeleportingHomeFromTheHubLandsAtItsOwnFire) {
    enterHub({{"ability", "teleport", true}});
    game::openWorldMap(w());
    game::onWorldMapDotTap(w(), 2);
    EXPECT_DOUBLE_EQ((*savedRecord())["hero"]["x"].get<double>(), kHubFireX - 10);
    untilBack(2500);
    EXPECT_EQ(w().whatStage, 2);
    EXPECT_DOUBLE_EQ(hero().x, kHubFireX - 10);
    EXPECT_DOUBLE_EQ(hero().y, kHubFireY + 5);
}

// Hand-edited saves: every window of the campfire and the menu opens on an odd record, and the
// counts it shows are what the record's numbers read as (never below 0, whole).
TEST_F(CampfireTest, EveryWindowOpensOnAnOddRecord) {
    struct Odd {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* vialText;
    };
    const Odd odds[] = {
        {"negative and fractional counts",
         [](nlohmann::json& r) {
             r["inventory"]["vial"] = -4;
             r["inventory"]["flower"] = 2.7;
         },
         "Vial\n1/0"},
        {"no inventory at all", [](nlohmann::json& r) { r.erase("inventory"); }, "Vial\n1/0"},
        {"counts of another type", [](nlohmann::json& r) { r["inventory"]["vial"] = "many"; },
         "Vial\n1/0"},
        {"abilities and lit flags of another type",
         [](nlohmann::json& r) {
             r["ability"]["teleportLv2"] = "yes";
             r["whatStage"]["two"] = 7;
             r["extra"]["potionMaxCapacity"] = -3;
         },
         "Vial\n1/3"},
        {"no extra, no whatStage",
         [](nlohmann::json& r) {
             r.erase("extra");
             r.erase("whatStage");
         },
         "Vial\n1/3"},
    };
    for (const Odd& odd : odds) {
        SCOPED_TRACE(odd.what);
        WorldRun run;
        nlohmann::json doc = pastTheStart().toJson();
        odd.edit(doc);
        ASSERT_TRUE(run.h.dataDir().string().size());
        std::ofstream(run.h.dataDir() / game::saveFileName(1)) << doc.dump();
        run.enterWorld();
        run.h.advanceMs(500);
        game::World& w = run.w();
        game::openPotionCrafter(w);
        ASSERT_TRUE(game::windowOpen(w, WindowId::potions));
        auto potions = w.campfire.potionWindow.lock();
        EXPECT_EQ(potions->vial.text.lock()->text(), odd.vialText);
        potions->craftButton.lock()->sendPhase(platform::ButtonPhase::Ended);
        EXPECT_GE(w.gameData.itemCount("vial"), 0);
        game::closeCampfireWindow(w);
        game::openWorldMap(w);
        ASSERT_TRUE(game::windowOpen(w, WindowId::worldMap));
        game::closeCampfireWindow(w);
        game::toggleInventory(w, {.phase = platform::ButtonPhase::Ended});
        ASSERT_TRUE(game::windowOpen(w, WindowId::menu));
        game::toggleInventory(w, {.phase = platform::ButtonPhase::Ended});
        EXPECT_FALSE(run.app().gameIsPaused);
    }
}

}  // namespace
