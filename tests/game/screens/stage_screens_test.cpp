/*
 * Builds single game screens from prepared save records and checks what then stands on them:
 * exits, bosses, gate posts, units with their levels, chests and other props. A record and a stage
 * number go in through enterGameScreen; the checks then read the lists the screen keeps, which
 * hold weak references and so must be locked first. The StageScreensTest cases work on the
 * fixture's one world, while the plain StageScreens tests make a WorldRun of their own, often one
 * per table row, to compare several records. Tests that go further clear a key, call the unlocking
 * or send an event, let game time pass and look again.
 */
#include <map>
#include <string>
#include <vector>

#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/screens/rewarded_video.hpp"
#include "game/screens/screens_fixture.hpp"
#include "game/shell/ad_events.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"

// The first screens of the game as they build from the save record: what stands on them, which
// gates are closed and what a boss's death leaves.
namespace screens_test {
namespace {

using game::AreaLock;

// Units where they stand: townspeople and animals leave the enemy list at the first frame.
int unitsOf(WorldRun& run, game::UnitType type) {
    int n = 0;
    for (const auto& child : run.w().layer(&game::Layers::worldLayer)->children()) {
        auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child);
        // The condition is a bool summed as an int: a child that is no unit (the cast gives null),
        // a removed unit or one of another type adds 0.
        n += u && !u->isRemoved() && u->type == type;
    }
    return n;
}
// Matches a prop by its debugName, which holds the name of the constructor that made it. Only the
// map-object list is searched, so a prop that stands in a layer without being listed there is not
// counted.
int propsOf(WorldRun& run, std::string_view constructor) {
    int n = 0;
    for (const auto& ref : run.w().screen.mapObjectList) {
        auto p = ref.lock();
        n += p && !p->isRemoved() && p->debugName == constructor;
    }
    return n;
}

// Helpers over the fixture's world. They keep nothing between calls and read the screen afresh, so
// an answer holds for that moment only: after a gate opens or the screen is rebuilt, ask again.
// Call enter before any of them.
class StageScreensTest : public ScreensTest {
  protected:
    // Takes the record by value and moves it on, so a record the caller built up by hand stays
    // intact. Without one, the screen is built from record() with no changes.
    void enter(int stage, game::GameData r = record()) {
        enterGameScreen(*this, stage, std::move(r));
    }
    // How many units of each type stand, townspeople and animals included.
    std::map<std::string, int> census() {
        std::map<std::string, int> n;
        // Counts what the enemy list holds at the moment of the call; the hub test, which needs
        // the townspeople, walks the world layer instead.
        for (const auto& ref : w().screen.enemyList) {
            if (auto u = ref.lock(); u && !u->isRemoved())
                ++n[std::string(game::unitTypeName(u->type))];
        }
        return n;
    }
    // Counts the references that are still alive, not the entries in the list. A test that holds a
    // shared pointer to a listed post therefore keeps it counted, so let go of such pointers
    // before expecting 0.
    std::size_t posts(AreaLock lock) {
        std::size_t n = 0;
        for (const auto& ref : w().screen.blockerList(lock)) n += !ref.expired();
        return n;
    }
    // Tells whether the lock exists, which is not the same as its posts standing: on the start
    // screen the boss's lock is defined while posts() gives 0 for it.
    bool lockDefined(AreaLock lock) { return static_cast<bool>(w().screen.lockSlot(lock)); }
    std::size_t count(std::string_view constructor) { return propsNamed(constructor).size(); }
    // Gives the first boss in the enemy list, or null. It does not look at isDead or isRemoved, so
    // a beaten boss is still returned for as long as the list can lock it.
    std::shared_ptr<game::EnemyUnit> boss() {
        for (const auto& ref : w().screen.enemyList) {
            if (auto u = ref.lock(); u && u->isBoss) return u;
        }
        return nullptr;
    }
};

// ---- The start screen

TEST_F(StageScreensTest, ANewGameStartsOnTheStartScreenWithItsExitClosedByTheBallBoss) {
    game::GameData r = record();
    // The spot where a new game puts the hero; the test that walks on to the hub reads the same
    // 150 and 120 back.
    r.set("hero", "x", 150);
    r.set("hero", "y", 120);
    enter(20, r);
    EXPECT_EQ(w().screen.mapName, "mapLeftLeftCenter");
    EXPECT_DOUBLE_EQ(w().screen.mapHeight, 600);
    EXPECT_EQ(exits().size(), 1u);
    auto ball = boss();
    // An assertion that stops the test, since the lines below read through the pointer.
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(game::unitTypeName(ball->type), "ballBoss");
    EXPECT_EQ(ball->level, 4);
    // The exit's posts stand at once; the pocket's wait for the boss to turn.
    EXPECT_EQ(posts(AreaLock::area), 5u);
    EXPECT_TRUE(lockDefined(AreaLock::bossArea));
    EXPECT_EQ(posts(AreaLock::bossArea), 0u);
    // Seven roaming enemies and three camp guards.
    auto n = census();
    // 8 mud and 2 toads make the ten units: 7 roaming and 3 guards.
    EXPECT_EQ(n["mud"], 8);
    EXPECT_EQ(n["toad"], 2);
    // The map's operator[] gives 0 for a type that was never counted, so an absent type can be
    // checked like the others.
    EXPECT_EQ(n["dagger"], 0);
    EXPECT_EQ(count("createBgTeasureBox3") + count("createBgTeasureBox2"), 2u);
    // The two counts are added, so one message of either kind fails the test, even for a piece
    // that no check above names.
    EXPECT_EQ(h.log().count("no prop constructor") + h.log().count("no bundle or prop named"), 0);
}

TEST_F(StageScreensTest,
       OnceTheBallBossIsBeatenTheStartScreenIsOpenAndAnOpenedChestTakesItsGuards) {
    // In these groups false is the finished state: the boss is beaten, the chest is opened. A key
    // that is still true builds the closed version of its part.
    enter(20, record({{"boss", "ballBoss", false}, {"treasure", "twenty", false}}));
    EXPECT_EQ(boss(), nullptr);
    EXPECT_EQ(posts(AreaLock::area), 0u);
    EXPECT_FALSE(lockDefined(AreaLock::bossArea));
    EXPECT_EQ(count("createBgTeasureBox3"), 0u);
    EXPECT_EQ(count("createBgTeasureBox2"), 1u);
    EXPECT_EQ(count("createCampEnemyTent1") + count("createCampEnemyTent3"), 2u);
    // The untouched screen has 8 mud, so the opened chest has taken two guards with it: 8 - 2 = 6.
    EXPECT_EQ(census()["mud"], 6);  // the five roaming and the second camp's guard
}

TEST_F(StageScreensTest, UnderTheBloodMoonTheStartScreenRisesToTheHerosLevelWithItsDaggers) {
    // Makes each random draw return its low bound, so that levels drawn from a range come out as
    // one known number. It is set before enter so that the draws made while the screen is built go
    // through it.
    platform::rng().script([](int lo, int) { return lo; });
    enter(20, record({{"boss", "bloodKing", false}, {"hero", "level", 9}}));
    ASSERT_TRUE(w().screen.bloodMoonOn);
    std::vector<int> mud;
    for (const auto& u : unitsOfType("mud")) mud.push_back(u->level);
    // The two level-1 mud stay at 1; every other is at the hero's level.
    EXPECT_EQ(std::count(mud.begin(), mud.end(), 1), 2);
    // 2 + 6 = 8, the same mud as on an ordinary visit: the blood moon changes their levels, not
    // their number.
    EXPECT_EQ(std::count(mud.begin(), mud.end(), 9), 6);
    auto daggers = unitsOfType("dagger");
    // The size is checked before the loop, which would pass without checking anything if the list
    // were empty.
    ASSERT_EQ(daggers.size(), 4u);
    for (const auto& d : daggers) EXPECT_EQ(d->level, 9);
}

// Holds the joystick to the right until the screen changes, then waits for the new one.
void walkEastThroughTheExit(WorldRun& run) {
    // The finger goes down at 80 and slides to 100 at the same height, which pushes the stick
    // straight to the right.
    run.h.touch(0, platform::TouchPhase::Began, 80, 150);
    run.h.touch(0, platform::TouchPhase::Moved, 100, 150);
    // The limit of 600 steps ends the loop when something bars the hero's way, where waiting for
    // the change alone would never return.
    for (int i = 0; i < 600 && !platform::scenes().isChanging(); ++i) run.h.step();
    // Lifted before the wait, so that no touch is still held when the new screen is up.
    run.h.touch(0, platform::TouchPhase::Ended, 100, 150);
    untilBack(run);
}

// What opens the way when a boss falls, without the fight.
void beatBoss(WorldRun& run, const char* boss) {
    // No boss dies here, so its key is cleared by hand; the walk to the hub later looks for it in
    // the save.
    run.w().gameData.set("boss", boss, false);
    game::unlockArea(run.w());
    // Gives the unlocking a second of game time before the caller sends the hero through.
    run.h.advanceMs(1000);
}

TEST(StageScreens, ANewGameBeginsOnTheStartScreenAndWalksOnThroughTheFirstScreenToTheHub) {
    WorldRun run;
    run.useGameScreens();
    run.enterWorld();  // no save file: a new game
    ASSERT_EQ(run.w().whatStage, 20);
    EXPECT_EQ(run.w().screen.mapName, "mapLeftLeftCenter");
    EXPECT_DOUBLE_EQ(run.hero().x, 150);
    EXPECT_DOUBLE_EQ(run.hero().y, 120);
    EXPECT_EQ(run.w().screen.blockerList(AreaLock::area).size(), 5u);

    beatBoss(run, "ballBoss");
    // Set down a short way before the exit, so that the walk fits into the helper's 600 steps.
    run.hero().x = 1540;
    run.hero().y = 120;
    walkEastThroughTheExit(run);
    ASSERT_EQ(run.w().whatStage, 1);
    EXPECT_NEAR(run.hero().x, 50, 2);
    EXPECT_NEAR(run.hero().y, 110, 2);

    beatBoss(run, "medium");
    run.hero().x = 1560;
    run.hero().y = 150;
    walkEastThroughTheExit(run);
    ASSERT_EQ(run.w().whatStage, 2);
    EXPECT_NEAR(run.hero().x, 90, 2);
    // The test never saves by itself, so the stage number and both boss keys must have been
    // written by the game along the way.
    auto saved = run.savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["mapStage"]["no"], 2);
    EXPECT_EQ((*saved)["boss"]["ballBoss"], false);
    EXPECT_EQ((*saved)["boss"]["medium"], false);
}

// ---- The first screen

TEST_F(StageScreensTest, TheFirstScreenStandsWithItsBossItsGatesAndItsRocksWhileTheirKeysHold) {
    enter(1);
    EXPECT_EQ(exits().size(), 4u);
    auto medium = boss();
    ASSERT_NE(medium, nullptr);
    EXPECT_EQ(game::unitTypeName(medium->type), "medium");
    EXPECT_EQ(medium->level, 6);
    auto n = census();
    // 18 roaming, the north camp's two and the two chest camps' five.
    EXPECT_EQ(n["guard"], 3);
    EXPECT_EQ(n["ball"], 3);
    // The 18 roaming less 3 guards and 3 balls leave 12, and the camps add 2 + 5 = 7. Only the sum
    // is checked, so the split between mud and toads is left open.
    EXPECT_EQ(n["mud"] + n["toad"], 12 + 7);
    for (const auto& g : unitsOfType("guard")) EXPECT_EQ(g->level, 16);
    // L is 4 here, the level that the mud have in the Caged test below, so the balls stand at 4 +
    // 1 = 5.
    for (const auto& b : unitsOfType("ball")) EXPECT_EQ(b->level, 5);  // L + 1 while Caged lives
    EXPECT_EQ(posts(AreaLock::area), 6u);
    EXPECT_TRUE(lockDefined(AreaLock::bossArea));
    EXPECT_EQ(posts(AreaLock::smallArea), 5u);
    EXPECT_EQ(count("createBgSmallRock"), 4u);
    EXPECT_EQ(count("createBgCampSpaceShipRed"), 1u);
    auto activator = w().screen.ringActivator.lock();
    ASSERT_NE(activator, nullptr);
    // 0.7 is the look of the activator without its ring; the next test finds 1 once the ring is
    // placed.
    EXPECT_FLOAT_EQ(activator->fill.g, 0.7f);
    EXPECT_EQ(countNamed("placedRing"), 0);
}

TEST(StageScreens, TheFirstScreenOpensGateByGateAsItsKeysClear) {
    // The two flags say what the player has done, so they go into the record negated. With the
    // ring found but not placed, the ship is gone while the 5 posts stay and no ring shows;
    // placing it clears the posts.
    struct Case {
        bool ringFound, ringPlaced;
        int ships, smallPosts, rings;
    };
    for (const Case& c :
         {Case{false, false, 1, 5, 0}, Case{true, false, 0, 5, 0}, Case{true, true, 0, 0, 1}}) {
        // A bool prints as 0 or 1, so a failure in the middle case is marked "10".
        SCOPED_TRACE(std::to_string(c.ringFound) + std::to_string(c.ringPlaced));
        WorldRun run;
        enterGameScreen(run, 1,
                        WorldRun::record({{"boss", "medium", false},
                                          {"blockers", "leftCenterDown", false},
                                          {"blockers", "leftCenterMiddleKey", !c.ringFound},
                                          {"blockers", "leftCenterMiddle", !c.ringPlaced}}));
        auto& screen = run.w().screen;
        EXPECT_TRUE(screen.blockerList(AreaLock::area).empty());
        EXPECT_FALSE(screen.lockSlot(AreaLock::bossArea));
        EXPECT_EQ(static_cast<int>(screen.blockerList(AreaLock::smallArea).size()), c.smallPosts);
        EXPECT_EQ(screens_test::countNamed(run.h.stage().root(), "placedRing"), c.rings);
        EXPECT_EQ(propsOf(run, "createBgCampSpaceShipRed"), c.ships);
        EXPECT_EQ(propsOf(run, "createBgSmallRock"), 0);
        auto activator = screen.ringActivator.lock();
        ASSERT_NE(activator, nullptr);
        EXPECT_FLOAT_EQ(activator->fill.g, c.ringPlaced ? 1.f : 0.7f);
    }
}

TEST(StageScreens, OnceTheCagedBossFallsTheFirstScreenIsStrongerAndTheBloodMoonBringsDaggers) {
    // The hero is at level 12 so that the three outcomes can be told apart: 4 while Caged lives,
    // even with the Blood King beaten; 10 once Caged has fallen; and the hero's own 12, with 6
    // daggers, when both are beaten.
    struct Case {
        bool cagedAlive, bloodMoon;
        int level, daggers;
    };
    for (const Case& c :
         {Case{true, true, 4, 0}, Case{false, false, 10, 0}, Case{false, true, 12, 6}}) {
        SCOPED_TRACE(std::to_string(c.cagedAlive) + std::to_string(c.bloodMoon));
        WorldRun run;
        platform::rng().script([](int lo, int) { return lo; });
        enterGameScreen(run, 1,
                        WorldRun::record({{"boss", "caged", c.cagedAlive},
                                          {"boss", "bloodKing", !c.bloodMoon},
                                          {"hero", "level", 12}}));
        std::vector<int> mud;
        for (const auto& ref : run.w().screen.enemyList) {
            auto u = ref.lock();
            if (u && u->type == game::UnitType::mud) mud.push_back(u->level);
        }
        EXPECT_EQ(unitsOf(run, game::UnitType::dagger), c.daggers);
        // Without any mud the loop below would pass without comparing a single level.
        ASSERT_FALSE(mud.empty());
        for (int level : mud) EXPECT_EQ(level, c.level);
    }
}

// ---- The hub camp

TEST_F(StageScreensTest, TheHubHasItsTownspeopleWithTheirBoardsAndTheWizardsTwoGates) {
    enter(2);
    EXPECT_EQ(w().screen.mapName, "mapCenterCenter");
    EXPECT_EQ(exits().size(), 5u);
    // Townspeople leave the enemy list at the first frame: count them where they stand.
    std::map<std::string, int> n;
    for (const auto& child : w().layer(&game::Layers::worldLayer)->children()) {
        if (auto u = std::dynamic_pointer_cast<game::EnemyUnit>(child)) {
            ++n[std::string(game::unitTypeName(u->type))];
        }
    }
    for (const char* who : {"merchant", "merchantBread", "grandma", "skullVendor", "blacksmith",
                            "bunny", "crafter", "flamer", "oldMan"}) {
        EXPECT_EQ(n[who], 1) << who;
    }
    EXPECT_EQ(n["scavengerNpc"], 0);
    EXPECT_EQ(countNamed("board"), 4);
    // Both gates hang on the wizard's key: the scavenger test below clears it in each of its cases
    // and finds both lists empty.
    EXPECT_EQ(posts(AreaLock::area), 6u);
    EXPECT_EQ(posts(AreaLock::area2), 5u);
    for (const char* piece : {"createBgPullableRidge", "createBgPurpleFire", "createBgSmallRock",
                              "createBgBigRock", "createBgPoleTank"}) {
        EXPECT_EQ(count(piece), 1u) << piece;
    }
    EXPECT_EQ(h.log().count("no unit constructor") + h.log().count("no bundle or prop named"), 0);
}

TEST(StageScreens, TheScavengerWaitsOnTheHubOnlyAfterTheBloodKingWhileHisWayIsClosed) {
    // The first case meets all three conditions, and each of the other three changes just one of
    // them, which shows that none can be left out. A true bloodKing or scavenger means that he
    // still lives.
    struct Case {
        bool bloodKing, scavenger, wayClosed, there;
    };
    for (const Case& c : {Case{false, true, true, true}, Case{true, true, true, false},
                          Case{false, false, true, false}, Case{false, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.bloodKing) + std::to_string(c.scavenger) +
                     std::to_string(c.wayClosed));
        WorldRun run;
        enterGameScreen(run, 2,
                        WorldRun::record({{"boss", "bloodKing", c.bloodKing},
                                          {"boss", "scavenger", c.scavenger},
                                          {"blockers", "leftLeftLeft", c.wayClosed},
                                          {"boss", "wizard", false}}));
        EXPECT_EQ(unitsOf(run, game::UnitType::scavengerNpc), c.there ? 1 : 0);
        EXPECT_TRUE(run.w().screen.blockerList(AreaLock::area).empty());
        EXPECT_TRUE(run.w().screen.blockerList(AreaLock::area2).empty());
    }
}

TEST_F(StageScreensTest, TheHubsSmallPostOpensForTheVisit) {
    enter(2);
    // Searches again at each call and gives null when no such post is listed, so it can be asked
    // both before and after the unlocking.
    auto post = [&] {
        std::shared_ptr<game::MapProp> found;
        for (const auto& p : propsNamed("createBgCratesmallBlocker")) found = p;
        return found;
    };
    // Holding this pointer keeps the post readable after the screen has let it go, which the
    // isRemoved checks below rely on.
    auto first = post();
    ASSERT_NE(first, nullptr);
    // Drops the sounds played so far, so that the one "ridge" counted comes from the unlocking.
    h.audio().clearCalls();
    game::unlockAreaOne(w());
    EXPECT_TRUE(first->isDead);
    EXPECT_EQ(played("ridge"), 1);
    // The post is dead at once but still stands after 500 ms and is gone after 500 + 200 = 700 ms,
    // so its removal falls between the two.
    h.advanceMs(500);
    EXPECT_FALSE(first->isRemoved());
    h.advanceMs(200);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(post(), nullptr);
}

TEST(StageScreens, TheHubsSmallPostStandsAgainAtTheNextBuildAndNoOtherScreenAnswersItsUnlock) {
    {
        // The inner braces end this run before the second one is made.
        WorldRun other;
        enterGameScreen(other, 20);
        game::unlockAreaOne(other.w());
        EXPECT_EQ(other.played("ridge"), 0);
    }
    WorldRun again;
    enterGameScreen(again, 2);
    game::unlockAreaOne(again.w());
    // The 700 ms after which the test above finds the old post removed, so the one counted at the
    // end comes from the rebuild.
    again.h.advanceMs(700);
    game::reloadCurrentStage(again.w());
    untilBack(again);
    EXPECT_EQ(propsOf(again, "createBgCratesmallBlocker"), 1);
}

// ---- The rewarded video

TEST_F(StageScreensTest,
       ARewardedVideoShowsWhenLoadedAndPaysOncePerCompletionHoweverOftenTheHubIsBuilt) {
    enter(2);
    // A second build of the hub: still one listener.
    game::reloadCurrentStage(w());
    untilBack();
    // The base for the reward, read after both builds so that only the payment can move it.
    const int coins = w().gameData.integer("hero", "coin");
    h.ads().clearCalls();
    // With nothing loaded, the request shows no video: it asks for one to be loaded and logs the
    // refusal.
    game::goShowMovie(w());
    EXPECT_EQ(h.ads().calls(), (std::vector<std::string>{"load rewardedVideo"}));
    EXPECT_EQ(h.log().count("Rewarded video not shown"), 1);
    h.ads().setLoaded(platform::kRewardedVideo);
    // While resting is set, even a loaded video is refused. The log is not cleared in between, so
    // its count goes from 1 to 2.
    app().resting = true;
    game::goShowMovie(w());
    EXPECT_EQ(h.log().count("Rewarded video not shown"), 2);
    app().resting = false;
    h.ads().clearCalls();
    game::goShowMovie(w());
    EXPECT_EQ(h.ads().calls(), (std::vector<std::string>{"show rewardedVideo"}));

    h.audio().clearCalls();
    // The completion is sent by hand. Were a listener added at each build, the two builds would
    // pay twice, 600 coins in place of 300.
    platform::appEvents().dispatch(game::kRewardedVideoCompleted);
    EXPECT_EQ(w().gameData.integer("hero", "coin"), coins + 300);
    EXPECT_EQ(app().timesWatchAd, 1);
    EXPECT_EQ(played("sold"), 1);
    // The reward must be in the save already, although the test has neither saved nor left the
    // screen.
    ASSERT_TRUE(savedRecord());
    EXPECT_EQ((*savedRecord())["hero"]["coin"], coins + 300);
}

// ---- The Emperor's screen

TEST_F(StageScreensTest, TheEmperorsScreenStandsAtLevelSixteenWithItsTwoGates) {
    enter(7);
    EXPECT_EQ(exits().size(), 1u);
    auto emperor = boss();
    ASSERT_NE(emperor, nullptr);
    EXPECT_EQ(emperor->level, 18);
    int fighters = 0;
    for (const auto& ref : w().screen.enemyList) {
        auto u = ref.lock();
        if (!u || u->isBoss) continue;
        const std::string_view type = game::unitTypeName(u->type);
        // Animals and the activator are no fighters and are left out of both the level check and
        // the total.
        if (type == "rat" || type == "fox" || type == "deer" || type == "ballTankActivator")
            continue;
        ++fighters;
        EXPECT_GE(u->level, 16);
        EXPECT_LE(u->level, 18);
    }
    // The levels are checked only inside the loop; the total proves that it did so for 36 units.
    EXPECT_EQ(fighters, 28 + 8);
    EXPECT_TRUE(lockDefined(AreaLock::bossArea));
    EXPECT_EQ(posts(AreaLock::bossArea), 0u);
    EXPECT_EQ(posts(AreaLock::area), 8u);
    EXPECT_EQ(posts(AreaLock::branchArea), 4u);
    EXPECT_EQ(count("createBgPoleTank"), 1u);
    auto fire = w().screen.blueFireCarried.lock();
    ASSERT_NE(fire, nullptr);
    EXPECT_DOUBLE_EQ(fire->x, 1550);
}

TEST_F(StageScreensTest, TheEmperorsScreenWithItsGatesOpenAndItsBossBeatenHasNeither) {
    // The boss and both gates are cleared together, so this shows the open screen but not which
    // key belongs to which gate.
    enter(7, record({{"boss", "emperor", false},
                     {"blockers", "leftDownRight", false},
                     {"blockers", "leftDownDown", false}}));
    EXPECT_EQ(boss(), nullptr);
    EXPECT_FALSE(lockDefined(AreaLock::bossArea));
    EXPECT_EQ(posts(AreaLock::area), 0u);
    EXPECT_EQ(posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(count("createBgPoleTank"), 0u);
    EXPECT_EQ(w().screen.blueFireCarried.lock(), nullptr);
    EXPECT_EQ(count("createBgHand"), 3u);  // the stone hand by the fire stays
}

}  // namespace
}  // namespace screens_test
