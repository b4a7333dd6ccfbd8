// The Guardian's screen north-east of the hub: what its build places for the save record, where
// the hero can walk among it, the blue-ring gate opened step by step as a player opens it, the
// pole tank cut down beside its posts, the way underground, and the Guardian fought to the end.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/behaviour/aggro.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/loot.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/services/talk.hpp"
#include "north_screens_fixture.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;

constexpr int kStage = 8;
constexpr MapPoint kFromTheWest{50, 380};  // where the way from stage 5 comes in
constexpr MapPoint kGuardian{1000, 530};
constexpr MapPoint kShip{1300, 50}, kActivator{1350, 290};
constexpr MapPoint kCorner{150, 950};  // south of the western camp, behind the small posts

class GuardianScreenTest : public NorthScreensTest {
  protected:
    void enter(game::GameData r = record(), MapPoint at = kFromTheWest) {
        NorthScreensTest::enter(kStage, at, std::move(r));
    }
    // The enemies of the strip's eastern half fall, as once the hero has fought them: nobody
    // holds him in a fight while he talks.
    void clearTheStrip() {
        std::vector<std::shared_ptr<game::EnemyUnit>> near;
        for (const auto& ref : w().screen.enemyList) {
            auto u = ref.lock();
            if (u && u->isEnemy && !u->isDead && u->x > 1000 && u->y < 300) near.push_back(u);
        }
        for (const auto& u : near) game::enemyTakeDamage(w(), *u, 1e6);
        h.advanceMs(1500);
    }
    // The hero steps onto the ring activator's floor and taps the talk button; the scene it asks
    // for is read to its end.
    void talkAtTheActivator() {
        hero().x = kActivator.x + 4;
        hero().y = kActivator.y + 16;
        h.step(3);
        ASSERT_EQ(w().story.talkingTo, game::TalkTarget::activator);
        game::onTalkButtonTap(w(), {.phase = platform::ButtonPhase::Ended});
        h.step();
        game::handOverAfterScenario(w());
        h.step();
    }
};

TEST_F(GuardianScreenTest, ANewVisitFindsTheGuardianTheBlueShipAndEveryGateClosed) {
    platform::rng().script([](int lo, int) { return lo; });
    enter();
    EXPECT_EQ(w().screen.mapName, "mapRightUp");
    EXPECT_EQ(exits().size(), 3u);
    auto guardian = boss();
    ASSERT_NE(guardian, nullptr);
    EXPECT_EQ(game::unitTypeName(guardian->type), "guardian");
    EXPECT_EQ(guardian->level, 10);
    EXPECT_NEAR(guardian->x, kGuardian.x, 1);
    EXPECT_TRUE(lockDefined(AreaLock::bossArea));
    EXPECT_EQ(posts(AreaLock::bossArea), 0u);
    EXPECT_EQ(posts(AreaLock::blockArea), 2u);
    EXPECT_EQ(posts(AreaLock::smallArea), 7u);
    EXPECT_EQ(count("createBgPoleTank"), 1u);
    EXPECT_EQ(count("createBgCampSpaceShipBlue"), 1u);
    EXPECT_EQ(count("createBgDungeonEntrance"), 1u);
    auto activator = w().screen.ringActivator.lock();
    ASSERT_NE(activator, nullptr);
    EXPECT_EQ(w().screen.activatorNumber, 3);
    EXPECT_FLOAT_EQ(activator->fill.r, 0.8f);
    EXPECT_FLOAT_EQ(activator->fill.g, 0.9f);
    EXPECT_EQ(countNamed("placedRing"), 0);

    auto n = censusWithBosses();
    // Twenty-two roaming, the western camp's three and the eastern camp's three.
    EXPECT_EQ(n["minion"] + n["minionDark"], 4 + 3 + 2);
    EXPECT_EQ(n["trashDark"], 7);
    EXPECT_EQ(n["scifiArcherDark"], 5);
    EXPECT_EQ(n["botBomb"], 4);
    EXPECT_EQ(n["wheel"], 2 + 1);
    EXPECT_EQ(n["dagger"], 0);
    for (const char* animal : {"fox", "rat", "deer", "elk"}) EXPECT_EQ(n[animal], 1) << animal;
    // The lowest draws: the base of 7 while the Caged boss lives.
    for (const char* type : {"trashDark", "scifiArcherDark", "botBomb", "wheel"}) {
        for (const auto& u : unitsOfType(type)) EXPECT_EQ(u->level, 7) << type;
    }
    // One of the trash sleeps in the south-east corner.
    int asleep = 0;
    for (const auto& u : unitsOfType("trashDark")) {
        if (u->aggressive) continue;
        ++asleep;
        EXPECT_GT(u->x, 1500);
        EXPECT_GT(u->y, 950);
    }
    EXPECT_EQ(asleep, 1);
    EXPECT_EQ(count("createCampEnemyTent3"), 2u);
    EXPECT_EQ(count("createCampEnemyTent2Dark"), 1u);
    EXPECT_EQ(count("createBgTeasureBox3") + count("createBgTeasureBox2"), 2u);
    EXPECT_EQ(h.log().count("no prop constructor") + h.log().count("no unit constructor") +
                  h.log().count("no bundle or prop named"),
              0);
}

TEST(GuardianScreen, TheCagedBossKeepsTheScreenWeakAndWithoutDaggersEvenUnderTheBloodMoon) {
    struct Case {
        bool cagedAlive, bloodMoon;
        int level, daggers;
    };
    for (const Case& c :
         {Case{true, true, 7, 0}, Case{false, false, 11, 0}, Case{false, true, 12, 5}}) {
        SCOPED_TRACE(std::to_string(c.cagedAlive) + std::to_string(c.bloodMoon));
        StageRun run;
        platform::rng().script([](int lo, int) { return lo; });
        // With the huge boss beaten every visit brings the blood moon.
        enterGameScreen(run, kStage,
                        WorldRun::record({{"boss", "caged", c.cagedAlive},
                                          {"boss", "huge", !c.bloodMoon},
                                          {"hero", "level", 12},
                                          {"hero", "x", kFromTheWest.x},
                                          {"hero", "y", kFromTheWest.y}}));
        EXPECT_EQ(run.w().screen.bloodMoonOn, c.bloodMoon);
        int daggers = 0;
        std::vector<int> levels;
        for (const auto& ref : run.w().screen.enemyList) {
            auto u = ref.lock();
            if (!u) continue;
            daggers += u->type == game::UnitType::dagger;
            if (u->type == game::UnitType::scifiArcherDark) levels.push_back(u->level);
        }
        EXPECT_EQ(daggers, c.daggers);
        ASSERT_EQ(levels.size(), 5u);
        for (int level : levels) EXPECT_EQ(level, c.level);
    }
}

TEST(GuardianScreen, EachKeyOfTheRecordTakesItsPartOfTheScreenAway) {
    struct Case {
        const char* what;
        std::vector<std::tuple<const char*, const char*, nlohmann::json>> changes;
        bool boss;
        int ships, blockPosts, smallPosts, poleTanks, chests, minions;
        bool blueActivator, ringPlaced, ringCarried;
    };
    const Case cases[] = {
        {"the Guardian beaten",
         {{"boss", "guardian", false}},
         false,
         1,
         2,
         7,
         1,
         2,
         9,
         true,
         false,
         false},
        {"the blue ring found and held",
         {{"blockers", "rightUpMiddleKey", false}, {"keyItems", "blueRing", 1}},
         true,
         0,
         2,
         7,
         1,
         2,
         9,
         true,
         false,
         true},
        {"the blue ring placed",
         {{"blockers", "rightUpMiddleKey", false}, {"blockers", "rightUpMiddle", false}},
         true,
         0,
         0,
         7,
         1,
         2,
         9,
         false,
         true,
         false},
        {"the pole tank's enemy beaten",
         {{"blockers", "rightUpDown", false}},
         true,
         1,
         2,
         0,
         0,
         2,
         9,
         true,
         false,
         false},
        {"both chests opened",
         {{"treasure", "eight", false}, {"treasure", "secondeight", false}},
         true,
         1,
         2,
         7,
         1,
         0,
         4,
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageRun run;
        game::GameData r =
            WorldRun::record({{"hero", "x", kFromTheWest.x}, {"hero", "y", kFromTheWest.y}});
        for (const auto& [table, key, value] : c.changes) r.set(table, key, value);
        enterGameScreen(run, kStage, r);
        auto& screen = run.w().screen;
        EXPECT_EQ(static_cast<bool>(screen.lockSlot(AreaLock::bossArea)), c.boss);
        int ships = 0, poleTanks = 0, chests = 0, minions = 0;
        bool guardian = false;
        for (const auto& ref : screen.mapObjectList) {
            auto p = ref.lock();
            if (!p || p->isRemoved()) continue;
            ships += p->debugName == "createBgCampSpaceShipBlue";
            poleTanks += p->debugName == "createBgPoleTank";
            chests +=
                p->debugName == "createBgTeasureBox3" || p->debugName == "createBgTeasureBox2";
        }
        for (const auto& ref : screen.enemyList) {
            auto u = ref.lock();
            if (!u) continue;
            guardian |= u->type == game::UnitType::guardian;
            minions += game::unitTypeName(u->type).starts_with("minion");
        }
        auto alive = [](const std::vector<platform::ObjRef>& list) {
            int n = 0;
            for (const auto& ref : list) n += !ref.expired();
            return n;
        };
        EXPECT_EQ(guardian, c.boss);
        EXPECT_EQ(ships, c.ships);
        EXPECT_EQ(alive(screen.blockerList(AreaLock::blockArea)), c.blockPosts);
        EXPECT_EQ(alive(screen.blockerList(AreaLock::smallArea)), c.smallPosts);
        EXPECT_EQ(poleTanks, c.poleTanks);
        EXPECT_EQ(chests, c.chests);
        EXPECT_EQ(minions, c.minions);
        auto activator = screen.ringActivator.lock();
        ASSERT_NE(activator, nullptr);
        EXPECT_FLOAT_EQ(activator->fill.r, c.blueActivator ? 0.8f : 1.f);
        EXPECT_EQ(screens_test::countNamed(run.h.stage().root(), "placedRing"), c.ringPlaced);
        EXPECT_EQ(run.w().party.ringCarriedisCarried, c.ringCarried);
    }
}

// Among everything the build placed, the hero who comes in from any side walks to the ways out,
// the ship and the activator, and into the Guardian's ground only once the blue ring has opened
// it; the corner of the small posts opens with them.
TEST(GuardianScreen, TheHeroReachesWhatTheRecordLeavesOpenAndNothingBehindAGate) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "every gate open" : "every gate closed");
        StageRun run;
        enterGameScreen(run, kStage,
                        WorldRun::record({{"hero", "x", kFromTheWest.x},
                                          {"hero", "y", kFromTheWest.y},
                                          {"blockers", "rightUpMiddle", !open},
                                          {"blockers", "rightUpDown", !open}}));
        const Ground ground(run.w());
        // From stage 5, from stage 15, up from the cave and beside the campfire.
        for (MapPoint from :
             {kFromTheWest, MapPoint{699, 60}, MapPoint{1550, 110}, MapPoint{730, 190}}) {
            SCOPED_TRACE(std::to_string(from.x) + ", " + std::to_string(from.y));
            const auto seen = ground.reach(from);
            for (int to : {5, 15, 24}) {
                EXPECT_TRUE(ground.touches(seen, run.exitTo(to))) << "to " << to;
            }
            // The ship, the activator and the western chest.
            for (MapPoint p : {kShip, kActivator, MapPoint{100, 570}}) {
                EXPECT_TRUE(ground.near(seen, p)) << p.x << ", " << p.y;
            }
            // The Guardian, the eastern chest and the far corner of its ground.
            for (MapPoint p : {kGuardian, MapPoint{1500, 435}, MapPoint{1540, 1010}}) {
                EXPECT_EQ(ground.near(seen, p), open) << p.x << ", " << p.y;
            }
            EXPECT_EQ(ground.near(seen, kCorner), open);
        }
    }
}

TEST_F(GuardianScreenTest, TheBlueRingIsWonFromTheShipCarriedBackAndOpensTheGateStepByStep) {
    enter(record(), {1200, 100});
    clearTheStrip();
    talkAtTheActivator();
    EXPECT_EQ(scenarioRequests("scenarioActivatorNotBlue"), 1);
    EXPECT_FALSE(app().gameIsPaused);

    // Nine blows on its base break the ship; 800 ms later the ring lies where it stood.
    auto ship = propsNamed("createBgCampSpaceShipBlue");
    ASSERT_EQ(ship.size(), 1u);
    for (int blow = 0; blow < 9; ++blow) strike(*ship[0], -20);
    EXPECT_TRUE(ship[0]->isDead);
    h.advanceMs(500);
    EXPECT_TRUE(ship[0]->isRemoved());
    auto ring = loot("blueRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_DOUBLE_EQ(ring->x, kShip.x + 2);

    // Picked up: the ring is held and the ship's key cleared; the robot carries it.
    walkOnto(*ring);
    EXPECT_EQ((*savedRecord())["keyItems"]["blueRing"], 1);
    EXPECT_FALSE(savedFlag("blockers", "rightUpMiddleKey"));
    EXPECT_TRUE(savedFlag("blockers", "rightUpMiddle"));
    EXPECT_TRUE(w().party.ringCarriedisCarried);

    // A rest in between: no ship, the gate still closed, the ring carried again.
    rebuild();
    clearTheStrip();
    EXPECT_EQ(count("createBgCampSpaceShipBlue"), 0u);
    EXPECT_EQ(posts(AreaLock::blockArea), 2u);
    EXPECT_TRUE(w().party.ringCarriedisCarried);

    // Brought to the activator, the ring opens the gate and the Guardian's ground sends three.
    h.log().clear();
    talkAtTheActivator();
    EXPECT_EQ(scenarioRequests("scenarioActivatorAcquiredBlue"), 1);
    EXPECT_FALSE(savedFlag("blockers", "rightUpMiddle"));
    EXPECT_EQ((*savedRecord())["keyItems"]["blueRing"], 0);
    // The wave is the last three the screen placed: two archers and a minion at the hero's
    // level, each still beside its starting point.
    const auto& placed = w().screen.enemyList;
    ASSERT_GE(placed.size(), 3u);
    const std::vector<std::pair<std::string_view, MapPoint>> wave = {
        {"scifiArcherDark", {1500, 380}},
        {"minion", {1420, 510}},
        {"scifiArcherDark", {1350, 600}}};
    for (std::size_t i = 0; i < wave.size(); ++i) {
        auto u = placed[placed.size() - wave.size() + i].lock();
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(game::unitTypeName(u->type).starts_with(wave[i].first));
        EXPECT_EQ(u->level, hero().level);
        EXPECT_NEAR(u->x, wave[i].second.x, 10);
        EXPECT_NEAR(u->y, wave[i].second.y, 10);
    }
    h.advanceMs(1500);
    EXPECT_EQ(posts(AreaLock::blockArea), 0u);
    EXPECT_EQ(scenarioRequests("scenarioActivatorUsedBlue"), 1);
    EXPECT_EQ(countNamed("placedRing"), 1);
    EXPECT_TRUE(Ground(w()).near(Ground(w()).reach(kActivator), kGuardian));

    // From then on: the white activator with its ring, no gate, and its last word.
    rebuild();
    clearTheStrip();
    EXPECT_EQ(posts(AreaLock::blockArea), 0u);
    EXPECT_EQ(countNamed("placedRing"), 1);
    EXPECT_FLOAT_EQ(w().screen.ringActivator.lock()->fill.r, 1.f);
    talkAtTheActivator();
    EXPECT_EQ(scenarioRequests("scenarioActivatorDone"), 1);
}

// The pole tank stands inside the corner it opens, just behind the thin end of the corner's
// wall: the hero cuts it down across that end from the corridor beside it.
TEST_F(GuardianScreenTest, ThePoleTanksEnemyCutDownFromTheCorridorOpensTheCorner) {
    enter(record(), {300, 760});
    auto tank = unitsOfType("ballTankActivator");
    ASSERT_EQ(tank.size(), 1u);
    const Ground ground(w());
    const MapPoint spot = ground.nearest(ground.reach(kFromTheWest), {tank[0]->x, tank[0]->y});
    EXPECT_GT(spot.x, tank[0]->x);
    hero().str = 400;
    for (int blow = 0; blow < 10 && !tank[0]->isDead; ++blow) {
        hero().x = spot.x;
        hero().y = spot.y;
        hero().direction = game::Direction::left;
        hero().stamina = 100;
        h.step(2);
        h.press("a");
        h.advanceMs(450);
    }
    ASSERT_TRUE(tank[0]->isDead);
    EXPECT_FALSE(savedFlag("blockers", "rightUpDown"));
    h.advanceMs(1200);
    EXPECT_EQ(posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(Ground(w()).near(Ground(w()).reach(kFromTheWest), kCorner));
    rebuild();
    EXPECT_EQ(posts(AreaLock::smallArea), 0u);
    EXPECT_EQ(count("createBgPoleTank"), 0u);
}

TEST_F(GuardianScreenTest, TheWayDownIsInsideTheDungeonEntranceAndLeadsUnderground) {
    enter(record(), {1487, 110});
    h.advanceMs(1000);
    h.touch(0, platform::TouchPhase::Began, 80, 150);
    h.touch(0, platform::TouchPhase::Moved, 80, 130);
    for (int i = 0; i < 600 && w().whatStage == kStage; ++i) h.step();
    h.touch(0, platform::TouchPhase::Ended, 80, 130);
    EXPECT_EQ(w().whatStage, 24);
    EXPECT_TRUE(app().isUnderGround);  // no advert on the way down
    untilBack();
    EXPECT_EQ(w().screen.mapName, "mapUnderGroundRight");
    EXPECT_NEAR(hero().x, 190, 2);
    EXPECT_NEAR(hero().y, 90, 2);
}

TEST_F(GuardianScreenTest, TheHerosBlowsBeatTheGuardianInsideItsWallAndOpenIt) {
    enter(record({{"blockers", "rightUpMiddle", false}}), {1030, 420});
    auto guardian = boss();
    ASSERT_NE(guardian, nullptr);
    hero().str = 400;
    bool walled = false;
    for (int blow = 0; blow < 40 && !guardian->isDead; ++blow) {
        strike(*guardian);
        walled |= posts(AreaLock::bossArea) == 2;
    }
    ASSERT_TRUE(guardian->isDead);
    hero().x -= 200;  // out of reach of what it leaves
    EXPECT_TRUE(walled);
    EXPECT_FALSE(savedFlag("boss", "guardian"));
    EXPECT_FALSE(w().fight.walledUp);
    h.advanceMs(1500);
    EXPECT_EQ(posts(AreaLock::bossArea), 0u);
    auto beam = loot("beam");
    ASSERT_NE(beam, nullptr);
    walkOnto(*beam);
    EXPECT_TRUE(savedFlag("ability", "beam"));
    EXPECT_TRUE(Ground(w()).touches(Ground(w()).reach(kGuardian), exitTo(5)));
}

// One blow that both provokes the Guardian and fells it: the fight is over before its wall would
// rise, and no wall is left to shut the hero in its ground.
TEST_F(GuardianScreenTest, AGuardianFelledTheMomentItTurnsLeavesNoWallBehind) {
    enter(record({{"blockers", "rightUpMiddle", false}}), {1030, 420});
    h.advanceMs(100);
    auto guardian = boss();
    ASSERT_NE(guardian, nullptr);
    game::setAggro(w(), *guardian, true);
    game::enemyTakeDamage(w(), *guardian, 1e6);
    ASSERT_TRUE(guardian->isDead);
    h.advanceMs(1000);
    EXPECT_EQ(posts(AreaLock::bossArea), 0u);
    EXPECT_FALSE(w().fight.walledUp);
    EXPECT_TRUE(Ground(w()).touches(Ground(w()).reach({hero().x, hero().y}), exitTo(5)));
}

TEST_F(GuardianScreenTest, TheSleepingTrashIgnoresTheHeroUntilHeStrikesIt) {
    enter(record(), {1490, 1010});
    std::shared_ptr<game::EnemyUnit> sleeper;
    for (const auto& u : unitsOfType("trashDark")) {
        if (!u->aggressive) sleeper = u;
    }
    ASSERT_NE(sleeper, nullptr);
    h.advanceMs(1000);
    EXPECT_FALSE(sleeper->isAggro);
    strike(*sleeper);
    EXPECT_TRUE(sleeper->isAggro);
}

}  // namespace
}  // namespace screens_test
