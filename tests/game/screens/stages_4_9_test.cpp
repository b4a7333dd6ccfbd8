// The Tarnished's field (stage 4) and the Dark Hunter's dead end (stage 9) as the save record
// builds them: what stands while the bosses live and once they are beaten, each gate closing its
// ground and opening it with its key, the rocks and the branch gate worked as a player works
// them, and both bosses fought down by the hero's sword.
#include <memory>
#include <string>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/freeze.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/screens/world_graph.hpp"
#include "platform/core/random.hpp"
#include "stage_run.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;

// ---- Stage 4

TEST(Stages49, TheTarnishedsArenaIsSealedWhileTheBloodKingLivesAndOpenOnceHeHasFallen) {
    struct Case {
        bool bloodKing, tarnished;
        bool marker;
        std::size_t seal;
    };
    for (const Case& c :
         {Case{true, true, false, 16}, Case{false, true, true, 0}, Case{false, false, false, 0}}) {
        SCOPED_TRACE(std::string("bloodKing ") + (c.bloodKing ? "alive" : "dead") + ", tarnished " +
                     (c.tarnished ? "alive" : "dead"));
        StageRun run(4, WorldRun::record({{"boss", "bloodKing", c.bloodKing},
                                          {"boss", "tarnished", c.tarnished}}));
        EXPECT_EQ(run.w().screen.mapName, "mapRightCenter");
        EXPECT_EQ(exitsOf(run).size(), 4u);
        auto tarnished = run.boss();
        ASSERT_EQ(tarnished != nullptr, c.tarnished);
        if (tarnished) {
            EXPECT_EQ(game::unitTypeName(tarnished->type), "tarnished");
            EXPECT_EQ(tarnished->level, 16);
            EXPECT_NEAR(tarnished->x, 850, 1);
        }
        EXPECT_EQ(run.markerPulses(), c.marker);
        // The boss wall is there to be raised on every build, even with nobody to raise it.
        EXPECT_TRUE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_EQ(run.posts(AreaLock::area2), c.seal);
        EXPECT_EQ(run.lockDefined(AreaLock::area2), c.seal > 0);

        // The arena's middle from every way in: closed off while sealed, open after.
        const BuiltWalk walk(run.w());
        std::vector<MapPoint> arrivals;
        for (const game::Arrival& a : game::arrivalsOn(*run.w().screen.def, game::screenDefs())) {
            if (walk.standsFree(a.at)) arrivals.push_back(a.at);
        }
        // The ways in from stages 9 and 10 lie on their rocks while these stand.
        ASSERT_GE(arrivals.size(), 2u);
        for (const MapPoint& a : arrivals) {
            EXPECT_EQ(walk.reaches(a, {850, 560}), c.seal == 0) << a.x << ", " << a.y;
            EXPECT_TRUE(walk.reaches(a, {900, 1000}, 30)) << "the campfire from " << a.x;
        }
        EXPECT_EQ(run.unplaced(), 0);

        // Walking down past the arena's north-east corner, where the seal's top post stands
        // furthest out from the wall: the hero stays north of it.
        if (c.seal == 0) continue;
        run.hero().x = 1178;
        run.hero().y = 370;
        for (int i = 0; i < 300; ++i) {
            platform::physics().setLinearVelocity(run.hero(), 0, 60);
            run.h.step();
        }
        EXPECT_LT(run.hero().y, 400);
    }
}

TEST(Stages49, TheTarnishedsFieldHasItsCampsItsRocksAndTwentyOneOfItsOwnAtLevelFifteen) {
    {
        StageRun run(4);
        auto n = run.census();
        EXPECT_EQ(n["wasp"], 9);
        EXPECT_EQ(n["blob"], 4 + 4 + 4);  // the field's, the north camp's and the east camp's
        EXPECT_EQ(n["tick"], 4);
        EXPECT_EQ(n["slime"], 3);
        EXPECT_EQ(n["wheel"], 1 + 1);
        EXPECT_EQ(n["dagger"], 0);
        EXPECT_EQ(n["fox"], 3);
        EXPECT_EQ(n["elk"], 2);
        EXPECT_EQ(n["deer"], 1);
        for (const auto& ref : run.w().screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isBoss || !u->hasHealthBar) continue;
            EXPECT_GE(u->level, 15) << game::unitTypeName(u->type);
            EXPECT_LE(u->level, 17) << game::unitTypeName(u->type);
        }
        // Camp guards wait where they stand; the field's blobs patrol.
        int idle = 0;
        for (const auto& u : run.unitsOfType("blob")) idle += u->state == game::EnemyState::idle;
        EXPECT_EQ(idle, 8);
        EXPECT_EQ(run.count("createCampEnemyTent1Dark"), 3u);
        EXPECT_EQ(run.count("createBgTeasureBox2"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox3"), 1u);
        EXPECT_EQ(run.count("createBgBigRock"), 5u + 3u);  // the east gate's and three loose
        EXPECT_EQ(run.count("createBgSmallRock"), 7u);
        EXPECT_EQ(run.count("createBgDungeonEntrance"), 1u);
        EXPECT_EQ(run.count("createBgGiganticSword"), 1u);
        EXPECT_EQ(run.unplaced(), 0);
        auto fire = run.w().screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 900);
    }
    // Opened chests take their guards with them; the tents and the loose rocks stay.
    StageRun run(4, WorldRun::record({{"treasure", "four", false},
                                      {"treasure", "secondfour", false},
                                      {"blockers", "rightCenterRight", false},
                                      {"blockers", "rightCenterDown", false}}));
    auto n = run.census();
    EXPECT_EQ(n["blob"], 4);
    EXPECT_EQ(n["wheel"], 1);
    EXPECT_EQ(run.count("createCampEnemyTent1Dark"), 3u);
    EXPECT_EQ(run.count("createBgTeasureBox2") + run.count("createBgTeasureBox3"), 0u);
    EXPECT_EQ(run.count("createBgBigRock"), 3u);
    EXPECT_EQ(run.count("createBgSmallRock"), 0u);
}

// Any bomb on a small rock opens the way south; only the bigger bomb breaks a big rock, and only
// the east gate's own open the way east. The rocks the blast missed stay for the visit.
TEST(Stages49, OneBrokenRockOfARowOpensItsWayForGoodAndTheLooseBigRocksStandAgain) {
    StageRun run(
        4, WorldRun::record(
               {{"ability", "bomb", true}, {"ability", "bombLv2", true}, {"hero", "level", 30}}));
    auto& hero = run.hero();
    // The bomb button held (to its full charge for the bigger bomb) and let go at (x, y).
    auto bombAt = [&](double x, double y, bool bigger) {
        hero.x = x;
        hero.y = y;
        hero.stamina = hero.maxStamina;
        run.h.key("c", platform::KeyPhase::Down);
        run.h.step(bigger ? 120 : 2);
        run.h.key("c", platform::KeyPhase::Up);
        for (int i = 0; i < 150; ++i) {
            hero.health = hero.maxHealth;
            run.h.step();
        }
    };
    const game::MapRect south = run.exitTo(9), east = run.exitTo(10);
    const MapPoint field{1300, 950};
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(field, south));
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(field, east));

    bombAt(1495, 1005, false);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "rightCenterDown"));
    EXPECT_EQ(run.saved("blockers", "rightCenterDown"), false);
    EXPECT_GT(run.count("createBgSmallRock"), 0u);
    EXPECT_LT(run.count("createBgSmallRock"), 7u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(field, south));

    bombAt(1535, 760, false);
    EXPECT_EQ(run.count("createBgBigRock"), 8u);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "rightCenterRight"));
    bombAt(1535, 760, true);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "rightCenterRight"));
    EXPECT_EQ(run.saved("blockers", "rightCenterRight"), false);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(field, east));

    // A loose big rock breaks too, and opens nothing.
    bombAt(445, 640, true);
    EXPECT_EQ(run.count("createBgBigRock"), 8u - 2u);

    run.leaveAndComeBack();
    EXPECT_EQ(run.count("createBgSmallRock"), 0u);
    EXPECT_EQ(run.count("createBgBigRock"), 3u);
}

TEST(Stages49, TheDungeonEntranceTakesTheHeroUndergroundWithoutAnAdvert) {
    StageRun run(4);
    std::shared_ptr<game::MapExit> down;
    for (const auto& e : exitsOf(run)) {
        if (e->row.toStage == 24) down = e;
    }
    ASSERT_NE(down, nullptr);
    run.h.ads().setLoaded("interstitial", true);
    run.h.ads().clearCalls();
    feetOn(run, *down);
    run.h.step();
    EXPECT_TRUE(run.app().isUnderGround);
    EXPECT_EQ(run.saved("mapStage", "no"), 24);
    down.reset();
    untilBack(run);
    EXPECT_EQ(run.w().whatStage, 24);
    EXPECT_NEAR(run.hero().x, 330, 2);
    EXPECT_NEAR(run.hero().y, 1530, 2);
    EXPECT_TRUE(run.h.ads().calls().empty());
}

// ---- Stage 9

TEST(Stages49, TheDarkHuntersDeadEndStandsWithItsGatesWhileTheirKeysHold) {
    {
        StageRun run(9);
        EXPECT_EQ(run.w().screen.mapName, "mapRightDown");
        auto exits = exitsOf(run);
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits.front()->row.toStage, 4);
        auto hunter = run.boss();
        ASSERT_NE(hunter, nullptr);
        EXPECT_EQ(game::unitTypeName(hunter->type), "darkHunter");
        EXPECT_EQ(hunter->level, 17);
        EXPECT_TRUE(run.markerPulses());
        EXPECT_TRUE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        ASSERT_EQ(run.posts(AreaLock::branchArea), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(run.post(AreaLock::branchArea, i)->number, 5);
        auto fire = std::dynamic_pointer_cast<game::MapProp>(run.w().screen.blueFireCarried.lock());
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 1190);
        EXPECT_EQ(fire->number, 2);
        EXPECT_FALSE(fire->isCarried);
        EXPECT_EQ(run.posts(AreaLock::area), 7u);
        EXPECT_EQ(run.count("createBgPoleTank"), 1u);
        EXPECT_EQ(run.count("createBgHand"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 2u);
        auto n = run.census();
        EXPECT_EQ(n["warden"], 9);
        EXPECT_EQ(n["storm"], 5 + 3);
        EXPECT_EQ(n["blob"], 4 + 2);
        EXPECT_EQ(n["fox"], 3);
        EXPECT_EQ(n["elk"], 2);
        EXPECT_EQ(n["ballTankActivator"], 1);
        EXPECT_EQ(run.unplaced(), 0);
    }
    StageRun run(9, WorldRun::record({{"boss", "darkHunter", false},
                                      {"blockers", "rightDownRight", false},
                                      {"blockers", "rightDownLeft", false},
                                      {"treasure", "nine", false},
                                      {"treasure", "secondnine", false}}));
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
    EXPECT_FALSE(run.markerPulses());
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_EQ(run.w().screen.blueFireCarried.lock(), nullptr);
    EXPECT_EQ(run.count("createBgPoleTank"), 0u);
    EXPECT_EQ(run.count("createBgHand"), 1u);  // the hand the fire stood on stays
    EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 0u);
    EXPECT_EQ(run.count("createCampEnemyTent2Dark") + run.count("createCampEnemyTent3"), 2u);
    auto n = run.census();
    EXPECT_EQ(n["storm"], 5);
    EXPECT_EQ(n["blob"], 4);
}

// The blue fire goes with the robot after the first talk with it; a branch talked to with it
// burns the whole row into lava, which still bars the way and saves nothing; only a lava frozen
// and thawed clears the gate's key. Leaving before that brings the branches and the fire back.
TEST(Stages49, TheBlueFireBurnsTheBranchesButOnlyAThawedLavaOpensTheGateForGood) {
    StageRun run(9, WorldRun::record({{"ability", "freeze", true}}));
    run.useRealScenarios();
    const MapPoint behind{1450, 900}, arrival{1490, 60};
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(arrival, behind));

    // A branch without the fire only says so.
    auto branch = run.post(AreaLock::branchArea, 0);
    ASSERT_NE(branch, nullptr);
    run.talkAt(*branch);
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::branchActivator);
    run.readThrough();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 4u);

    auto fire = std::dynamic_pointer_cast<game::MapProp>(run.w().screen.blueFireCarried.lock());
    ASSERT_NE(fire, nullptr);
    run.talkAt(*fire);
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::blueFire);
    run.readThrough();
    EXPECT_EQ(run.saved("mapStage", "blueFireStory"), 2);
    run.h.step(2);
    EXPECT_TRUE(run.w().party.blueFireCarriedisCarried);
    EXPECT_NEAR(fire->x, run.robot().x, 1);

    const auto before = run.savedRecord();
    run.talkAt(*branch);
    run.readThrough();
    run.h.advanceMs(500);
    EXPECT_TRUE(fire->isRemoved());
    auto lava = run.propsNamed("createBgBurningLava");
    ASSERT_EQ(lava.size(), 4u);
    for (const auto& l : lava) EXPECT_EQ(l->number, 5);
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(run.savedRecord(), before);
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(arrival, behind));

    // Left now, the gate and the fire come back.
    lava.clear();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 4u);
    fire = std::dynamic_pointer_cast<game::MapProp>(run.w().screen.blueFireCarried.lock());
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(run.propsNamed("createBgBurningLava").empty());

    // Burnt again, and one lava frozen until it thaws.
    run.talkAt(*fire);
    run.readThrough();
    run.h.step(2);
    run.talkAt(*run.post(AreaLock::branchArea, 3));
    run.readThrough();
    run.h.advanceMs(500);
    lava = run.propsNamed("createBgBurningLava");
    ASSERT_EQ(lava.size(), 4u);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "rightDownRight"));
    game::freezeEnemy(run.w(), *lava.front(), 1000);
    run.h.advanceMs(1100);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "rightDownRight"));
    EXPECT_EQ(run.saved("blockers", "rightDownRight"), false);
    EXPECT_EQ(run.propsNamed("createBgBurningLava").size(), 3u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(arrival, behind));

    lava.clear();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(run.w().screen.blueFireCarried.lock(), nullptr);
    EXPECT_TRUE(run.propsNamed("createBgBurningLava").empty());
}

TEST(Stages49, StrikingDownPoleTankSixsEnemyOpensTheRidgeGateForGood) {
    StageRun run(9);
    const MapPoint behind{520, 100}, arrival{1490, 60};
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(arrival, behind));
    auto tanks = run.unitsOfType("ballTankActivator");
    ASSERT_EQ(tanks.size(), 1u);
    auto tank = tanks.front();
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(arrival, {tank->x - 22, tank->y + 6}, 10));
    run.strikeDown(*tank, 20, {-22, 6});
    ASSERT_TRUE(tank->isDead);
    EXPECT_FALSE(run.w().gameData.flag("blockers", "rightDownLeft"));
    EXPECT_EQ(run.saved("blockers", "rightDownLeft"), false);
    run.h.advanceMs(900);
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(arrival, behind));

    tank.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_EQ(run.count("createBgPoleTank"), 0u);
}

// ---- Both

// With the Huge boss beaten the blood moon comes on every visit, but a screen keeps its own base
// and brings no daggers while its own boss lives.
TEST(Stages49, UnderTheBloodMoonAScreenRisesToTheHerosLevelOnlyOnceItsBossIsBeaten) {
    struct Case {
        int stage;
        const char* boss;
        const char* fighter;  // nine of them stand on the screen
        bool bossAlive;
        int level, daggers;
    };
    for (const Case& c :
         {Case{4, "tarnished", "wasp", true, 15, 0}, Case{4, "tarnished", "wasp", false, 30, 5},
          Case{9, "darkHunter", "warden", true, 15, 0},
          Case{9, "darkHunter", "warden", false, 30, 5}}) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.bossAlive ? " boss alive" : " boss beaten"));
        StageRun run;
        platform::rng().script([](int lo, int) { return lo; });
        run.enter(c.stage, WorldRun::record({{"boss", "huge", false},
                                             {"boss", c.boss, c.bossAlive},
                                             {"hero", "level", 30}}));
        ASSERT_TRUE(run.w().screen.bloodMoonOn);
        const auto daggers = run.unitsOfType("dagger");
        EXPECT_EQ(static_cast<int>(daggers.size()), c.daggers);
        for (const auto& d : daggers) EXPECT_EQ(d->level, c.level + 1);  // base + 1..2, drawn low
        const auto fighters = run.unitsOfType(c.fighter);
        EXPECT_EQ(fighters.size(), 9u);
        for (const auto& f : fighters) EXPECT_EQ(f->level, c.level);
    }
}

// Each boss turns on the hero where it waits: its wall closes its ground round them both, the
// sword brings it down, and its death opens the wall, clears its key and leaves its drop.
TEST(Stages49, EachBossFoughtDownByTheSwordOpensItsWallAndStaysBeaten) {
    struct Case {
        int stage;
        const char* key;
        MapPoint heroAt;
        std::size_t wall;
        bool (*dropTaken)(const game::GameData&);
        const char* beatenFirst;  // a boss whose death opens this one's ground
    };
    const Case cases[] = {
        {4,
         "tarnished",
         {800, 600},
         16,
         [](const game::GameData& r) { return r.integer("inventory", "opal") == 1; },
         "bloodKing"},
        {9,
         "darkHunter",
         {520, 1000},
         8,
         [](const game::GameData& r) { return r.flag("ability", "deflectLv2"); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        game::GameData r = WorldRun::record({{"hero", "level", 40}});
        if (c.beatenFirst) r.set("boss", c.beatenFirst, false);
        StageRun run(c.stage, r);
        auto& w = run.w();
        auto boss = run.boss();
        ASSERT_NE(boss, nullptr);
        run.hero().x = c.heroAt.x;
        run.hero().y = c.heroAt.y;
        run.h.step();
        game::setAggro(w, *boss, true);
        run.h.step(2);
        ASSERT_EQ(run.posts(AreaLock::bossArea), c.wall);
        EXPECT_FALSE(w.fight.walledUp);
        const game::MapRect& out = w.screen.def->exits.front().area;
        EXPECT_FALSE(BuiltWalk(w).reachesRect(c.heroAt, out));

        // The whole of its health, blow by blow.
        EXPECT_DOUBLE_EQ(boss->health, boss->maxHealth);
        run.strikeDown(*boss, 400);
        ASSERT_TRUE(boss->isDead);
        EXPECT_FALSE(w.gameData.flag("boss", c.key));
        EXPECT_EQ(run.saved("boss", c.key), false);
        run.h.advanceMs(1000);
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        // The drop lands beside the hero, who takes it in.
        EXPECT_TRUE(c.dropTaken(w.gameData));
        EXPECT_TRUE(BuiltWalk(w).reachesRect({run.hero().x, run.hero().y}, out));

        boss.reset();
        run.leaveAndComeBack();
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.stage == 4);
    }
}

}  // namespace
}  // namespace screens_test
