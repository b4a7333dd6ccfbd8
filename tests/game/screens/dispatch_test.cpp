#include <string>
#include <vector>

#include "game/props/area_locks.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/screens/stage_screen.hpp"
#include "game/screens/test_field.hpp"

// The stage dispatch and the exits between the screens of the world.
namespace screens_test {
namespace {

using game::ScreenDef;

// ---- The dispatch

TEST(Dispatch, BuildsTheScreenOfItsStageWithItsMusicAndMarksItVisited) {
    struct Case {
        int stage;
        const char* mapName;
        const char* music;
        bool underGround;
        double width, height;
        const char* visited;
    };
    for (const Case& c :
         {Case{1, "mapLeftCenter", "lurking", false, 1620, 1080, "mapone"},
          Case{26, "mapUnderGroundUpLeft", "mystery", true, 1620, 1080, "maptwentysix"},
          Case{21, "mapUnderGroundUp", "mystery", true, 1080, 1620, "maptwentyone"}}) {
        SCOPED_TRACE(c.stage);
        WorldRun run;
        enterGameScreen(run, c.stage, WorldRun::record({{"hero", "x", 300}, {"hero", "y", 300}}));
        game::World& world = run.w();
        EXPECT_EQ(world.screen.mapName, c.mapName);
        EXPECT_EQ(world.screen.whatMusic, c.music);
        EXPECT_EQ(run.played(c.music), 1);
        EXPECT_EQ(world.screen.underGround, c.underGround);
        EXPECT_DOUBLE_EQ(world.screen.mapWidth, c.width);
        EXPECT_DOUBLE_EQ(world.screen.mapHeight, c.height);
        EXPECT_EQ((*run.savedRecord())["whatStage"][c.visited], true);
        EXPECT_EQ(world.screen.def, game::gameScreenDef(c.stage));
    }
}

// Only 1 to 26 are screens: any other number builds nothing, plays nothing and marks nothing
// (a save never brings one here: the visit mends it to a new game's start first).
TEST_F(ScreensTest, TheDispatchBuildsNothingForAStageOutsideOneToTwentySix) {
    enterGameScreen(*this, 20);
    for (int stage : {0, 27, -1, 99}) {
        SCOPED_TRACE(stage);
        const auto before = savedRecord();
        const int lurking = played("lurking");
        w().whatStage = stage;
        game::buildStageScreen(w());
        EXPECT_EQ(w().screen.def, nullptr);
        EXPECT_TRUE(w().screen.mapName.empty());
        EXPECT_DOUBLE_EQ(w().screen.mapWidth, 0);
        EXPECT_EQ(played("lurking"), lurking);
        EXPECT_EQ(savedRecord(), before);
        EXPECT_TRUE(h.log().contains("no screen " + std::to_string(stage) + " to build"));
    }
}

TEST(Dispatch, AScreensStoryStepComesOnItsEntryAtItsCounter) {
    struct Case {
        int stage;
        const char* counter;
        int before, after;
    };
    for (const Case& c : {Case{1, "tutorialStory", 2, 3}, Case{1, "tutorialStory", 3, 3},
                          Case{2, "warningStory", 1, 2}, Case{8, "warningStory", 2, 3},
                          Case{8, "warningStory", 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + c.counter + " " + std::to_string(c.before));
        WorldRun run;
        game::GameData r = WorldRun::record({{"mapStage", "tutorialStory", 3}});
        r.set("mapStage", c.counter, c.before);
        enterGameScreen(run, c.stage, r);
        EXPECT_EQ(run.w().gameData.integer("mapStage", c.counter), c.after);
        EXPECT_EQ((*run.savedRecord())["mapStage"][c.counter], c.after);
    }
}

// ---- Exits

TEST(Exits, AnExitSavesTheHeroAtItsEntryPointAndOnlyTheWaysUndergroundGoWithoutAnAdvert) {
    struct Case {
        int stage;
        int toStage;  // the first exit of the screen to it
        double x, y;  // where the hero touches it
        double wantX, wantY, robotX, robotY;
        bool underGround;
    };
    const Case cases[] = {
        // A top edge sets y and keeps x.
        {3, 2, 200, 20, 200, 1020, 200 - 10, 1010, false},
        // A side edge sets x and keeps y.
        {1, 2, 1600, 150, 90, 150, 85, 140, false},
        // The hole of stage 1 sets both and goes underground: no advert on the way.
        {1, 22, 1347, 983, 160, 1530, 170, 1540, true},
        // Stage 12's dungeon entrance leads into the same cave without it.
        {12, 24, 137, 928, 690, 950, 680, 960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " to " + std::to_string(c.toStage));
        WorldRun run;
        // With the first screen's boss beaten, no posts stand before its exit to the hub.
        enterGameScreen(
            run, c.stage,
            WorldRun::record({{"hero", "x", c.x}, {"hero", "y", c.y}, {"boss", "medium", false}}));
        run.robot().x = c.x - 10;
        run.robot().y = c.y - 10;
        std::shared_ptr<game::MapExit> exit;
        for (const auto& e : exitsOf(run)) {
            if (e->row.toStage == c.toStage && !exit) exit = e;
        }
        ASSERT_NE(exit, nullptr);
        run.h.ads().setLoaded("interstitial", true);
        run.h.ads().clearCalls();
        feetOn(run, *exit);
        run.h.step();
        EXPECT_FALSE(exit->exit);
        EXPECT_EQ(run.w().whatStage, c.toStage);
        EXPECT_EQ(run.app().isUnderGround, c.underGround);
        auto saved = *run.savedRecord();
        EXPECT_EQ(saved["mapStage"]["no"], c.toStage);
        EXPECT_DOUBLE_EQ(saved["hero"]["x"].get<double>(), c.wantX);
        EXPECT_DOUBLE_EQ(saved["hero"]["y"].get<double>(), c.wantY);
        // A coordinate the exit keeps is where the robot had followed the hero to.
        EXPECT_NEAR(saved["robot"]["x"].get<double>(), c.robotX, 1);
        EXPECT_NEAR(saved["robot"]["y"].get<double>(), c.robotY, 1);
        EXPECT_DOUBLE_EQ(saved["extra"]["openingLocationX"].get<double>(), c.wantX);
        EXPECT_DOUBLE_EQ(saved["extra"]["openingLocationY"].get<double>(), c.wantY);

        untilBack(run);
        ASSERT_EQ(run.w().whatStage, c.toStage);
        EXPECT_NEAR(run.hero().x, c.wantX, 2);
        EXPECT_NEAR(run.hero().y, c.wantY, 2);
        // The way underground goes without an advert; every other screen change may show one.
        const std::vector<std::string> advert = {"show interstitial"};
        EXPECT_EQ(run.h.ads().calls() == advert, !c.underGround);
    }
}

// Only the hero's feet take an exit: the robot, an enemy and the hero's wide sensors bump into it
// or pass it by; and an exit that fired stays a wall until the screen is built again.
TEST_F(ScreensTest, OnlyTheHerosFeetTakeAnExitAndOnlyOnce) {
    enterWorld();
    auto exit = exits().front();
    auto enemy = spawn(kindOf(game::UnitType::guard), 1500, 300, false);
    platform::physics().simulateCollision(platform::CollisionPhase::Began, robot(), 1, *exit, 1);
    platform::physics().simulateCollision(platform::CollisionPhase::Began, *enemy, 1, *exit, 1);
    platform::physics().simulateCollision(platform::CollisionPhase::Began, hero(), 3, *exit, 1);
    platform::physics().simulateCollision(platform::CollisionPhase::Began, hero(), 2, *exit, 1);
    h.step();
    EXPECT_TRUE(exit->exit);
    EXPECT_FALSE(platform::scenes().isChanging());
    EXPECT_EQ(w().whatStage, 20);

    feetOn(*exit);
    h.step();
    EXPECT_FALSE(exit->exit);
    EXPECT_TRUE(platform::scenes().isChanging());
    EXPECT_EQ(w().whatStage, 21);
    // Its feet again, while the scene fades: nothing more.
    feetOn(*exit);
    h.step();
    EXPECT_FALSE(h.log().contains("is under way"));
    EXPECT_EQ((*savedRecord())["mapStage"]["no"], 21);
}

// Two exits to two screens, both under the hero's feet in one step.
constexpr game::ExitRow kTwoExits[] = {
    {.area = {1600, 0, 20, 540}, .toStage = 3, .heroX = 100, .robotX = 90},
    {.area = {1600, 540, 20, 540}, .toStage = 5, .heroX = 200, .robotX = 190},
};
constexpr ScreenDef kTwoExitScreen{.stage = 4,
                                   .mapName = "twoExits",
                                   .stem = "twoExits",
                                   .word = "four",
                                   .music = "lurking",
                                   .walls = game::WallForm::separate,
                                   .exits = kTwoExits};

// A second scene change while one runs is not made: the first exit saves and leaves, the second
// neither saves nor asks for the loading scene, and stays live.
TEST_F(ScreensTest, TwoExitsTouchedInOneStepSaveOnceAndLeaveOnce) {
    enterDef(kTwoExitScreen, record({{"hero", "x", 1590}, {"hero", "y", 540}}));
    auto both = exits();
    ASSERT_EQ(both.size(), 2u);
    feetOn(*both[0]);
    feetOn(*both[1]);
    h.step();
    EXPECT_FALSE(both[0]->exit);
    EXPECT_TRUE(both[1]->exit);
    EXPECT_EQ(w().whatStage, 3);
    auto saved = *savedRecord();
    EXPECT_EQ(saved["mapStage"]["no"], 3);
    EXPECT_DOUBLE_EQ(saved["hero"]["x"].get<double>(), 100);
    EXPECT_FALSE(h.log().contains("is under way"));
    EXPECT_EQ(h.log().count("waits for the scene change to end"), 1);
    untilBack();
    EXPECT_EQ(w().whatStage, 3);
}

// ---- What one screen made, the next does not have

void openHub(game::World& w) {
    w.screen.own = std::string("the hub's own");
}
constexpr game::HookRow kHooks[] = {{game::ScreenHook::unlockAreaOne, openHub}};
constexpr game::MapPoint kPosts[] = {{700, 300}, {740, 300}};
constexpr game::GateRow kGates[] = {
    {.lock = game::AreaLock::area, .constructor = "createBgCrateRidgeBlocker2", .points = kPosts},
    {.lock = game::AreaLock::bossArea,
     .constructor = "createBgCrateRidgeBlocker",
     .points = kPosts},
};
constexpr game::ExitRow kOneExit[] = {
    {.area = {1600, 0, 20, 1080},
     .toStage = 5,
     .heroX = 60,
     .heroY = 120,
     .robotX = 60,
     .robotY = 120},
};
constexpr ScreenDef kBusyScreen{.stage = 4,
                                .mapName = "busy",
                                .stem = "busy",
                                .word = "four",
                                .music = "mystery",
                                .walls = game::WallForm::separate,
                                .exits = kOneExit,
                                .bloodMoon = {.kind = game::BloodMoonTest::Kind::always},
                                .gates = kGates,
                                .campfire = game::MapPoint{400, 400},
                                .hooks = kHooks};

TEST_F(ScreensTest, NothingOfAScreenSurvivesIntoTheNext) {
    enterDef(kBusyScreen);
    game::World* first = &w();
    game::unlockAreaOne(w());
    ASSERT_NE(game::screenOwn<std::string>(w().screen), nullptr);
    ASSERT_TRUE(w().screen.bloodMoonOn);
    ASSERT_EQ(w().screen.blockerList(game::AreaLock::area).size(), 2u);
    ASSERT_TRUE(w().screen.lockSlot(game::AreaLock::bossArea));
    w().screen.boneNumber = 3;

    feetOn(*exits().front());
    h.step();
    untilBack();
    ASSERT_NE(&w(), first);
    const game::ScreenState& s = w().screen;
    EXPECT_EQ(s.def, game::testFieldDef(5));
    EXPECT_FALSE(s.bloodMoonOn);
    EXPECT_FALSE(s.bloodMoonTimer);
    for (const auto& list : s.blockers) EXPECT_TRUE(list.empty());
    for (const auto& lock : s.locks) EXPECT_FALSE(lock);
    for (const auto& hook : s.hooks) EXPECT_FALSE(hook);
    EXPECT_FALSE(s.own.has_value());
    EXPECT_EQ(s.boneNumber, 0);
    EXPECT_TRUE(s.campFire.expired());
    EXPECT_EQ(countNamed("bloodMoonTint"), 0);
    EXPECT_EQ(s.mapName, "mapCenterUp");
    // The lock functions of the first screen are gone with it: calling them places nothing.
    game::lockArea(w());
    game::lockBossArea(w());
    EXPECT_TRUE(propsNamed("createBgCrateRidgeBlocker2").empty());
}

// ---- The carried items

TEST(CarriedItems, ARingFoundAndStillHeldIsCarriedAgainOnItsScreen) {
    struct Case {
        bool keyFound;
        int held;
        bool carried;
    };
    for (const Case& c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.keyFound) + " " + std::to_string(c.held));
        WorldRun run;
        enterGameScreen(run, 5,
                        WorldRun::record({{"blockers", "upCenterDownKey", !c.keyFound},
                                          {"keyItems", "greenRing", c.held}}));
        EXPECT_EQ(run.w().party.ringCarriedisCarried, c.carried);
        EXPECT_EQ(platform::alive(run.w().party.ringCarried), c.carried);
    }
    // On another screen the same record shows nothing.
    WorldRun run;
    enterGameScreen(
        run, 3,
        WorldRun::record({{"blockers", "upCenterDownKey", false}, {"keyItems", "greenRing", 1}}));
    EXPECT_FALSE(run.w().party.ringCarriedisCarried);
}

// The skull head of the bone gate sets the screen's bone number as the build places it.
constexpr game::PropSpot kSkullHead[] = {
    {.constructor = "createBgSkullHeadActivator", .at = {500, 500}, .number = 1}};
constexpr ScreenDef kBoneScreen{.stage = 21,
                                .mapName = "mapUnderGroundUp",
                                .stem = "underGroundUp",
                                .word = "twentyone",
                                .width = 1080,
                                .height = 1620,
                                .music = "mystery",
                                .walls = game::WallForm::separate,
                                .exits = kOneExit,
                                .keyItems = kSkullHead};

TEST_F(ScreensTest, ABoneSoulTakenOnItsScreenIsCarriedAgain) {
    enterDef(kBoneScreen,
             record({{"blockers", "ugUpDownKey", false}, {"keyItems", "boneSoul", 1}}));
    EXPECT_EQ(w().screen.boneNumber, 1);
    EXPECT_TRUE(w().party.boneSoulCarriedisCarried);
}

}  // namespace
}  // namespace screens_test
