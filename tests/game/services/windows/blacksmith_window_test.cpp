// The blacksmith: the window a talk with him ends in, its two pages for the hero and the robot,
// the upgrade that spends materials and the hero's coins and saves, the refusals that change
// nothing, the values that enter play only at the next build of the world, and hand-edited saves.
#include "game/services/windows/blacksmith_window.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/combat/hero_damage.hpp"
#include "game/combat/sword_hits.hpp"
#include "game/core/button_layout.hpp"
#include "game/hero/stat_formulas.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/services/windows/upgrade_tables.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "windows_fixture.hpp"

namespace {

using game::GearOwner;
using game::GearPage;
using game::TalkTarget;
using windows_test::WindowsTest;

class BlacksmithWindowTest : public WindowsTest {
  protected:
    // The end of a talk with the blacksmith: the scenario left the world paused and the HUD
    // hidden.
    void talkToTheBlacksmith() {
        w().story.talkingTo = TalkTarget::blacksmith;
        game::pauseGame(w());
        game::handOverAfterScenario(w());
        h.advanceMs(100);  // past the pop-in
    }
    platform::DisplayObject* find(const std::string& name) {
        return world_test::findNamed(*w().layers.sceneGroup.lock(), name);
    }
    platform::DisplayObject& named(const std::string& name) {
        platform::DisplayObject* obj = find(name);
        EXPECT_NE(obj, nullptr) << name;
        return *obj;
    }
    std::string text(const std::string& name) {
        platform::DisplayObject* obj = find(name);
        if (!obj || obj->kind() != platform::ObjectKind::Text) return "(none)";
        return static_cast<platform::Text&>(*obj).text();
    }
    void tapOn(const platform::DisplayObject& obj) {
        const platform::Bounds b = obj.contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    game::BlacksmithWindow& win() {
        auto win = game::blacksmithWindowOf(w());
        EXPECT_NE(win, nullptr);
        return *win;
    }
    bool smithOpen() { return game::windowOpen(w(), game::WindowId::blacksmith); }
    // A touch on the Upgrade button released over it.
    void pressUpgrade() {
        auto button = win().upgradeButton.lock();
        ASSERT_NE(button, nullptr);
        const platform::Bounds b = button->contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        h.touch(0, platform::TouchPhase::Began, x, y);
        h.touch(0, platform::TouchPhase::Ended, x, y);
    }
    platform::Color upgradeLabel() {
        auto button = win().upgradeButton.lock();
        for (const platform::ObjPtr& child : button->children()) {
            if (child->kind() == platform::ObjectKind::Text) return child->fill;
        }
        ADD_FAILURE() << "the Upgrade button has no label";
        return {};
    }
    // The page's material lines, top down.
    std::vector<std::string> materialLines() {
        std::vector<std::string> lines;
        for (int i = 0; find("blacksmithMaterial" + std::to_string(i)); ++i) {
            lines.push_back(text("blacksmithMaterial" + std::to_string(i)));
        }
        return lines;
    }
    void choose(GearPage page, GearOwner who) {
        tapOn(named(page == GearPage::weapon ? "blacksmithWeaponTab" : "blacksmithArmorTab"));
        tapOn(named(who == GearOwner::hero ? "blacksmithHeroPortrait" : "blacksmithRobot"));
    }
    nlohmann::json gear(const char* who, const char* which) {
        return w().gameData.section(who)[which];
    }
};

bool sameColor(const platform::Color& c, float r, float g, float b) {
    return c.r == r && c.g == g && c.b == b;
}

// The tables' hero columns are what his levels give him at every build of the world; every row
// is worth more than the one before and costs more; the pages and the characters are found by
// their own names.
TEST(UpgradeTables, TheHerosColumnsAreTheValuesHisLevelsGiveHimAndEveryStepIsWorthMore) {
    for (const game::GearPageDef& page : game::gearPages()) {
        SCOPED_TRACE(std::string(page.name));
        EXPECT_EQ(&game::gearPage(page.page), &page);
        ASSERT_EQ(page.table.size(), 6u);
        for (int level = game::kFirstGearLevel; level <= game::kLastGearLevel; ++level) {
            const game::UpgradeRow* row = game::upgradeRow(page.table, level);
            ASSERT_NE(row, nullptr);
            const auto bought = page.page == GearPage::weapon ? game::swordPowerForLevel(level)
                                                              : game::armorDefenseForLevel(level);
            EXPECT_EQ(bought, row->hero) << "level " << level;
            if (const game::UpgradeRow* before = game::upgradeRow(page.table, level - 1)) {
                EXPECT_GT(row->hero, before->hero);
                EXPECT_GT(row->robot, before->robot);
                EXPECT_GT(row->cost, before->cost);
            }
        }
        EXPECT_EQ(game::upgradeRow(page.table, 0), nullptr);
        EXPECT_EQ(game::upgradeRow(page.table, 7), nullptr);
    }
    for (const game::GearOwnerDef& owner : game::gearOwners()) {
        EXPECT_EQ(&game::gearOwner(owner.owner), &owner);
    }
}

// The end of a talk opens the window over the paused world on the hero's weapon: the table's
// values (not the record's power of 10), the step's materials against the pack, the next level's
// cost against the purse. Its close image gives the world and the HUD back with "beep".
TEST_F(BlacksmithWindowTest, ATalksEndOpensTheHerosWeaponPageAndTheCloseGivesTheWorldBack) {
    enterWith(pastTheStart({{"inventory", "clay", 1}}));
    talkToTheBlacksmith();
    ASSERT_TRUE(smithOpen());
    EXPECT_EQ(h.log().count("blacksmith ui"), 1);
    EXPECT_TRUE(w().layers.blacksmithGroup.lock()->isVisible);
    EXPECT_TRUE(app().gameIsPaused);
    expectHud(false);

    EXPECT_EQ(text("blacksmithTitle"), "Light Sword");
    EXPECT_EQ(text("blacksmithLevel"), "Level 1 -> 2");
    EXPECT_EQ(text("blacksmithValue"), "Power 12 -> 16");
    EXPECT_EQ(materialLines(), (std::vector<std::string>{"clay 2/1", "stick 3/0"}));
    EXPECT_EQ(static_cast<platform::Image&>(named("blacksmithMaterial0Icon")).path(),
              "Background/mapItems/clay.png");
    EXPECT_EQ(text("blacksmithCost"), "Coin 600/500");
    EXPECT_EQ(text("blacksmithPurse"), "500");
    EXPECT_EQ(static_cast<platform::Image&>(named("blacksmithItem")).path(),
              "Background/sword.png");
    // Three lines below the first material line's top: the cost line sits under both.
    EXPECT_DOUBLE_EQ(named("blacksmithCost").y, 145 + 14 * 2);
    EXPECT_TRUE(sameColor(upgradeLabel(), 0, 0.8f, 0));
    EXPECT_TRUE(sameColor(named("blacksmithWeaponTab").fill, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(sameColor(named("blacksmithArmorTab").fill, 1, 1, 1));
    EXPECT_TRUE(sameColor(named("blacksmithHero").fill, 1, 1, 1));
    EXPECT_TRUE(sameColor(named("blacksmithHeroPortrait").fill, 1, 1, 1));
    EXPECT_TRUE(sameColor(named("blacksmithRobot").fill, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(sameColor(named("blacksmithRobotPortrait").fill, 0.5f, 0.5f, 0.5f));

    const int beeps = played("beep");
    tapOn(named("blacksmithClose"));
    EXPECT_FALSE(smithOpen());
    EXPECT_FALSE(w().layers.blacksmithGroup.lock()->isVisible);
    EXPECT_EQ(played("beep") - beeps, 1);
    h.advanceMs(200);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_FALSE(physicsPaused());
    expectHud(true);
    // The hero still stands at the blacksmith: the talk button comes back.
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::talk);
}

// The four pieces of gear, each taken one step with a new game's lists: exactly the materials of
// the step and the next level's cost come off (the robot's from the hero's purse too), the record
// takes the next level and its value, the file holds it at once, and the page shows the next step.
struct UpgradeCase {
    GearPage page;
    GearOwner who;
    const char* record[2];  // who, which
    const char* title;
    const char* level;
    const char* value;
    std::vector<std::string> materials;  // as drawn, with exactly enough held
    const char* cost;
    const char* icon;
    int cost2;                   // the coins the step takes
    const char* valueKey;        // the record's value written
    int valueAfter;              // and its new value
    const char* valueLineAfter;  // the page drawn again after the step
};

void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.record[0] << "." << c.record[1];
}

class BlacksmithUpgradeTest : public BlacksmithWindowTest,
                              public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(BlacksmithUpgradeTest, AStepSpendsItsMaterialsAndTheHerosCoinsAndIsSavedAtOnce) {
    const UpgradeCase& c = GetParam();
    game::GameData r = pastTheStart({{"hero", "coin", c.cost2}});
    const nlohmann::json step = r.section(c.record[0])[c.record[1]]["ingredients"][0];
    for (const auto& [item, qty] : step.items()) r.set("inventory", item, qty);
    r.set("inventory", "rock", 7);  // something the step does not ask
    enterWith(r);
    talkToTheBlacksmith();
    choose(c.page, c.who);
    EXPECT_EQ(win().blacksmithPage, c.page);
    EXPECT_EQ(win().selectedCharacter, c.who);
    EXPECT_EQ(text("blacksmithTitle"), c.title);
    EXPECT_EQ(text("blacksmithLevel"), c.level);
    EXPECT_EQ(text("blacksmithValue"), c.value);
    EXPECT_EQ(materialLines(), c.materials);
    EXPECT_EQ(text("blacksmithCost"), c.cost);
    EXPECT_EQ(static_cast<platform::Image&>(named("blacksmithItem")).path(), c.icon);

    const int beeps = played("beep"), bleeps = played("bleep");
    pressUpgrade();
    EXPECT_EQ(played("beep") - beeps, 1);  // the press's "began"
    EXPECT_EQ(played("anvil"), 1);
    EXPECT_EQ(played("bleep") - bleeps, 0);
    EXPECT_EQ(w().gameData.integer("hero", "coin"), 0);
    for (const auto& [item, qty] : step.items()) EXPECT_EQ(w().gameData.itemCount(item), 0) << item;
    EXPECT_EQ(w().gameData.itemCount("rock"), 7);
    EXPECT_EQ(gear(c.record[0], c.record[1])["level"], 2);
    EXPECT_EQ(gear(c.record[0], c.record[1])[c.valueKey], c.valueAfter);
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["hero"]["coin"], 0);
    EXPECT_EQ((*saved)[c.record[0]][c.record[1]]["level"], 2);
    EXPECT_EQ((*saved)[c.record[0]][c.record[1]][c.valueKey], c.valueAfter);
    for (const auto& [item, qty] : step.items()) EXPECT_EQ((*saved)["inventory"][item], 0);
    // The page is drawn again at once for the same character, its label green.
    EXPECT_EQ(text("blacksmithLevel"), "Level 2 -> 3");
    EXPECT_EQ(text("blacksmithValue"), c.valueLineAfter);
    EXPECT_EQ(text("blacksmithPurse"), "0");
    EXPECT_EQ(win().selectedCharacter, c.who);
    EXPECT_TRUE(sameColor(upgradeLabel(), 0, 0.8f, 0));
}

INSTANTIATE_TEST_SUITE_P(EveryPieceOfGear, BlacksmithUpgradeTest,
                         ::testing::Values(UpgradeCase{GearPage::weapon,
                                                       GearOwner::hero,
                                                       {"hero", "sword"},
                                                       "Light Sword",
                                                       "Level 1 -> 2",
                                                       "Power 12 -> 16",
                                                       {"clay 2/2", "stick 3/3"},
                                                       "Coin 600/600",
                                                       "Background/sword.png",
                                                       600,
                                                       "power",
                                                       16,
                                                       "Power 16 -> 19"},
                                           UpgradeCase{GearPage::weapon,
                                                       GearOwner::robot,
                                                       {"robot", "sword"},
                                                       "Laser Eye",
                                                       "Level 1 -> 2",
                                                       "Power 10 -> 11",
                                                       {"clay 1/1", "stick 2/2"},
                                                       "Coin 600/600",
                                                       "Background/laser.png",
                                                       600,
                                                       "power",
                                                       11,
                                                       "Power 11 -> 12"},
                                           UpgradeCase{GearPage::armor,
                                                       GearOwner::hero,
                                                       {"hero", "armor"},
                                                       "Backpack",
                                                       "Level 1 -> 2",
                                                       "Gear 12 -> 16",
                                                       {"clay 1/1", "cotton 2/2"},
                                                       "Coin 300/300",
                                                       "Background/backpack.png",
                                                       300,
                                                       "defense",
                                                       16,
                                                       "Gear 16 -> 19"},
                                           UpgradeCase{GearPage::armor,
                                                       GearOwner::robot,
                                                       {"robot", "armor"},
                                                       "Titanium",
                                                       "Level 1 -> 2",
                                                       "Energy 1 -> 2",
                                                       {"clay 1/1", "cotton 2/2"},
                                                       "Coin 300/300",
                                                       "Background/darkMetal.png",
                                                       300,
                                                       "defense",
                                                       2,
                                                       "Energy 2 -> 3"}),
                         [](const ::testing::TestParamInfo<UpgradeCase>& info) {
                             return std::string(info.param.record[0]) + "_" + info.param.record[1];
                         });

// What a press refuses changes neither the record nor the file: too few materials turn the label
// red; the materials with too few coins, or the last level, leave it green. Every refusal bleeps
// and says why on the console only.
TEST_F(BlacksmithWindowTest, ARefusedUpgradeBleepsAndLeavesTheRecordAndTheFileAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void(game::GameData&)> change;
        const char* reason;
        bool red;
    };
    auto kit = [](int clay, int stick, int coin) {
        return [=](game::GameData& r) {
            r.set("inventory", "clay", clay);
            r.set("inventory", "stick", stick);
            r.set("hero", "coin", coin);
        };
    };
    const std::vector<Case> cases = {
        {"a new game's pack", [](game::GameData&) {}, "Not enough ingredients!", true},
        {"one stick short", kit(2, 2, 5000), "Not enough ingredients!", true},
        {"no clay entry at all",
         [&](game::GameData& r) {
             kit(2, 3, 5000)(r);
             r.inventory().erase("clay");
         },
         "Not enough ingredients!", true},
        {"the materials but a new game's 500 coins", kit(2, 3, 500), "Not enough coin! Need: 600",
         false},
        {"one coin short", kit(2, 3, 599), "Not enough coin! Need: 600", false},
        {"the last level",
         [&](game::GameData& r) {
             kit(50, 50, 5000)(r);
             r.hero()["sword"]["level"] = 6;
         },
         "Sword is already at maximum level!", false},
    };
    enterWith(pastTheStart());
    talkToTheBlacksmith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameData r = pastTheStart();
        c.change(r);
        w().gameData = r;
        game::saveWorld(w());
        const std::string fileBefore = *h.readDataFile(game::saveFileName(1));
        const nlohmann::json before = w().gameData.toJson();
        game::displayBlacksmithUI(w());  // a freshly drawn page
        ASSERT_TRUE(sameColor(upgradeLabel(), 0, 0.8f, 0));
        h.log().clear();
        const int bleeps = played("bleep");
        pressUpgrade();
        EXPECT_EQ(played("bleep") - bleeps, 1);
        EXPECT_EQ(played("anvil"), 0);
        EXPECT_EQ(h.log().count(c.reason), 1);
        EXPECT_EQ(sameColor(upgradeLabel(), 0.8f, 0.1f, 0.1f), c.red);
        EXPECT_EQ(w().gameData.toJson(), before);
        EXPECT_EQ(*h.readDataFile(game::saveFileName(1)), fileBefore);
    }
    // The last level's page says so on both lines and asks for nothing.
    EXPECT_EQ(text("blacksmithLevel"), "Level 6 (Max)");
    EXPECT_EQ(text("blacksmithValue"), "Power 30 (Max)");
    EXPECT_EQ(text("blacksmithCost"), "Coin Max/5000");
    EXPECT_TRUE(materialLines().empty());
    EXPECT_DOUBLE_EQ(named("blacksmithCost").y, 145);
    // The armour's reasons name the armour.
    w().gameData.hero()["armor"]["level"] = 6;
    tapOn(named("blacksmithArmorTab"));
    h.log().clear();
    pressUpgrade();
    EXPECT_EQ(h.log().count("Armor is already at maximum level!"), 1);
    EXPECT_EQ(text("blacksmithValue"), "Gear 30 (Max)");
}

// The window only changes the save record: the sword's damage, the armour's defence, the robot's
// laser and its charge stay as the build made them, even when the hero's statistics are worked
// out again (as the menu does), and follow at the next build. The record loaded back then shows
// the same purse, pack and gear, and the window starts again on the hero's weapon.
TEST_F(BlacksmithWindowTest, UpgradesEnterPlayOnlyAtTheNextBuildWhichLoadsThemBack) {
    enterWith(pastTheStart({{"hero", "coin", 1800},
                            {"inventory", "clay", 5},
                            {"inventory", "stick", 5},
                            {"inventory", "cotton", 4}}));
    auto guard = spawn(kindOf(game::UnitType::guard), 600, 600);
    guard->def = guard->gear = 0;
    guard->shielded = false;
    auto damage = [&] {
        hero().luck = 0;
        hero().attackCounter = 1;  // a light blow: no roll, no factor
        hero().flashAttack = false;
        return game::swordDamage(w(), hero(), *guard);
    };
    auto loss = [&] {
        const double before = hero().health;
        game::heroTakeDamage(w(), hero(), 50);
        const double lost = before - hero().health;
        hero().health = before;
        return lost;
    };
    const double damageBefore = damage();
    EXPECT_EQ(w().party.swordPower, 12);
    EXPECT_EQ(w().party.armorDefense, 12);
    EXPECT_EQ(loss(), 38);
    EXPECT_EQ(w().party.robotUpgrade, 10);
    EXPECT_EQ(w().party.bulletLimit, 4 + 1);

    talkToTheBlacksmith();
    pressUpgrade();  // the hero's sword
    choose(GearPage::weapon, GearOwner::robot);
    pressUpgrade();
    choose(GearPage::armor, GearOwner::hero);
    pressUpgrade();
    choose(GearPage::armor, GearOwner::robot);
    pressUpgrade();
    EXPECT_EQ(played("anvil"), 4);
    EXPECT_EQ(w().gameData.integer("hero", "coin"), 0);
    tapOn(named("blacksmithClose"));
    h.advanceMs(200);
    game::scaleHeroStats(w(), hero());
    EXPECT_EQ(damage(), damageBefore);
    EXPECT_EQ(w().party.swordPower, 12);
    EXPECT_EQ(loss(), 38);
    EXPECT_EQ(w().party.robotUpgrade, 10);
    EXPECT_EQ(w().party.bulletLimit, 5);
    const nlohmann::json record = w().gameData.toJson();

    game::reloadCurrentStage(w());
    h.advanceMs(2000);
    EXPECT_EQ(w().gameData.toJson()["hero"], record["hero"]);
    EXPECT_EQ(w().gameData.toJson()["robot"], record["robot"]);
    EXPECT_EQ(w().gameData.toJson()["inventory"], record["inventory"]);
    EXPECT_EQ(w().party.swordPower, 16);
    EXPECT_EQ(w().party.armorDefense, 16);
    guard = spawn(kindOf(game::UnitType::guard), 600, 600);
    guard->def = guard->gear = 0;
    guard->shielded = false;
    EXPECT_EQ(damage(), damageBefore + 4);
    EXPECT_EQ(loss(), 34);
    EXPECT_EQ(w().party.robotUpgrade, 11);
    EXPECT_EQ(w().party.bulletLimit, 4 + 2);

    // A new build: the hero's weapon again, one step further.
    talkToTheBlacksmith();
    EXPECT_EQ(win().blacksmithPage, GearPage::weapon);
    EXPECT_EQ(win().selectedCharacter, GearOwner::hero);
    EXPECT_EQ(text("blacksmithLevel"), "Level 2 -> 3");
    EXPECT_EQ(text("blacksmithCost"), "Coin 900/0");
    EXPECT_EQ(materialLines(), (std::vector<std::string>{"coal 5/0", "iron 3/0"}));
    tapOn(named("blacksmithRobot"));
    EXPECT_EQ(text("blacksmithValue"), "Power 11 -> 12");
}

// Within one visit the window keeps its page and character: across the two characters, and
// across a close and the next talk.
TEST_F(BlacksmithWindowTest, PageAndCharacterLastBetweenOpeningsOfOneVisit) {
    enterWith(pastTheStart());
    talkToTheBlacksmith();
    const int beeps = played("beep");
    tapOn(named("blacksmithArmorTab"));
    EXPECT_EQ(played("beep") - beeps, 1);
    EXPECT_EQ(text("blacksmithValue"), "Gear 12 -> 16");
    EXPECT_TRUE(sameColor(named("blacksmithArmorTab").fill, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(sameColor(named("blacksmithWeaponTab").fill, 1, 1, 1));
    tapOn(named("blacksmithRobotPortrait"));
    EXPECT_EQ(played("beep") - beeps, 1);  // a character's tap is silent
    EXPECT_EQ(win().blacksmithPage, GearPage::armor);
    EXPECT_EQ(text("blacksmithValue"), "Energy 1 -> 2");
    EXPECT_TRUE(sameColor(named("blacksmithRobot").fill, 1, 1, 1));
    EXPECT_TRUE(sameColor(named("blacksmithHero").fill, 0.5f, 0.5f, 0.5f));
    tapOn(named("blacksmithHero"));
    EXPECT_EQ(win().blacksmithPage, GearPage::armor);
    EXPECT_EQ(text("blacksmithValue"), "Gear 12 -> 16");
    tapOn(named("blacksmithRobot"));

    auto first = game::blacksmithWindowOf(w());
    game::speakToBlacksmith(w());  // the close image's own step
    EXPECT_FALSE(smithOpen());
    h.advanceMs(200);
    talkToTheBlacksmith();
    EXPECT_EQ(game::blacksmithWindowOf(w()), first);
    EXPECT_EQ(win().blacksmithPage, GearPage::armor);
    EXPECT_EQ(win().selectedCharacter, GearOwner::robot);
    EXPECT_EQ(text("blacksmithTitle"), "Titanium");

    // Nothing opens while the scene is being left.
    game::speakToBlacksmith(w());
    app().leavingStage = true;
    game::speakToBlacksmith(w());
    EXPECT_FALSE(smithOpen());
}

// Hand-edited saves, as the load mends them (or, marked, as the record stands in memory): the
// window opens on each, draws a level outside 1 to 6 at the nearest end, falls back to a new
// game's list where the record has none for the level, reads counts whole and never below 0, and
// refuses what the purse cannot pay. The hero's sword page with clay 2, stick 3 and 1000 coins.
struct OddRecord {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    bool inMemory;  // the edit is made to the loaded record, past the load's mending
    const char* level;
    std::vector<std::string> materials;
    const char* cost;
    std::optional<int> coinsAfterUpgrade;  // none: refused
};

void PrintTo(const OddRecord& r, std::ostream* os) {
    *os << r.what;
}

class BlacksmithOddRecordTest : public BlacksmithWindowTest,
                                public ::testing::WithParamInterface<OddRecord> {};

TEST_P(BlacksmithOddRecordTest, TheWindowOpensAndDrawsTheRecordClampedAndWhole) {
    const OddRecord& c = GetParam();
    game::GameData r =
        pastTheStart({{"inventory", "clay", 2}, {"inventory", "stick", 3}, {"hero", "coin", 1000}});
    if (!c.inMemory) c.edit(r.toJson());
    enterWith(r);
    if (c.inMemory) c.edit(w().gameData.toJson());
    talkToTheBlacksmith();
    ASSERT_TRUE(smithOpen());
    EXPECT_EQ(text("blacksmithTitle"), "Light Sword");
    EXPECT_EQ(text("blacksmithLevel"), c.level);
    EXPECT_EQ(materialLines(), c.materials);
    EXPECT_EQ(text("blacksmithCost"), c.cost);
    const nlohmann::json before = w().gameData.toJson();
    pressUpgrade();
    if (c.coinsAfterUpgrade) {
        EXPECT_EQ(played("anvil"), 1);
        EXPECT_EQ(w().gameData.integer("hero", "coin"), *c.coinsAfterUpgrade);
        EXPECT_GE(w().gameData.itemCount("clay"), 0);
        EXPECT_GE(w().gameData.itemCount("stick"), 0);
        const auto& sword = w().gameData.hero()["sword"];
        EXPECT_GE(sword["level"].get<int>(), 2);
        EXPECT_LE(sword["level"].get<int>(), 6);
    } else {
        EXPECT_EQ(played("bleep"), 1);
        EXPECT_EQ(w().gameData.toJson(), before);
    }
    // Every page of both characters draws.
    for (GearPage page : {GearPage::weapon, GearPage::armor}) {
        for (GearOwner who : {GearOwner::hero, GearOwner::robot}) {
            choose(page, who);
            EXPECT_NE(text("blacksmithLevel"), "(none)");
        }
    }
}

const std::vector<std::string> kFirstStep = {"clay 2/2", "stick 3/3"};
const std::vector<std::string> kNone;

INSTANTIATE_TEST_SUITE_P(
    HandEditedSaves, BlacksmithOddRecordTest,
    ::testing::Values(
        OddRecord{"level 0", [](nlohmann::json& d) { d["hero"]["sword"]["level"] = 0; }, false,
                  "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"level minus 3", [](nlohmann::json& d) { d["hero"]["sword"]["level"] = -3; },
                  false, "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"level 7", [](nlohmann::json& d) { d["hero"]["sword"]["level"] = 7; }, false,
                  "Level 6 (Max)", kNone, "Coin Max/1000", std::nullopt},
        OddRecord{"level 99999", [](nlohmann::json& d) { d["hero"]["sword"]["level"] = 99999; },
                  false, "Level 6 (Max)", kNone, "Coin Max/1000", std::nullopt},
        OddRecord{"level 2 and a half",
                  [](nlohmann::json& d) { d["hero"]["sword"]["level"] = 2.5; }, false,
                  "Level 2 -> 3", (std::vector<std::string>{"coal 5/0", "iron 3/0"}),
                  "Coin 900/1000", std::nullopt},
        OddRecord{"a level that is text",
                  [](nlohmann::json& d) { d["hero"]["sword"]["level"] = "two"; }, false,
                  "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"in memory, a level that is text",
                  [](nlohmann::json& d) { d["hero"]["sword"]["level"] = "two"; }, true,
                  "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"no ingredients",
                  [](nlohmann::json& d) { d["hero"]["sword"].erase("ingredients"); }, false,
                  "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"in memory, no ingredients",
                  [](nlohmann::json& d) { d["hero"]["sword"].erase("ingredients"); }, true,
                  "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{
            "in memory, an empty list",
            [](nlohmann::json& d) { d["hero"]["sword"]["ingredients"] = nlohmann::json::array(); },
            true, "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"in memory, an entry that is no list",
                  [](nlohmann::json& d) { d["hero"]["sword"]["ingredients"][0] = 12; }, true,
                  "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"a negative quantity asked",
                  [](nlohmann::json& d) { d["hero"]["sword"]["ingredients"][0]["clay"] = -5; },
                  false, "Level 1 -> 2", (std::vector<std::string>{"clay 0/2", "stick 3/3"}),
                  "Coin 600/1000", 400},
        OddRecord{"negative clay", [](nlohmann::json& d) { d["inventory"]["clay"] = -4; }, false,
                  "Level 1 -> 2", (std::vector<std::string>{"clay 2/0", "stick 3/3"}),
                  "Coin 600/1000", std::nullopt},
        OddRecord{"in memory, negative clay",
                  [](nlohmann::json& d) { d["inventory"]["clay"] = -4; }, true, "Level 1 -> 2",
                  (std::vector<std::string>{"clay 2/0", "stick 3/3"}), "Coin 600/1000",
                  std::nullopt},
        OddRecord{"fractional sticks", [](nlohmann::json& d) { d["inventory"]["stick"] = 3.9; },
                  false, "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"in memory, fractional sticks below the need",
                  [](nlohmann::json& d) { d["inventory"]["stick"] = 2.99; }, true, "Level 1 -> 2",
                  (std::vector<std::string>{"clay 2/2", "stick 3/2"}), "Coin 600/1000",
                  std::nullopt},
        OddRecord{"negative coins", [](nlohmann::json& d) { d["hero"]["coin"] = -50; }, false,
                  "Level 1 -> 2", kFirstStep, "Coin 600/0", std::nullopt},
        OddRecord{"in memory, negative coins", [](nlohmann::json& d) { d["hero"]["coin"] = -50; },
                  true, "Level 1 -> 2", kFirstStep, "Coin 600/-50", std::nullopt},
        OddRecord{"fractional coins", [](nlohmann::json& d) { d["hero"]["coin"] = 600.75; }, false,
                  "Level 1 -> 2", kFirstStep, "Coin 600/600", 0},
        OddRecord{"no sword record", [](nlohmann::json& d) { d["hero"].erase("sword"); }, false,
                  "Level 1 -> 2", kFirstStep, "Coin 600/1000", 400},
        OddRecord{"in memory, a sword that is text",
                  [](nlohmann::json& d) { d["hero"]["sword"] = "sword"; }, true, "Level 1 -> 2",
                  kFirstStep, "Coin 600/1000", 400},
        OddRecord{"a name that is a number",
                  [](nlohmann::json& d) { d["hero"]["sword"]["name"] = 5; }, false, "Level 1 -> 2",
                  kFirstStep, "Coin 600/1000", 400},
        OddRecord{"no inventory at all",
                  [](nlohmann::json& d) { d["inventory"] = nlohmann::json::array(); }, false,
                  "Level 1 -> 2", (std::vector<std::string>{"clay 2/0", "stick 3/0"}),
                  "Coin 600/1000", std::nullopt}),
    [](const ::testing::TestParamInfo<OddRecord>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

}  // namespace
