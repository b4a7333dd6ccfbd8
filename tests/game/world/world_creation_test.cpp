// Building the world scene: the layers, the hero and the robot from the save record, hard mode,
// the hit effects, and the records it refuses to trust.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>

#include "game/combat/hit_effects.hpp"
#include "game/core/fixtures.hpp"
#include "game/hero/hero_sheet.hpp"
#include "game/records/hud_button.hpp"
#include "game/services/windows/campfire.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldRun;
using world_test::WorldTest;

std::vector<std::string> childNames(const platform::Group& g) {
    std::vector<std::string> out;
    for (const auto& c : g.children()) out.push_back(c->debugName);
    return out;
}

TEST_F(WorldTest, ANewGameStartsOnScreenTwentyWithTheHeroAndRobotFromTheDefaults) {
    enterWorld();
    EXPECT_EQ(w().saveSlot, 1);
    EXPECT_EQ(w().whatStage, 20);
    EXPECT_DOUBLE_EQ(hero().x, 150);
    EXPECT_DOUBLE_EQ(hero().y, 120);
    EXPECT_EQ(hero().sequence(), "idle_down");
    EXPECT_TRUE(hero().isPlaying());
    // The robot starts 10 left of and above the hero; its follow has begun to close in by then.
    EXPECT_NEAR(robot().x, 140, 0.5);
    EXPECT_NEAR(robot().y, 110, 0.5);
    EXPECT_TRUE(w().party.robotIsHere);
    EXPECT_FALSE(w().isHardMode);

    EXPECT_DOUBLE_EQ(hero().health, 169);
    EXPECT_EQ(hero().level, 1);
    EXPECT_EQ(hero().maxHealth, 210);
    EXPECT_EQ(hero().maxStamina, 64);
    EXPECT_DOUBLE_EQ(hero().stamina, 64);
    EXPECT_EQ(hero().str, 27);
    EXPECT_EQ(hero().def, 16);
    EXPECT_EQ(hero().gear, 2);
    EXPECT_EQ(hero().power, 3);
    EXPECT_EQ(hero().potionCapacity, 2);
    EXPECT_EQ(robot().power, 7);
    // The saved sword power 10 and armour defence 9 give way to the values of their levels.
    EXPECT_EQ(w().party.swordPower, 12);
    EXPECT_EQ(w().party.armorDefense, 12);
    EXPECT_EQ(w().party.bulletLimit, 5);
    EXPECT_EQ(w().party.currentBullets, 5);
    EXPECT_EQ(w().party.robotUpgrade, 10);

    // The first visit of a new slot marks screen 20 visited: the slot's first save.
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["whatStage"]["maptwenty"], true);
    EXPECT_EQ((*saved)["mapStage"]["no"], 20);
    EXPECT_EQ(w().screen.mapName, "mapLeftLeftCenter");
    EXPECT_DOUBLE_EQ(w().screen.mapWidth, 1620);
    EXPECT_DOUBLE_EQ(w().screen.mapHeight, 600);
}

TEST_F(WorldTest, LayersStackInTheirOrderWithTheWorldLayersInsideTheCamera) {
    enterWorld();
    auto view = w().layers.sceneGroup.lock();
    ASSERT_TRUE(view);
    EXPECT_EQ(childNames(*view),
              (std::vector<std::string>{"joystickLayer", "cameraGroup", "uiGroup", "ui2Group"}));
    EXPECT_EQ(childNames(camera()),
              (std::vector<std::string>{"groundLayer", "worldLayer", "main2Group"}));
    auto ui = childNames(*w().layers.uiGroup.lock());
    ASSERT_GE(ui.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(ui.begin(), ui.begin() + 4),
              (std::vector<std::string>{"blacksmithGroup", "merchantGroup", "worldMapGroup",
                                        "potionGroup"}));
    EXPECT_FALSE(w().layers.blacksmithGroup.lock()->isVisible);

    // The joystick's region: from the screen's left edge at y = 50, 60% by 95% of the screen.
    auto area = w().layers.joystickArea.lock();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->parent(), w().layers.joystickLayer.lock().get());
    double fullW = w().screenRight - w().screenLeft, fullH = w().screenBottom - w().screenTop;
    platform::Bounds b = area->contentBounds();
    EXPECT_NEAR(b.xMin, w().screenLeft, 1e-9);
    EXPECT_NEAR(b.yMin, 50, 1e-9);
    EXPECT_NEAR(b.width(), 0.6 * fullW, 1e-9);
    EXPECT_NEAR(b.height(), 0.95 * fullH, 1e-9);
    EXPECT_DOUBLE_EQ(area->alpha, 0.1);

    auto mark = w().layers.markTarget.lock();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->parent(), w().layers.main2Group.lock().get());
    EXPECT_DOUBLE_EQ(mark->alpha, 0);
    EXPECT_EQ(mark->sequence(), "mark");
    EXPECT_FALSE(mark->isPlaying());

    EXPECT_EQ(hero().parent(), w().layers.worldLayer.lock().get());
    EXPECT_EQ(robot().parent(), w().layers.worldLayer.lock().get());
    auto hud = w().hud.healthBarGroupHero.lock();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->parent(), w().layers.ui2Group.lock().get());
    EXPECT_EQ(w().fight.timeScaledList.front().lock().get(), &hero());
}

// A probe touching the hero at a chosen distance shows which of his elements reach it: the
// elements are numbered feet, hurt box, aggro (65), targeting (100), loot (25). The loot circle
// meets dropped loot alone, and nothing else meets it.
TEST_F(WorldTest, TheHerosBodyElementsAreNumberedInTheirOrder) {
    enterWorld();
    struct Probe {
        double dy;  // below the hero's feet
        platform::CollisionFilter filter;
        std::set<int> elements;
    };
    const Probe probes[] = {
        {90, {}, {4}},
        {50, {}, {3, 4}},
        {20, {}, {3, 4}},
        {0, {}, {1, 2, 3, 4}},
        {20, game::kLootFilter, {5}},
        {50, game::kLootFilter, {}},
    };
    platform::Group& layer = *w().layers.worldLayer.lock();
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.dy);
        auto probe = platform::newCircle(layer, hero().x, hero().y + p.dy, 1);
        std::set<int> touched;
        auto& physics = platform::physics();
        platform::FixtureDef dot = platform::FixtureDef::circle(1);
        dot.isSensor = true;
        dot.filter = p.filter;
        physics.addBody(*probe, platform::BodyType::Static, {dot});
        physics.addCollisionListener(*probe, [&](const platform::CollisionEvent& e) {
            if (e.began() && e.other == &hero()) touched.insert(e.otherElement);
        });
        h.step(2);
        EXPECT_EQ(touched, p.elements);
        probe->removeSelf();
        h.step();
    }
}

TEST_F(WorldTest, TheHeroHasEverySequenceOfHisSheet) {
    enterWorld();
    std::vector<std::string> names = {"death", "deflectDemo"};
    for (const char* d : {"down", "right", "left", "up"}) {
        names.push_back(std::string("idle_") + d);
    }
    for (const char* m : {"Walk", "Run", "Run2"}) {
        for (const char* d : {"down", "right", "left", "up"}) names.push_back(d + std::string(m));
    }
    for (const char* a : {"attack", "attack2", "attack3", "attack4", "dash", "hook", "plant"}) {
        for (const char* d :
             {"down", "downright", "downleft", "right", "left", "upright", "upleft", "up"}) {
            names.push_back(std::string(a) + "_" + d);
        }
    }
    for (const auto& n : names) EXPECT_TRUE(hero().hasSequence(n)) << n;
    EXPECT_EQ(game::heroSequences().size(), names.size());

    struct Frames {
        const char* sequence;
        std::vector<int> sheetFrames;
        double time;
    };
    const Frames rows[] = {
        {"idle_left", {79, 80}, 1200},
        {"upRun2", {170, 171}, 500},
        {"attack3_downleft", {61, 62, 63, 64, 65}, 400},
        {"attack4_upright", {287, 288}, 400},
        {"dash_up", {209, 210}, 350},
        {"hook_up", {248, 249}, 400},
        {"plant_left", {118, 119, 123, 119}, 400},
    };
    for (const Frames& r : rows) {
        SCOPED_TRACE(r.sequence);
        hero().setSequence(r.sequence);
        EXPECT_DOUBLE_EQ(hero().sequenceTime(r.sequence), r.time);
        for (std::size_t i = 0; i < r.sheetFrames.size(); ++i) {
            hero().setFrame(static_cast<int>(i) + 1);
            EXPECT_EQ(hero().sheetFrame(), r.sheetFrames[i]);
        }
    }
}

TEST_F(WorldTest, TheHeroStandsWhereTheSavedRecordPutsHimWithItsProgress) {
    writeSave(1, record({{"hero", "x", 400.5},
                         {"hero", "y", 300},
                         {"hero", "level", 10},
                         {"hero", "health", 55},
                         {"mapStage", "no", 5},
                         {"extra", "potionCapacity", 3}}));
    enterWorld();
    EXPECT_EQ(w().whatStage, 5);
    EXPECT_DOUBLE_EQ(hero().x, 400.5);
    EXPECT_DOUBLE_EQ(hero().y, 300);
    EXPECT_NEAR(robot().x, 390.5, 0.5);
    EXPECT_NEAR(robot().y, 290, 0.5);
    EXPECT_DOUBLE_EQ(hero().health, 55);
    EXPECT_EQ(hero().maxHealth, 220);
    EXPECT_EQ(robot().power, 17);
    EXPECT_EQ(hero().potionCapacity, 3);
    EXPECT_EQ(w().screen.mapName, "mapCenterUp");
}

// Anything but a whole screen number from 1 to 26 is no screen to build: the visit starts where
// a new game does, and says so. That is a repair: the file as it was is kept before the first
// save replaces it.
TEST(WorldRecord, ARecordWithoutAValidScreenNumberStartsOnScreenTwenty) {
    const nlohmann::json bad[] = {0, 27, -3, 3.5, "five", nullptr, 1e9};
    for (const auto& no : bad) {
        SCOPED_TRACE(no.dump());
        WorldRun run;
        game::GameData r = WorldRun::record({{"hero", "x", 900}, {"hero", "y", 800}});
        r.mapStage()["no"] = no;
        run.writeSave(1, r);
        const auto original = run.h.readDataFile("savefile_mode1.json");
        run.enterWorld();
        EXPECT_EQ(run.w().whatStage, 20);
        EXPECT_DOUBLE_EQ(run.hero().x, 150);
        EXPECT_DOUBLE_EQ(run.hero().y, 120);
        EXPECT_EQ(run.h.log().count("is not a screen from 1 to 26"), 1);
        EXPECT_EQ(run.w().gameData.integer("mapStage", "no"), 20);
        EXPECT_EQ(run.h.readDataFile("savefile_mode1.json.before-repair"), original);
    }
}

// The screens' bounds are known where the visit takes the record: a position beyond them is moved
// to the nearest point inside, said in the log, and saved that way.
TEST(WorldRecord, ASavedPositionOutsideTheMapIsMovedIntoIt) {
    struct Case {
        int screen;
        double x, y, wantX, wantY;
    };
    const Case cases[] = {
        {20, -50, 300, 0, 300},              // screen 20 is 1620 by 600
        {20, 700, 5000, 700, 600},           //
        {20, 700, -1e300, 700, 0},           // the repair has brought it to -1e8 already
        {21, 400, 1700, 400, 1620},          // screen 21 stands upright, 1080 by 1620
        {21, -1, -1, 0, 0},                  //
        {20, 1500.5, 599.5, 1500.5, 599.5},  // inside: as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + ": " + std::to_string(c.x) + ", " +
                     std::to_string(c.y));
        WorldRun run;
        run.writeSave(1,
                      WorldRun::record(
                          {{"hero", "x", c.x}, {"hero", "y", c.y}, {"mapStage", "no", c.screen}}));
        const auto original = run.h.readDataFile("savefile_mode1.json");
        run.enterWorld();
        EXPECT_EQ(run.w().whatStage, c.screen);
        // The first frame's physics may nudge him; he stays on the map.
        EXPECT_NEAR(run.hero().x, c.wantX, 20);
        EXPECT_NEAR(run.hero().y, c.wantY, 20);
        EXPECT_DOUBLE_EQ(run.w().gameData.num("hero", "x"), c.wantX);
        EXPECT_DOUBLE_EQ(run.w().gameData.num("hero", "y"), c.wantY);
        const bool moved = c.x != c.wantX || c.y != c.wantY;
        EXPECT_EQ(run.h.log().count("lies outside screen"), moved ? 1 : 0);
        // Moving him is a repair, with the file as it was kept; a sound place keeps no copy.
        const auto kept = run.h.readDataFile("savefile_mode1.json.before-repair");
        EXPECT_EQ(kept, moved ? original : std::nullopt);
    }
}

// A damaged file may hold numbers no play makes: the equipment is read as whole numbers clamped to
// what a save may hold, and the robot's charge and armour add up without overflowing.
TEST(WorldRecord, HugeOrFractionalEquipmentNumbersAreReadAsClampedWholeNumbers) {
    constexpr int kMax = static_cast<int>(game::kMaxSavedAmount);
    WorldRun run;
    game::GameData r = WorldRun::record({{"robot", "charge", kMax}});
    r.section("robot")["armor"]["defense"] = 5;
    r.section("robot")["sword"]["power"] = 2.5;
    r.section("hero")["armor"]["level"] = 0;  // no upgrade level: the saved defence stands
    r.section("hero")["armor"]["defense"] = 1e20;
    r.section("hero")["sword"]["level"] = 7;
    r.section("hero")["sword"]["power"] = -1e20;
    run.writeSave(1, r);
    run.enterWorld();
    EXPECT_EQ(run.w().party.bulletLimit, kMax + 5);
    EXPECT_EQ(run.w().party.currentBullets, kMax + 5);
    EXPECT_EQ(run.w().party.robotUpgrade, 2);
    EXPECT_EQ(run.w().party.armorDefense, kMax);
    EXPECT_EQ(run.w().party.swordPower, -kMax);
}

TEST(WorldRecord, HardModeIsOnOnlyWhenThePreferenceSaysTrue) {
    const std::pair<std::optional<std::string>, bool> rows[] = {
        {std::nullopt, false}, {"true", true}, {"false", false}, {"yes", false}, {"TRUE", false}};
    for (const auto& [stored, hard] : rows) {
        SCOPED_TRACE(stored.value_or("(none)"));
        WorldRun run;
        if (stored) platform::preferences().set("hardModeOn", *stored);
        run.enterWorld(2);
        EXPECT_EQ(run.w().isHardMode, hard);
    }
}

TEST_F(WorldTest, AfterACampfireRestTheVisitOpensWithTheCampfireButtons) {
    app().campfireRested = true;
    enterWorld();
    EXPECT_FALSE(app().campfireRested);
    EXPECT_TRUE(game::campfireButtonsShown(w()));
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::talk);
}

// Both one-shot effects are gone once their sequence has run: a hit animation left behind would
// hang on its last frame over the spot for the rest of the visit.
TEST_F(WorldTest, AHitAnimationAndAHeroEffectGoWhenTheirSequenceHasRun) {
    enterWorld();
    for (const auto& [name, ms] : {std::pair{"boom", 600.0}, std::pair{"explode", 700.0}}) {
        SCOPED_TRACE(name);
        auto fx = game::createEffect(w(), 200, 100, name);
        ASSERT_TRUE(fx);
        EXPECT_DOUBLE_EQ(fx->y, 95);
        EXPECT_EQ(fx->sequence(), name);
        h.advanceMs(ms - 20);
        EXPECT_FALSE(fx->isRemoved());
        h.advanceMs(40);
        EXPECT_TRUE(fx->isRemoved());
    }

    struct Side {
        double x;
        double xScale;
    };
    for (Side s : {Side{hero().x + 30, -1}, Side{hero().x, -1}, Side{hero().x - 30, 1}}) {
        auto fx = game::createHeroEffects(w(), s.x, 100, "heal2");
        ASSERT_TRUE(fx);
        EXPECT_DOUBLE_EQ(fx->xScale, s.xScale);
        EXPECT_EQ(w().fight.timeScaledList.back().lock(), fx);
        h.advanceMs(1380);
        EXPECT_FALSE(fx->isRemoved());
        h.advanceMs(40);
        EXPECT_TRUE(fx->isRemoved());
    }
}

// A hit-stop holds every transition, and with them the effect's removal.
TEST_F(WorldTest, AHeroEffectLastsLongerWhenTransitionsArePausedMeanwhile) {
    enterWorld();
    auto fx = game::createHeroEffects(w(), 100, 100, "hit3");
    h.advanceMs(100);
    platform::transitions().pauseAll();
    h.advanceMs(500);
    platform::transitions().resumeAll();
    EXPECT_FALSE(fx->isRemoved());
    h.advanceMs(220);
    EXPECT_TRUE(fx->isRemoved());
}

}  // namespace
