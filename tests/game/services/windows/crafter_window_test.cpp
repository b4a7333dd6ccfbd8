// The ability crafter: the window a talk with him ends in, its recipe grid and right pane, the
// craft that spends coins and materials, saves and announces the ability half a second later,
// the refusals that change nothing, and the close.
#include "game/services/windows/crafter_window.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "game/core/button_layout.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/services/windows/ability_recipes.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "windows_fixture.hpp"

namespace {

using game::TalkTarget;
using windows_test::WindowsTest;

class CrafterWindowTest : public WindowsTest {
  protected:
    // The end of a talk with the crafter: the scenario left the world paused and the HUD hidden.
    void talkToTheCrafter() {
        w().story.talkingTo = TalkTarget::crafter;
        game::pauseGame(w());
        game::handOverAfterScenario(w());
        h.advanceMs(100);  // past the pop-in
    }
    game::CrafterWindow& win() {
        auto win = game::crafterWindowOf(w());
        EXPECT_NE(win, nullptr);
        return *win;
    }
    platform::DisplayObject& named(const std::string& name) {
        platform::DisplayObject* obj = world_test::findNamed(*w().layers.sceneGroup.lock(), name);
        EXPECT_NE(obj, nullptr) << name;
        return *obj;
    }
    void tapOn(const platform::DisplayObject& obj) {
        const platform::Bounds b = obj.contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    int gridIndex(const std::string& key) {
        for (std::size_t i = 0; i < win().grid.size(); ++i) {
            if (win().grid[i].key == key) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no cell for " << key;
        return 0;
    }
    // A tap on the recipe's cell, as the player gives it: on its icon.
    void choose(const std::string& key) {
        tapOn(named("crafterCell" + std::to_string(gridIndex(key)) + "Icon"));
    }
    platform::Color frameTint(const std::string& key) {
        return win().grid[gridIndex(key)].cell.frame.lock()->fill;
    }
    // A touch on the Craft button released over it.
    void pressCraft() {
        const platform::Bounds b = win().craftButton.lock()->contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        h.touch(0, platform::TouchPhase::Began, x, y);
        h.touch(0, platform::TouchPhase::Ended, x, y);
    }
    // The announcement's close, under the rating it may ask for first.
    void closeAnnouncement() {
        for (const char* close : {"rateClose", "abilityClose"}) {
            if (auto* obj = world_test::findNamed(*w().layers.sceneGroup.lock(), close)) {
                tapOn(*obj);
            }
        }
    }
    std::string countText(int slot) { return win().materials[slot].text.lock()->text(); }
    std::string materialIcon(int slot) { return win().materials[slot].icon.lock()->path(); }
    std::string price() { return win().price.lock()->text(); }
    std::string description() { return win().description.lock()->text(); }
    bool crafterOpen() { return game::windowOpen(w(), game::WindowId::crafter); }
    nlohmann::json held() { return w().gameData.inventory(); }
};

bool sameColor(const platform::Color& c, float r, float g, float b) {
    return c.r == r && c.g == g && c.b == b;
}

// The recipes the crafter offers: each base ability with one second level after it, every one an
// ability with an announcement, the grid in the order teleport, hook, freeze, bomb.
TEST(AbilityRecipes, EachBaseHasOneSecondLevelAndEveryCraftIsAnnounced) {
    std::vector<std::string_view> bases;
    std::set<std::string_view> keys;
    for (const game::AbilityRecipe& r : game::abilityRecipes()) {
        SCOPED_TRACE(std::string(r.key));
        EXPECT_TRUE(keys.insert(r.key).second);
        EXPECT_EQ(game::findRecipe(r.key), &r);
        bool announced = false;
        for (const game::Announcement& a : game::craftAnnouncements()) announced |= a.name == r.key;
        EXPECT_TRUE(announced);
        if (r.level == 1) {
            bases.push_back(r.key);
            EXPECT_TRUE(r.requiresAbility.empty());
            const game::AbilityRecipe* second = game::secondLevelOf(r.key);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->requiresAbility, r.key);
        } else {
            EXPECT_EQ(r.level, 2);
            const game::AbilityRecipe* base = game::findRecipe(r.requiresAbility);
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(base->level, 1);
            EXPECT_EQ(game::secondLevelOf(base->key), &r);
        }
    }
    EXPECT_EQ(bases, (std::vector<std::string_view>{"teleport", "hook", "freeze", "bomb"}));
}

// A new game's 500 coins with 5 coal and 1 opal buy the bomb: the talk's end opens the window on
// "teleport", a tap chooses the bomb, the craft spends exactly its price and materials, owns it,
// saves, and the announcement comes 500 ms later; the crafter cannot be closed under it. Closing
// both gives the world back, and the next visit loads what was saved.
TEST_F(CrafterWindowTest, ABombCraftedSpendsItsPriceSavesAndIsAnnouncedAfterHalfASecond) {
    enterWith(pastTheStart({{"inventory", "coal", 5}, {"inventory", "opal", 1}}));
    talkToTheCrafter();
    ASSERT_TRUE(crafterOpen());
    EXPECT_TRUE(app().gameIsPaused);
    expectHud(false);
    EXPECT_EQ(win().crafterSelection, "teleport");
    EXPECT_EQ(countText(0), "5/3");
    EXPECT_EQ(countText(1), "1/0");
    EXPECT_EQ(materialIcon(0), "Background/mapItems/flower.png");
    EXPECT_EQ(price(), "200/500");
    EXPECT_EQ(description(), "Instantly teleport to your Home Campfire.");
    auto mark = win().crafterSelectionFrame.lock();
    EXPECT_TRUE(mark->isVisible);
    EXPECT_DOUBLE_EQ(mark->x, win().grid[gridIndex("teleport")].cell.frame.lock()->x);
    EXPECT_TRUE(sameColor(frameTint("bomb"), 1, 1, 1));
    EXPECT_TRUE(sameColor(frameTint("bombLv2"), 0.2f, 0.2f, 0.2f));

    const int beeps = played("beep");
    choose("bomb");
    EXPECT_EQ(played("beep") - beeps, 1);
    EXPECT_EQ(win().crafterSelection, "bomb");
    EXPECT_EQ(countText(0), "5/5");
    EXPECT_EQ(countText(1), "1/1");
    EXPECT_EQ(materialIcon(1), "Background/mapItems/opal.png");
    EXPECT_EQ(win().result.icon.lock()->path(), "Background/abilities/bomb.png");
    EXPECT_EQ(price(), "100/500");
    EXPECT_DOUBLE_EQ(mark->y, win().grid[gridIndex("bomb")].cell.frame.lock()->y);

    pressCraft();
    EXPECT_EQ(played("crafting"), 1);
    EXPECT_EQ(h.log().count("Crafted - bomb: true"), 1);
    EXPECT_EQ(w().gameData.integer("hero", "coin"), 400);
    EXPECT_EQ(held()["coal"], 0);
    EXPECT_EQ(held()["opal"], 0);
    EXPECT_EQ(held()["flower"], 3);
    EXPECT_TRUE(w().gameData.flag("ability", "bomb"));
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["hero"]["coin"], 400);
    EXPECT_EQ((*saved)["inventory"]["coal"], 0);
    EXPECT_EQ((*saved)["inventory"]["opal"], 0);
    EXPECT_EQ((*saved)["ability"]["bomb"], true);
    // The grid and the pane show it owned; its second level can be chosen now.
    EXPECT_TRUE(sameColor(frameTint("bomb"), 1, 0, 0));
    EXPECT_TRUE(sameColor(frameTint("bombLv2"), 1, 1, 1));
    EXPECT_EQ(price(), "Crafted");
    EXPECT_EQ(countText(0), "");
    EXPECT_FALSE(win().materials[0].icon.lock()->isVisible);
    EXPECT_TRUE(win().materialBlanks[0].lock()->isVisible);
    EXPECT_TRUE(win().materialBlanks[1].lock()->isVisible);

    h.advanceMs(480);  // since the craft
    EXPECT_FALSE(w().story.showingNewAbility);
    h.advanceMs(40);
    ASSERT_TRUE(w().story.showingNewAbility);
    EXPECT_TRUE(game::windowOnTop(w(), game::WindowId::craftAnnouncement));
    EXPECT_EQ(static_cast<platform::Text&>(named("abilityTitle")).text(), "New Ability 'Bomb'");

    game::closeWindowCrafter(w());
    tapOn(named("crafterClose"));
    EXPECT_TRUE(crafterOpen());
    EXPECT_TRUE(app().gameIsPaused);

    closeAnnouncement();
    EXPECT_FALSE(w().story.showingNewAbility);
    EXPECT_TRUE(app().gameIsPaused);  // the crafter still holds the world
    // A second press finds it owned.
    const int bleeps = played("bleep");
    pressCraft();
    EXPECT_EQ(played("bleep") - bleeps, 1);
    EXPECT_EQ(w().gameData.integer("hero", "coin"), 400);
    const int closeBeeps = played("beep");
    tapOn(named("crafterClose"));
    EXPECT_FALSE(crafterOpen());
    EXPECT_EQ(played("beep") - closeBeeps, 1);
    EXPECT_FALSE(app().gameIsPaused);
    expectHud(true);
    EXPECT_FALSE(w().story.showcaseOrStory);
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::talk);
    // The "Menu" button waits for the hero to walk away from the crafter.
    EXPECT_FALSE(w().hud.inventoryButton.lock()->isEnabled());

    game::reloadCurrentStage(w());
    h.advanceMs(2000);
    EXPECT_EQ(w().gameData.integer("hero", "coin"), 400);
    EXPECT_EQ(held()["coal"], 0);
    EXPECT_EQ(held()["opal"], 0);
    EXPECT_TRUE(w().gameData.flag("ability", "bomb"));
    talkToTheCrafter();
    EXPECT_TRUE(sameColor(frameTint("bomb"), 1, 0, 0));
    choose("bomb");
    EXPECT_EQ(price(), "Crafted");
}

// Coins equal to the price and materials equal to the need are enough; one fewer of either, a
// second level without its base, or an ability owned already only "bleep", and the record and
// the file stay as they were.
TEST_F(CrafterWindowTest, ACraftShortOfCoinsOrMaterialsOnlyBleepsAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(game::GameData&)> change;
        const char* key;
        bool crafts;
    };
    auto set = [](const char* sub, const char* key, nlohmann::json v) {
        return [=](game::GameData& r) { r.set(sub, key, v); };
    };
    auto teleportKit = [](game::GameData& r) {
        r.set("hero", "coin", 200);
        r.set("inventory", "flower", 5);
        r.set("inventory", "sapphire", 1);
    };
    auto then = [](auto first, auto second) {
        return [=](game::GameData& r) {
            first(r);
            second(r);
        };
    };
    const std::vector<Case> cases = {
        {"exactly the price and the need", teleportKit, "teleport", true},
        {"one coin short", then(teleportKit, set("hero", "coin", 199)), "teleport", false},
        {"one flower short", then(teleportKit, set("inventory", "flower", 4)), "teleport", false},
        {"no sapphire entry",
         then(teleportKit, [](game::GameData& r) { r.inventory().erase("sapphire"); }), "teleport",
         false},
        {"owned already", then(teleportKit, set("ability", "teleport", true)), "teleport", false},
        {"a second level without its base",
         then(set("inventory", "stick", 4),
              then(set("inventory", "amethyst", 1), set("hero", "coin", 5000))),
         "teleportLv2", false},
    };
    enterWith(pastTheStart());
    talkToTheCrafter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameData r = pastTheStart();
        c.change(r);
        w().gameData = r;
        game::saveWorld(w());
        const std::string fileBefore = *h.readDataFile(game::saveFileName(1));
        const nlohmann::json before = w().gameData.toJson();
        win().crafterSelection = c.key;
        game::updateCombiner(w());
        EXPECT_EQ(game::canCraft(w(), c.key), c.crafts);
        const int bleeps = played("bleep");
        pressCraft();
        EXPECT_EQ(played("bleep") - bleeps, c.crafts ? 0 : 1);
        if (c.crafts) {
            EXPECT_EQ(w().gameData.integer("hero", "coin"), 0);
            EXPECT_EQ(held()["flower"], 0);
            EXPECT_EQ(held()["sapphire"], 0);
            EXPECT_TRUE(w().gameData.flag("ability", c.key));
        } else {
            EXPECT_EQ(w().gameData.toJson(), before);
            EXPECT_EQ(*h.readDataFile(game::saveFileName(1)), fileBefore);
        }
        h.advanceMs(600);  // the announcement of a craft, closed again
        closeAnnouncement();
        ASSERT_TRUE(game::windowOnTop(w(), game::WindowId::crafter));
    }
}

// A second level is chosen only once its base is owned: the base's owner sees it white and can
// choose it; one whose base is missing stays dark, and a tap on it only beeps.
TEST_F(CrafterWindowTest, ASecondLevelIsChosenOnlyOnceItsBaseIsOwned) {
    enterWith(pastTheStart({{"ability", "teleport", true},
                            {"hero", "coin", 1000},
                            {"inventory", "stick", 4},
                            {"inventory", "amethyst", 1}}));
    talkToTheCrafter();
    // The window opens on the owned teleport.
    EXPECT_EQ(price(), "Crafted");
    EXPECT_EQ(countText(1), "");
    EXPECT_TRUE(sameColor(frameTint("teleport"), 1, 0, 0));
    EXPECT_TRUE(sameColor(frameTint("teleportLv2"), 1, 1, 1));
    EXPECT_TRUE(sameColor(frameTint("hookLv2"), 0.2f, 0.2f, 0.2f));
    // Icons are never tinted.
    const auto& teleportCell = win().grid[gridIndex("teleport")].cell;
    EXPECT_TRUE(sameColor(teleportCell.icon.lock()->fill, 1, 1, 1));

    choose("teleportLv2");
    EXPECT_EQ(win().crafterSelection, "teleportLv2");
    EXPECT_EQ(countText(0), "4/4");
    EXPECT_EQ(materialIcon(0), "Background/mapItems/stick.png");
    EXPECT_TRUE(win().materials[0].icon.lock()->isVisible);
    EXPECT_FALSE(win().materialBlanks[0].lock()->isVisible);
    EXPECT_EQ(price(), "1000/1000");
    EXPECT_EQ(description(), "Teleport to any Campfire");

    const int beeps = played("beep");
    auto mark = win().crafterSelectionFrame.lock();
    const double markY = mark->y;
    choose("hookLv2");
    EXPECT_EQ(played("beep") - beeps, 1);
    EXPECT_EQ(win().crafterSelection, "teleportLv2");
    EXPECT_DOUBLE_EQ(mark->y, markY);

    pressCraft();
    EXPECT_TRUE(w().gameData.flag("ability", "teleportLv2"));
    EXPECT_EQ(w().gameData.integer("hero", "coin"), 0);
    EXPECT_TRUE(sameColor(frameTint("teleportLv2"), 1, 0, 0));
}

// Between the craft and its announcement the crafter may still be closed: the world comes back,
// and the announcement opens over it half a second after the craft; a crafted teleport lights
// the home campfire.
TEST_F(CrafterWindowTest, ClosedBeforeItsAnnouncementTheCraftIsAnnouncedOverTheRunningWorld) {
    enterWith(pastTheStart({{"inventory", "flower", 5}, {"inventory", "sapphire", 1}}));
    talkToTheCrafter();
    pressCraft();
    EXPECT_TRUE(w().gameData.flag("ability", "teleport"));
    tapOn(named("crafterClose"));
    EXPECT_FALSE(crafterOpen());
    EXPECT_FALSE(app().gameIsPaused);
    h.advanceMs(550);
    EXPECT_TRUE(w().story.showingNewAbility);
    EXPECT_TRUE(game::windowOpen(w(), game::WindowId::craftAnnouncement));
    EXPECT_TRUE(w().gameData.flag("whatStage", "two"));
    EXPECT_EQ((*savedRecord())["ability"]["teleport"], true);
    EXPECT_EQ((*savedRecord())["whatStage"]["two"], true);
}

// Every talk builds the window anew on "teleport", whatever was on view when it closed; nothing
// opens while the scene is being left.
TEST_F(CrafterWindowTest, EachTalkBuildsTheWindowAnewAndNoneOpensWhileLeaving) {
    enterWith(pastTheStart());
    talkToTheCrafter();
    auto first = game::crafterWindowOf(w());
    choose("hook");
    EXPECT_EQ(win().crafterSelection, "hook");
    game::closeWindowCrafter(w());
    talkToTheCrafter();
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(win().crafterSelection, "teleport");
    EXPECT_TRUE(crafterOpen());
    game::closeWindowCrafter(w());

    app().leavingStage = true;
    game::createCrafterUI(w());
    EXPECT_FALSE(crafterOpen());
}

// Hand-edited saves, as the load mends them: the window opens on each and reads the counts
// whole and never below 0, and a purse the load has brought to 0 buys nothing.
struct OddRecord {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* flowers;   // the teleport's first count text
    const char* sapphire;  // its second
    const char* price;
    bool crafts;
};

void PrintTo(const OddRecord& r, std::ostream* os) {
    *os << r.what;
}

class CrafterOddRecordTest : public CrafterWindowTest,
                             public ::testing::WithParamInterface<OddRecord> {};

TEST_P(CrafterOddRecordTest, TheWindowOpensAndReadsTheRecordAsTheLoadMendedIt) {
    game::GameData r = pastTheStart({{"inventory", "sapphire", 1}});
    GetParam().edit(r.toJson());
    enterWith(r);
    talkToTheCrafter();
    ASSERT_TRUE(crafterOpen());
    EXPECT_EQ(countText(0), GetParam().flowers);
    EXPECT_EQ(countText(1), GetParam().sapphire);
    EXPECT_EQ(price(), GetParam().price);
    EXPECT_EQ(game::canCraft(w(), "teleport"), GetParam().crafts);
    pressCraft();
    EXPECT_EQ(w().gameData.flag("ability", "teleport"), GetParam().crafts);
    EXPECT_GE(w().gameData.integer("hero", "coin"), 0);
    for (const game::AbilityRecipe& recipe : game::abilityRecipes()) {
        choose(std::string(recipe.key));
        EXPECT_FALSE(price().empty()) << recipe.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandEditedSaves, CrafterOddRecordTest,
    ::testing::Values(OddRecord{"fractional flowers",
                                [](nlohmann::json& d) { d["inventory"]["flower"] = 5.9; }, "5/5",
                                "1/1", "200/500", true},
                      OddRecord{"fractional flowers below the need",
                                [](nlohmann::json& d) { d["inventory"]["flower"] = 4.99; }, "5/4",
                                "1/1", "200/500", false},
                      OddRecord{"negative flowers",
                                [](nlohmann::json& d) { d["inventory"]["flower"] = -3; }, "5/0",
                                "1/1", "200/500", false},
                      OddRecord{"a count that is text",
                                [](nlohmann::json& d) { d["inventory"]["sapphire"] = "one"; },
                                "5/3", "1/0", "200/500", false},
                      OddRecord{"no inventory at all",
                                [](nlohmann::json& d) { d["inventory"] = nlohmann::json::array(); },
                                "5/0", "1/0", "200/500", false},
                      OddRecord{"negative coins",
                                [](nlohmann::json& d) {
                                    d["hero"]["coin"] = -50;
                                    d["inventory"]["flower"] = 5;
                                },
                                "5/5", "1/1", "200/0", false},
                      OddRecord{"fractional coins",
                                [](nlohmann::json& d) {
                                    d["hero"]["coin"] = 200.75;
                                    d["inventory"]["flower"] = 5;
                                },
                                "5/5", "1/1", "200/200", true},
                      OddRecord{"no ability record", [](nlohmann::json& d) { d.erase("ability"); },
                                "5/3", "1/1", "200/500", false},
                      OddRecord{"an ability flag that is text",
                                [](nlohmann::json& d) {
                                    d["ability"]["teleport"] = "yes";
                                    d["ability"]["bomb"] = 1;
                                },
                                "5/3", "1/1", "200/500", false},
                      OddRecord{"a second level owned without its base",
                                [](nlohmann::json& d) { d["ability"]["teleportLv2"] = true; },
                                "5/3", "1/1", "200/500", false}),
    [](const ::testing::TestParamInfo<OddRecord>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

}  // namespace
