/*
 * Small screen defs written as constant tables are handed to the builder, and the tests then look
 * at the world it made. A def goes in through enterDef, often with a save record whose keys decide
 * what stands; the results are read from the screen's lists, the layers, the physics bodies and
 * the log. The lists hold weak references, so entries are locked before use. Tests on the fixture
 * share its one world, while those that build a def several times make a fresh WorldRun for each
 * build. The blood moon tests enter the game's own screens by number instead.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/screens/build_screen.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/screens/waves.hpp"
#include "game/visit/pause.hpp"
#include "platform/display/text.hpp"

// What the builder makes of a screen's def, and the gates and waves it defines.
namespace screens_test {
namespace {

using game::AreaLock;
using game::ScreenDef;

// ---- A screen without its art still reads and plays

constexpr game::RoofShape kRoofWalls[] = {{.box = game::sides(300, 400, 200, 600)},
                                          {.box = game::sides(800, 900, 0, 300)}};
// The area is left, top, width and height, so this box spans 1000 to 1100 by 700 to 740 before it
// is turned, with its centre at (1050, 720).
constexpr game::WallBox kWallBoxes[] = {
    {.area = {1000, 700, 100, 40}, .rotation = 30, .isMapObject2 = true}};
// Every def below uses this one exit. Its area starts at 1600 and is 20 wide, so it ends at the
// map's right edge of 1620.
constexpr game::ExitRow kExit[] = {
    {.area = {1600, 400, 20, 200}, .toStage = 1, .heroX = 90, .robotX = 85}};
// The layer and the wall flag set here are read back from the finished roof in the test below, so
// a change to either has to be made in both places.
constexpr ScreenDef kWalledField{.stage = 4,
                                 .mapName = "walledField",
                                 .stem = "walledField",
                                 .word = "four",
                                 .music = "mystery",
                                 .walls = game::WallForm::rectangles,
                                 .roofLayer = game::ScreenLayer::effects,
                                 .roofWall = false,
                                 .roofShapes = kRoofWalls,
                                 .wallBoxes = kWallBoxes,
                                 .exits = kExit};

TEST_F(ScreensTest, WithoutArtAScreenShowsItsGroundItsWallsItsExitsAndItsName) {
    // The hero starts at (600, 500), a spot outside both roof walls that is also probed further
    // down as open ground.
    enterDef(kWalledField, record({{"hero", "x", 600}, {"hero", "y", 500}}));
    // A plain ground colour of the map's size at the origin.
    auto bg = w().screen.mapBackground.lock();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->kind(), platform::ObjectKind::Rect);
    EXPECT_DOUBLE_EQ(bg->width, 1620);
    EXPECT_DOUBLE_EQ(bg->contentBounds().width(), 1620);
    // A left bound of 0 in local coordinates means the ground is anchored at its left edge and not
    // at its centre.
    EXPECT_DOUBLE_EQ(bg->localBounds().xMin, 0);

    // The roof carries the walls as one body of its rectangles, in the layer and with the flags
    // its def gives, and stays hidden: its walls are drawn filled instead.
    auto* effects = w().layer(&game::Layers::main2Group);
    std::shared_ptr<game::MapProp> roof;
    for (const auto& child : effects->children()) {
        // The cast gives null for a child that has the name but another type, so the assertion
        // after the loop covers both a missing roof and a wrong one.
        if (child->debugName == "roof") roof = std::dynamic_pointer_cast<game::MapProp>(child);
    }
    ASSERT_NE(roof, nullptr);
    EXPECT_FALSE(roof->isVisible);
    EXPECT_FALSE(roof->wall);
    EXPECT_TRUE(roof->isMapObject2);
    EXPECT_EQ(platform::physics().elementCount(*roof), 2u);
    // testPoint gives the number of the element hit, counted from 1 in the order of the def's
    // rectangles, and 0 for a miss.
    EXPECT_EQ(platform::physics().testPoint(*roof, 350, 400), 1);
    EXPECT_EQ(platform::physics().testPoint(*roof, 850, 100), 2);
    EXPECT_EQ(platform::physics().testPoint(*roof, 600, 500), 0);
    EXPECT_EQ(countNamed("wallShape"), 3);  // two roof walls and the wall box

    // The wall box stands turned about its centre, a body of its own.
    std::shared_ptr<game::MapProp> box;
    for (const auto& child : w().layer(&game::Layers::groundLayer)->children()) {
        if (child->debugName == "wallBox") box = std::dynamic_pointer_cast<game::MapProp>(child);
    }
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isMapObject2);
    // The next probe, (1002, 702), lies 48 left of and 18 above this centre. Turned back by 30
    // degrees it falls about 50.6 along the box, past its half length of 50; with the opposite
    // turn it falls about 39.6 across it, past the half height of 20. It is outside either way.
    EXPECT_EQ(platform::physics().testPoint(*box, 1050, 720), 1);
    // A corner of the unturned box lies outside the turned one.
    EXPECT_EQ(platform::physics().testPoint(*box, 1002, 702), 0);

    // The exit is marked and says where it leads.
    auto exit = exits().front();
    EXPECT_DOUBLE_EQ(exit->alpha, 1);
    // The texts are gathered from the layer that also holds the roof, and the label is looked for
    // anywhere among them, so their order and other texts there don't matter.
    std::vector<std::string> labels;
    for (const auto& child : effects->children()) {
        if (auto t = std::dynamic_pointer_cast<platform::Text>(child)) labels.push_back(t->text());
    }
    EXPECT_NE(std::find(labels.begin(), labels.end(), "to mapLeftCenter"), labels.end());

    // The mini-map in the top-right corner, 5 in from both edges.
    auto mini = w().hud.miniMap.lock();
    // The mini-map's x and y are its centre, so half its size is added or taken away to reach the
    // edge that is measured.
    EXPECT_NEAR(mini->x + mini->width / 2, w().screenRight - 5, 1e-9);
    EXPECT_NEAR(mini->y - mini->height / 2, w().screenTop + 5, 1e-9);
    EXPECT_DOUBLE_EQ(mini->width, 1620 * game::kMiniMapScale);
    EXPECT_DOUBLE_EQ(mini->alpha, 0.8);
}

// The walls turn the hero back.
TEST_F(ScreensTest, AScreensWallsStopTheHero) {
    // The hero starts 50 left of the first roof wall, which spans x 300 to 400 and y 200 to 600,
    // and is level with it, so a push to the right meets its left face.
    enterDef(kWalledField, record({{"hero", "x", 250}, {"hero", "y", 400}}));
    platform::physics().setLinearVelocity(hero(), 300, 0);
    for (int i = 0; i < 40; ++i) {
        // The speed is set again before each step, because contact with the wall would otherwise
        // use it up and the hero would stop pushing.
        platform::physics().setLinearVelocity(hero(), 300, 0);
        h.step();
    }
    EXPECT_LT(hero().x, 300);
}

// ---- What stands on a screen

constexpr game::UnitSpot kGuards[] = {{.constructor = "createEnemyMud",
                                       .at = {900, 520},
                                       .level = game::base(0, 1),
                                       .state = game::EnemyState::idle}};
// The tent stands by itself, while the chest's key decides over the chest and the guards together.
constexpr game::CampRow kCamps[] = {
    {.tent = {.constructor = "createCampEnemyTent1", .at = {900, 480}},
     .chest = {.constructor = "createBgTeasureBox3",
               .at = {900, 490},
               .treasure = "clay",
               .treasureKey = "four"},
     .guards = kGuards}};
// The levels here are the screen's base of 5, a fixed 1, and an unspecified one for the unit that
// depends on its gate.
constexpr game::UnitSpot kEnemies[] = {
    {.constructor = "createEnemyToadRed", .at = {700, 700}, .level = game::base()},
    {.constructor = "createEnemyMud", .at = {760, 700}, .level = game::fixedLevel(1)},
    // Only while its gate stands.
    {.constructor = "createEnemyMud", .at = {820, 700}, .when = game::gateClosed("downCenterUp")}};
constexpr game::UnitSpot kDaggers[] = {
    {.constructor = "createEnemyDagger", .at = {1200, 300}, .level = game::base(0, 1)}};
// The base level of 5 feeds the rows that use base(), while the boss has its own level 7 and its
// own save key.
constexpr game::ScreenDef kCampScreen{
    .stage = 3,
    .mapName = "campScreen",
    .stem = "campScreen",
    .word = "three",
    .music = "lurking",
    .walls = game::WallForm::separate,
    .exits = kExit,
    .level = {.base = 5},
    .bloodMoonGuards = kDaggers,
    .camps = kCamps,
    .enemies = kEnemies,
    .boss =
        game::BossSpot{
            .constructor = "createEnemyWizardRed", .key = "wizard", .level = 7, .at = {850, 420}},
    .campfire = game::MapPoint{1050, 730}};

// Each pass makes its own WorldRun, so nothing built for the unopened chest can be counted in the
// second pass.
TEST(BuildScreen, ACampsChestAndGuardsStandOnlyWhileTheChestIsUnopened) {
    for (bool unopened : {true, false}) {
        SCOPED_TRACE(unopened);
        WorldRun run;
        // True in the record means that the treasure is still there, not that it has been taken.
        enterDef(run, kCampScreen, WorldRun::record({{"treasure", "four", unopened}}));
        int tents = 0, chests = 0, idleMuds = 0;
        for (const auto& ref : run.w().screen.mapObjectList) {
            auto p = ref.lock();
            // A true comparison adds 1. Props carry the name of their constructor as debugName,
            // which is what makes them countable here.
            tents += p && p->debugName == "createCampEnemyTent1";
            chests += p && p->debugName == "createBgTeasureBox3";
        }
        for (const auto& ref : run.w().screen.enemyList) {
            auto u = ref.lock();
            // The idle state picks out the camp's guard, because the muds among the screen's
            // ordinary enemies are not asked to stand idle.
            idleMuds += u && u->type == game::UnitType::mud && u->state == game::EnemyState::idle;
        }
        EXPECT_EQ(tents, 1);
        EXPECT_EQ(chests, unopened ? 1 : 0);
        EXPECT_EQ(idleMuds, unopened ? 1 : 0);
    }
}

TEST_F(ScreensTest, EnemiesTakeTheLevelBaseAndTheirRowsConditions) {
    // Each draw now gives its low end, so the guard's level, base plus 0 to 1, is always 5 + 0.
    platform::rng().script([](int lo, int) { return lo; });
    // False opens the gate and marks the boss as beaten, so the third mud stays away. The chest
    // isn't mentioned, and by default it is unopened, which is why the camp's guard is still
    // there.
    enterDef(kCampScreen, record({{"blockers", "downCenterUp", false}, {"boss", "wizard", false}}));
    auto toads = unitsOfType("toad");
    ASSERT_EQ(toads.size(), 1u);
    EXPECT_EQ(toads[0]->level, 5);
    std::vector<int> mudLevels;
    // The levels are collected in the order the units were made: the camp's guard comes before the
    // screen's own enemies.
    for (const auto& mud : unitsOfType("mud")) mudLevels.push_back(mud->level);
    // The guard at base + 0 and the one of fixed level 1; the third waits for its gate.
    EXPECT_EQ(mudLevels, (std::vector<int>{5, 1}));
    EXPECT_TRUE(unitsOfType("dagger").empty());  // no blood moon, no guards
}

TEST(BuildScreen, TheBossStandsWithItsMarkerWhileItLives) {
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive);
        WorldRun run;
        // The same def is built with the boss alive and beaten; the record alone decides.
        enterDef(run, kCampScreen, WorldRun::record({{"boss", "wizard", alive}}));
        std::shared_ptr<game::EnemyUnit> boss;
        for (const auto& ref : run.w().screen.enemyList) {
            auto u = ref.lock();
            if (u && u->isBoss) boss = u;
        }
        EXPECT_EQ(boss != nullptr, alive);
        if (boss) {
            EXPECT_EQ(boss->level, 7);
            EXPECT_TRUE(boss->aggressive);
            EXPECT_NEAR(boss->x, 850, 1);
        }
        EXPECT_EQ(run.h.log().count("no boss constructor"), 0);
        // The marker exists in both cases. What tells them apart is its pulse, which runs only
        // while the boss lives, so code can't take the marker's presence as a sign of a living
        // boss.
        auto marker = run.w().hud.destinationMini.lock();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(platform::transitions().isActive(run.w().hud.destinationPulse), alive);
    }
}

TEST(BuildScreen, ALitCampfireBurnsAndTheHearthstoneArrivesBesideIt) {
    for (bool lit : {true, false}) {
        SCOPED_TRACE(lit);
        WorldRun run;
        // The flag has to be set before the screen is entered, since the arrival is arranged while
        // the screen is built.
        run.app().usedHearthstone = true;
        enterDef(run, kCampScreen, WorldRun::record({{"whatStage", "three", lit}}));
        auto fire = run.w().screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 1050);
        // The same object serves both states and only its sequence differs, so the fire is there
        // to arrive at even when it is out.
        EXPECT_EQ(fire->sequence(), lit ? "fire" : "coal");
        // teleIn came, after the fire stood: the hero waits hidden beside it.
        EXPECT_EQ(run.h.log().count("did you tele in"), 1);
        EXPECT_FALSE(run.hero().isVisible);
        // The place is taken from the fire, 1050 - 10 = 1040, and not from the saved position.
        EXPECT_DOUBLE_EQ(run.hero().x, fire->x - 10);
        // The flag stays set until the arrival ends. After 1750 ms it has been cleared and the
        // hero is shown again.
        run.h.advanceMs(1750);
        EXPECT_FALSE(run.app().usedHearthstone);
        EXPECT_TRUE(run.hero().isVisible);
    }
}

// ---- Gates

constexpr game::MapPoint kAreaPosts[] = {{1250, 60}, {1294, 65}, {1337, 60}};
constexpr game::MapPoint kSmallPosts[] = {{1205, 130}, {1200, 160}};
constexpr game::MapPoint kArena[] = {{1040, 570}, {1082, 570}};
constexpr game::MapPoint kBranches[] = {{400, 800}, {460, 800}};
// The fire is listed as an extra of the branch gate, so it stands only when that gate does. Its
// keep value files it under the screen's blueFireCarried reference.
constexpr game::PropSpot kBlueFire[] = {{.constructor = "createBgBlueFire",
                                         .at = {380, 900},
                                         .number = 1,
                                         .keep = game::Keep::blueFireCarried}};
// Two rows depend on the wizard and two on a passage of their own. The boss wall has the same
// condition as the area gate but is put up only on demand, and it alone sets walledUp.
constexpr game::GateRow kGateRows[] = {
    {.lock = AreaLock::area,
     .when = game::bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kAreaPosts},
    {.lock = AreaLock::smallArea,
     .when = game::gateClosed("downCenterUp"),
     .constructor = "createBgCratesmallBlocker",
     .points = kSmallPosts},
    {.lock = AreaLock::bossArea,
     .when = game::bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker",
     .points = kArena,
     .setsWalledUp = true},
    {.lock = AreaLock::branchArea,
     .when = game::gateClosed("leftDownDown"),
     .constructor = "createBgBranchBlocker",
     .points = kBranches,
     .number = 4,
     .extras = kBlueFire},
};
constexpr game::ScreenDef kGateScreen{.stage = 3,
                                      .mapName = "gateScreen",
                                      .stem = "gateScreen",
                                      .word = "three",
                                      .music = "lurking",
                                      .walls = game::WallForm::separate,
                                      .exits = kExit,
                                      .gates = kGateRows};

// Each gate stands from the save: while its boss lives or its passage is closed; the boss wall is
// defined and waits for its boss to turn.
TEST(BuildScreen, AGateStandsWhileItsKeySaysAndTheBossWallWaitsForTheFight) {
    struct Case {
        bool wizard, downCenterUp, leftDownDown;
    };
    // The flags change separately, so each list has to follow its own key: the first and third
    // cases differ only in downCenterUp, and the last one opens everything.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, true},
                          Case{false, false, false}}) {
        // A failure is labelled with the flags in order, such as 101 for a living wizard, an open
        // small gate and a closed branch gate.
        SCOPED_TRACE(std::to_string(c.wizard) + std::to_string(c.downCenterUp) +
                     std::to_string(c.leftDownDown));
        WorldRun run;
        enterDef(run, kGateScreen,
                 WorldRun::record({{"boss", "wizard", c.wizard},
                                   {"blockers", "downCenterUp", c.downCenterUp},
                                   {"blockers", "leftDownDown", c.leftDownDown}}));
        game::ScreenState& s = run.w().screen;
        EXPECT_EQ(s.blockerList(AreaLock::area).size(), c.wizard ? 3u : 0u);
        EXPECT_EQ(s.blockerList(AreaLock::smallArea).size(), c.downCenterUp ? 2u : 0u);
        EXPECT_EQ(s.blockerList(AreaLock::branchArea).size(), c.leftDownDown ? 2u : 0u);
        // The carried fire is a weak reference, so when the gate is open and no fire was made it
        // reads as expired.
        EXPECT_EQ(!s.blueFireCarried.expired(), c.leftDownDown);
        EXPECT_TRUE(s.blockerList(AreaLock::bossArea).empty());
        // The boss wall's list is empty in every case. The slot holds the function that will build
        // it, and it is filled only while the boss lives.
        EXPECT_EQ(static_cast<bool>(s.lockSlot(AreaLock::bossArea)), c.wizard);
        if (c.wizard) {
            auto post = s.blockerList(AreaLock::area).front().lock();
            EXPECT_DOUBLE_EQ(post->x, 1250);
            EXPECT_DOUBLE_EQ(post->y, 60);
            EXPECT_FALSE(run.w().fight.walledUp);
            // The call builds both posts of the arena and sets walledUp in one go; before it, the
            // flag is false even though the wall is already defined.
            game::lockBossArea(run.w());
            EXPECT_EQ(s.blockerList(AreaLock::bossArea).size(), 2u);
            EXPECT_TRUE(run.w().fight.walledUp);
        }
    }
}

// A second call rebuilds the same row in the same places; the first row leaves the map and the
// screen's list of map objects.
TEST_F(ScreensTest, CallingALockAgainLeavesOneRowAndNoRemovedPostListed) {
    enterDef(kGateScreen);
    // This has to be a copy. The calls below refill the list, and a reference would then show the
    // new posts instead of the old ones.
    const auto first = w().screen.blockerList(AreaLock::area);
    ASSERT_EQ(first.size(), 3u);
    // Two calls in a row, so a row left over from the first would show up as extra posts after the
    // second.
    game::lockArea(w());
    game::lockArea(w());
    const auto& now = w().screen.blockerList(AreaLock::area);
    ASSERT_EQ(now.size(), 3u);
    for (std::size_t i = 0; i < now.size(); ++i) {
        // An old post may be destroyed already or still be held somewhere after its removal; both
        // count as gone.
        EXPECT_TRUE(first[i].expired() || first[i].lock()->isRemoved());
        EXPECT_DOUBLE_EQ(now[i].lock()->x, kAreaPosts[i].x);
    }
    // The map itself is counted too, since a list of three doesn't prove that older posts left the
    // display.
    EXPECT_EQ(propsNamed("createBgCrateRidgeBlocker2").size(), 3u);
    for (const auto& ref : w().screen.mapObjectList) {
        auto p = ref.lock();
        // A dead reference fails here as well as a removed post, so the list has to be cleaned
        // when the row is rebuilt.
        EXPECT_TRUE(p && !p->isRemoved());
    }
}

// ---- Reinforcement waves

constexpr game::WaveUnit kWaveUnits[] = {
    {"createEnemyMinionDark", {180, 850}, game::MapPoint{220, 820}, 1000},
    {"createEnemyMinionDark", {350, 880}}};
// The row ties a set of units to one wave function. A function without a row on the screen does
// nothing.
constexpr game::WaveRow kWave[] = {{game::Wave::callAdditionalEnemies, kWaveUnits}};
// Only one wave is given, so calls to the second and third must leave the screen empty.
constexpr game::ScreenDef kWaveScreen{.stage = 5,
                                      .mapName = "waveScreen",
                                      .stem = "waveScreen",
                                      .word = "five",
                                      .music = "lurking",
                                      .walls = game::WallForm::separate,
                                      .exits = kExit,
                                      .waves = kWave};

TEST_F(ScreensTest, AWaveBringsItsEnemiesGlidingToTheirPlacesInTheirTime) {
    // The units name no level, so they take the hero's 9 from this record.
    enterDef(kWaveScreen, record({{"hero", "level", 9}}));
    // The other waves are not this screen's.
    game::callAdditionalEnemies2(w());
    game::callAdditionalEnemies3(w());
    EXPECT_TRUE(unitsOfType("minion").empty());

    game::callAdditionalEnemies(w());
    // No time passes between the call and this line, so the units have to be in the list as soon
    // as the wave function returns.
    auto minions = unitsOfType("minion");
    ASSERT_EQ(minions.size(), 2u);
    for (const auto& m : minions) {
        EXPECT_TRUE(m->aggressive);
        EXPECT_EQ(m->level, 9);             // the hero's
        m->state = game::EnemyState::idle;  // no patrol step: only the glide moves them
    }
    EXPECT_DOUBLE_EQ(minions[0]->x, 180);
    // The glide is even: halfway through its 1000 ms the first unit is at 180 + 20 = 200 and 850 -
    // 15 = 835.
    h.advanceMs(500);
    EXPECT_NEAR(minions[0]->x, 200, 1.5);
    EXPECT_NEAR(minions[0]->y, 835, 1.5);
    // This makes 1020 ms in all, just past the end of the glide, so the unit has to be standing at
    // (220, 820).
    h.advanceMs(520);
    EXPECT_NEAR(minions[0]->x, 220, 0.5);
    EXPECT_NEAR(minions[0]->y, 820, 0.5);
    // The second unit has no destination and therefore stays where it was placed.
    EXPECT_NEAR(minions[1]->x, 350, 0.5);
    EXPECT_NEAR(minions[1]->y, 880, 0.5);
}

// ---- The blood moon

TEST(BloodMoon, TintsTheViewAndRainsEveryTwoHundredMillisecondsThroughPauses) {
    WorldRun run;
    enterGameScreen(run, 12);
    ASSERT_TRUE(run.w().screen.bloodMoonOn);
    platform::Group& root = run.h.stage().root();
    EXPECT_EQ(countNamed(root, "bloodMoonTint"), 1);
    // One drop every 200 ms makes five by 1000 ms, and since the oldest may be gone by now, three
    // to five are accepted.
    run.h.advanceMs(1010);
    const int falling = countNamed(root, "bloodDrop");
    EXPECT_GE(falling, 3);
    EXPECT_LE(falling, 5);
    // A pause holds the world, not the rain.
    game::pauseGame(run.w());
    // Two seconds is longer than a drop lasts, so the drops counted afterwards were made during
    // the pause and aren't left over from before it.
    run.h.advanceMs(2000);
    EXPECT_GE(countNamed(root, "bloodDrop"), 3);
    EXPECT_LE(countNamed(root, "bloodDrop"), 6);  // each is gone within a second
    // Leaving the screen: no drop is made once it is being left.
    run.app().leavingStage = true;
    // Drops made before the flag was set have time to run out in 1100 ms, so a count of zero shows
    // that none was added.
    run.h.advanceMs(1100);
    EXPECT_EQ(countNamed(root, "bloodDrop"), 0);
}

TEST(BloodMoon, TheFirstBloodMoonAfterTheBloodKingsFireMovesTheStoryOn) {
    WorldRun run;
    enterGameScreen(run, 12, WorldRun::record({{"mapStage", "bloodkingStory", 5}}));
    // The story moves on after a delay: it is still 5 at 300 ms and is 6 by 450 ms, so the step is
    // not part of building the screen.
    run.h.advanceMs(300);
    EXPECT_EQ(run.w().gameData.integer("mapStage", "bloodkingStory"), 5);
    run.h.advanceMs(150);
    EXPECT_EQ(run.w().gameData.integer("mapStage", "bloodkingStory"), 6);
    // The new value has to reach the saved record too, not just the data in memory, or the scene
    // would start again after a reload.
    EXPECT_EQ((*run.savedRecord())["mapStage"]["bloodkingStory"], 6);
    EXPECT_EQ(run.scenarioRequests("scenarioBloodKing4"), 1);

    // A later one starts no scene; a screen that never has it neither.
    WorldRun again;
    enterGameScreen(again, 16, WorldRun::record({{"mapStage", "bloodkingStory", 6}}));
    again.h.advanceMs(600);
    EXPECT_EQ(again.scenarioRequests("scenarioBloodKing4"), 0);
    WorldRun hub;
    // The story is at the right point here, but this screen has no blood moon, so both conditions
    // are needed for it to move on.
    enterGameScreen(hub, 2, WorldRun::record({{"mapStage", "bloodkingStory", 5}}));
    hub.h.advanceMs(600);
    EXPECT_FALSE(hub.w().screen.bloodMoonOn);
    EXPECT_EQ(hub.w().gameData.integer("mapStage", "bloodkingStory"), 5);
}

// ---- Scattered rows

constexpr game::ScatterSpot kScattered[] = {
    {.constructor = "createRat", .count = 4},
    {.constructor = "createBgTree1", .count = 6, .within = {200, 200, 600, 300}},
    {.constructor = "createGrassBundles", .count = 3}};
// The walls are the same two rectangles as on the first screen, and the first of them cuts into
// the area given for the trees, so places there have to be turned down.
constexpr game::ScreenDef kScatterScreen{.stage = 3,
                                         .mapName = "scatterScreen",
                                         .stem = "scatterScreen",
                                         .word = "three",
                                         .music = "lurking",
                                         .walls = game::WallForm::rectangles,
                                         .roofShapes = kRoofWalls,
                                         .exits = kExit,
                                         .scattered = kScattered};

TEST(BuildScreen, ScatteredRowsStandInTheSameOpenPlacesOnEveryBuild) {
    // Props and animals are kept in different places and named differently: a tree goes by its
    // constructor's name, a rat by the name of its unit type. One lookup covers both.
    auto placesOf = [](WorldRun& run, std::string_view name) {
        std::vector<std::pair<double, double>> at;
        for (const auto& ref : run.w().screen.mapObjectList) {
            auto p = ref.lock();
            if (p && p->debugName == name) at.emplace_back(p->x, p->y);
        }
        // Animals leave the enemy list at the first frame; they stay in the world layer.
        for (const auto& child : run.w().layer(&game::Layers::worldLayer)->children()) {
            auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child);
            if (u && game::unitTypeName(u->type) == name) at.emplace_back(u->x, u->y);
        }
        return at;
    };
    WorldRun first;
    enterDef(first, kScatterScreen);
    const auto trees = placesOf(first, "createBgTree1");
    const auto rats = placesOf(first, "rat");
    ASSERT_EQ(trees.size(), 6u);
    ASSERT_EQ(rats.size(), 4u);
    for (const auto& [x, y] : rats) EXPECT_TRUE(x > 0 && x < 1620 && y > 0 && y < 1080);
    for (const auto& [x, y] : trees) {
        // The area is left, top, width and height, so 200, 200, 600 and 300 allow x from 200 to
        // 800 and y from 200 to 500.
        EXPECT_TRUE(x >= 200 && x <= 800 && y >= 200 && y <= 500);
        // The first wall spans 300 to 400 by 200 to 600. The limits add 20 on each side, so a tree
        // must keep clear of it and not just have its centre outside.
        EXPECT_FALSE(x >= 280 && x <= 420 && y >= 180 && y <= 620) << "in the wall";
    }
    // A grass bundle may turn out as either of two props, so their counts are added. At least
    // three are needed for the row's count of 3.
    EXPECT_GE(placesOf(first, "createRedGrass").size() + placesOf(first, "createBgRedGrass").size(),
              3u);
    WorldRun second;
    enterDef(second, kScatterScreen);
    // The pairs are compared exactly and in order, so the second build has to repeat the same
    // choices in the same sequence, not just find similar places.
    EXPECT_EQ(placesOf(second, "createBgTree1"), trees);
}

}  // namespace
}  // namespace screens_test
