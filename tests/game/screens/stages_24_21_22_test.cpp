// The three caves below the east and the middle of the world: stage 24 with its rocks and the
// ridge gate that stands while the Ancient lives, stage 21 with the Caged boss behind bone gate 1,
// and stage 22, the crossroads of pullable rocks, purple fires and pole tank 11. Each as the save
// record builds it, its ways out opened as a player opens them with the keys saved after each
// step, the walls standing where posts alone would let the hero by, the way in from stage 23 past
// the big rocks, the ways between the surface and the caves, and the Caged boss fought to his end
// by the hero's sword.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/hook.hpp"
#include "game/core/fixtures.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/roster/enemy_row.hpp"
#include "platform/core/random.hpp"
#include "stage_run.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;

// A run on one of the caves, with what their rocks, fires and ways out ask of it.
class CaveRun : public StageRun {
  public:
    using StageRun::StageRun;

    // How many props of a constructor carry `number`.
    std::size_t numbered(std::string_view constructor, int number) {
        std::size_t n = 0;
        for (const auto& p : propsNamed(constructor)) n += p->number == number;
        return n;
    }
    bool onScreen(const char* name) {
        return world_test::findNamed(h.stage().root(), name) != nullptr;
    }
    bool campfireBurns() {
        auto fire = w().screen.campFire.lock();
        return fire && fire->sequence() == "fire";
    }
    std::shared_ptr<game::MapExit> exitObjectTo(int stage) {
        for (const auto& e : exitsOf(*this)) {
            if (e->row.toStage == stage) return e;
        }
        ADD_FAILURE() << "no exit to " << stage;
        return nullptr;
    }
    // Through the loading scene and back, the hero coming back where he stands (as after a rest).
    void restAndComeBack() {
        w().gameData.set("hero", "x", hero().x);
        w().gameData.set("hero", "y", hero().y);
        leaveAndComeBack();
    }
    // Out by the exit to `stage`, as the hero's feet take it, and into the next screen.
    void takeExitTo(int stage) {
        auto exit = exitObjectTo(stage);
        ASSERT_NE(exit, nullptr);
        feetOn(*this, *exit);
        h.step();
        exit.reset();
        untilBack(*this);
    }
    // The hero walks from `from` at `velocity` until something stops him, then holds the bomb
    // button (to its full charge for the bigger bomb) and lets it go; he outlasts the blast.
    void bombAfterWalking(MapPoint from, MapPoint velocity, bool bigger) {
        const MapPoint stopped = pushed(from, velocity, 120);
        standAt(stopped);
        bombHere(bigger);
    }
};

// ---- Stage 24

TEST(Stages242122, TheEasternCaveStandsWithItsRocksItsGateAndItsChestsByTheSaveRecord) {
    struct Case {
        const char* what;
        game::GameData record;
        std::size_t ancientPosts, rocksUp, rocksDown, bigRocks, chests;
        bool burns;
    };
    const Case cases[] = {
        {"a new game", WorldRun::record(), 4, 6, 6, 2, 2, false},
        {"the Ancient beaten, the way up to stage 8 blown open, the campfire lit",
         WorldRun::record({{"boss", "ancient", false},
                           {"blockers", "ugRightUp", false},
                           {"treasure", "twentyfour", false},
                           {"whatStage", "twentyfour", true}}),
         0, 0, 6, 2, 1, true},
        {"every way open, the chests emptied",
         WorldRun::record({{"boss", "ancient", false},
                           {"blockers", "ugRightUp", false},
                           {"blockers", "ugRightDown", false},
                           {"blockers", "ugRightLeft", false},
                           {"treasure", "twentyfour", false},
                           {"treasure", "secondtwentyfour", false}}),
         0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaveRun run(24, c.record);
        EXPECT_EQ(run.w().screen.mapName, "mapUnderGroundRight");
        EXPECT_EQ(exitsOf(run).size(), 4u);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_FALSE(run.markerPulses());
        EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::area), c.ancientPosts);
        EXPECT_EQ(run.lockDefined(AreaLock::area), c.ancientPosts > 0);
        EXPECT_EQ(run.numbered("createBgSmallRock", 7), c.rocksUp);
        EXPECT_EQ(run.numbered("createBgSmallRock", 8), c.rocksDown);
        EXPECT_EQ(run.count("createBgSmallRock"), c.rocksUp + c.rocksDown);
        EXPECT_EQ(run.numbered("createBgBigRock", 7), c.bigRocks);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), c.chests);
        auto fire = run.w().screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 580);
        EXPECT_DOUBLE_EQ(fire->y, 710);
        EXPECT_EQ(run.campfireBurns(), c.burns);
        auto n = run.census();
        EXPECT_EQ(n["ghoul"], 4);
        EXPECT_EQ(n["scifiArcherDark"], 4);
        EXPECT_EQ(n["blob"], 3);
        EXPECT_EQ(n["spitter"], 3);
        EXPECT_EQ(run.fieldUnits().size(), 14u);
        EXPECT_EQ(run.unplaced(), 0);
    }
}

// Who comes down from stage 12 while the Ancient lives lands west of the four posts and can only
// go back up; once the Ancient is beaten the cave is his.
TEST(Stages242122, WhileTheAncientLivesWhoComesDownFromStageTwelveCanOnlyGoBackUp) {
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "the Ancient alive" : "the Ancient beaten");
        CaveRun run(24, WorldRun::record({{"boss", "ancient", alive},
                                          {"blockers", "ugRightUp", false},
                                          {"blockers", "ugRightDown", false},
                                          {"hero", "x", 690},
                                          {"hero", "y", 950}}));
        run.h.step(30);
        EXPECT_NEAR(run.hero().x, 690, 2);
        EXPECT_NEAR(run.hero().y, 950, 2);
        const BuiltWalk walk(run.w());
        const MapPoint landed{690, 950};
        EXPECT_TRUE(walk.reachesRect(landed, run.exitTo(12)));
        EXPECT_EQ(walk.reaches(landed, {580, 730}, 20), !alive);  // the campfire
        EXPECT_EQ(walk.reachesRect(landed, run.exitTo(8)), !alive);
        EXPECT_EQ(walk.reachesRect(landed, run.exitTo(4)), !alive);
    }
}

// Any bomb breaks a small rock: the first of a row clears its key and opens its way up, the rest
// of the row stands for the visit. A plain bomb leaves the big rocks be; the bigger one breaks
// them and opens the west gap. The next build places none of what was opened.
TEST(Stages242122, BombsOpenTheWaysUpAndOnlyTheBiggerBombTheWestGap) {
    CaveRun run(24, WorldRun::record({{"ability", "bomb", true},
                                      {"ability", "bombLv2", true},
                                      {"boss", "ancient", false},
                                      {"hero", "level", 30}}));
    run.clearTheField();
    const MapPoint cave{580, 730};
    {
        const BuiltWalk walk(run.w());
        EXPECT_FALSE(walk.reachesRect(cave, run.exitTo(8)));
        EXPECT_FALSE(walk.reachesRect(cave, run.exitTo(4)));
        EXPECT_FALSE(walk.reachesRect(cave, run.exitTo(23)));
    }

    // Up against the row across the way to stage 8, from the south.
    run.bombAfterWalking({228, 260}, {0, -120}, false);
    EXPECT_EQ(run.saved("blockers", "ugRightUp"), false);
    EXPECT_GT(run.numbered("createBgSmallRock", 7), 0u);
    EXPECT_LT(run.numbered("createBgSmallRock", 7), 6u);
    EXPECT_EQ(run.numbered("createBgSmallRock", 8), 6u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(cave, run.exitTo(8)));

    // Down against the row across the way to stage 4, from the cave.
    run.bombAfterWalking({360, 1230}, {0, 120}, false);
    EXPECT_EQ(run.saved("blockers", "ugRightDown"), false);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(cave, run.exitTo(4)));

    // West against the big rocks.
    run.bombAfterWalking({120, 1170}, {-120, 0}, false);
    EXPECT_EQ(run.count("createBgBigRock"), 2u);
    EXPECT_EQ(run.saved("blockers", "ugRightLeft"), true);
    run.bombAfterWalking({120, 1170}, {-120, 0}, true);
    EXPECT_EQ(run.saved("blockers", "ugRightLeft"), false);
    EXPECT_LT(run.count("createBgBigRock"), 2u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(cave, run.exitTo(23)));

    run.restAndComeBack();
    EXPECT_EQ(run.count("createBgSmallRock"), 0u);
    EXPECT_EQ(run.count("createBgBigRock"), 0u);
}

// The way in from stage 23 would set the hero inside the first big rock while the rocks stand:
// he comes in east of them instead, the robot beside him, free to walk the cave but not back.
// With the rocks gone he comes in where the exit says, and the way back is open.
TEST(Stages242122, FromStageTwentyThreeTheHeroComesInEastOfTheBigRocksWhileTheyStand) {
    for (bool rocks : {true, false}) {
        SCOPED_TRACE(rocks ? "the big rocks standing" : "the big rocks broken");
        CaveRun run(23, WorldRun::record({{"blockers", "ugRightLeft", rocks},
                                          {"boss", "ancient", false},
                                          {"blockers", "ugRightUp", false}}));
        run.takeExitTo(24);
        ASSERT_EQ(run.w().whatStage, 24);
        const MapPoint in = rocks ? MapPoint{100, 1170} : MapPoint{60, 1150};
        EXPECT_NEAR(run.hero().x, in.x, 1);
        EXPECT_NEAR(run.hero().y, in.y, 1);
        EXPECT_NEAR(run.robot().x, in.x - 10, 3);
        EXPECT_NEAR(run.robot().y, in.y - 10, 3);
        // Physics has had its say: he stands where he came in, clear of every body.
        run.clearTheField();
        run.h.step(60);
        const MapPoint at{run.hero().x, run.hero().y};
        EXPECT_NEAR(at.x, in.x, 1);
        EXPECT_NEAR(at.y, in.y, 1);
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.standsFree(at));
        EXPECT_TRUE(walk.reaches(at, {580, 730}, 20));
        EXPECT_TRUE(walk.reachesRect(at, run.exitTo(8)));
        EXPECT_EQ(walk.reachesRect(at, run.exitTo(23)), !rocks);
    }
}

// ---- Stage 21

TEST(Stages242122, TheCagedBossesCaveStandsWithHisRoomItsGatesAndItsSkullHeadByTheSaveRecord) {
    struct Case {
        const char* what;
        game::GameData record;
        bool boss, marker;
        std::size_t downPosts, bonePosts;
        bool skullHead, soulShown;
        int boneNumber;
        std::size_t chests;
    };
    const Case cases[] = {
        {"a new game", WorldRun::record(), true, false, 3, 1, true, false, 1, 2},
        {"the Medium boss of stage 14 beaten", WorldRun::record({{"boss", "mediumGreen", false}}),
         true, true, 0, 1, true, false, 1, 2},
        {"the soul taken and still held",
         WorldRun::record({{"blockers", "ugUpDownKey", false}, {"keyItems", "boneSoul", 1}}), true,
         false, 3, 1, false, true, 1, 2},
        {"the Caged boss beaten, bone gate 1 open, the chests emptied",
         WorldRun::record({{"boss", "caged", false},
                           {"boss", "mediumGreen", false},
                           {"blockers", "ugUpDown", false},
                           {"blockers", "ugUpDownKey", false},
                           {"treasure", "twentyone", false},
                           {"treasure", "secondtwentyone", false}}),
         false, false, 0, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaveRun run(21, c.record);
        EXPECT_EQ(run.w().screen.mapName, "mapUnderGroundUp");
        EXPECT_EQ(exitsOf(run).size(), 3u);
        auto caged = run.boss();
        ASSERT_EQ(caged != nullptr, c.boss);
        if (caged) {
            EXPECT_EQ(game::unitTypeName(caged->type), "caged");
            EXPECT_EQ(caged->level, 14);
            EXPECT_NEAR(caged->x, 700, 1);
        }
        EXPECT_EQ(run.markerPulses(), c.marker);
        // His wall waits for him to turn on the hero.
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.boss);
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_EQ(run.posts(AreaLock::area), c.downPosts);
        EXPECT_EQ(run.posts(AreaLock::boneArea), c.bonePosts);
        if (c.bonePosts > 0) {
            EXPECT_EQ(run.post(AreaLock::boneArea, 0)->number, 1);
        }
        EXPECT_EQ(run.count("createBgSkullHeadActivator"), c.skullHead ? 1u : 0u);
        EXPECT_EQ(run.w().screen.boneNumber, c.boneNumber);
        EXPECT_EQ(run.onScreen("boneSoulCarried"), c.soulShown);
        EXPECT_EQ(run.count("createBgBoneBig"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), c.chests);
        auto n = run.census();
        EXPECT_EQ(n["bat"], 4);
        EXPECT_EQ(n["warden"], 6);
        EXPECT_EQ(n["spider"], 4);
        EXPECT_EQ(n["blob"], 3);
        EXPECT_EQ(run.unplaced(), 0);
    }
}

// The caves 21 and 22 keep their own bases whatever the hero's level; stage 24 stands at his.
TEST(Stages242122, TheCavesStandAtTheirOwnBasesAndTheEasternCaveAtTheHerosLevel) {
    struct Case {
        int stage;
        int heroLevel;
        std::map<std::string, int> highest;  // the level of each type drawn high
    };
    const Case cases[] = {
        {21, 40, {{"bat", 13}, {"warden", 14}, {"spider", 13}, {"blob", 13}}},
        {22, 40, {{"spider", 14}, {"scifiArcherDark", 15}, {"tick", 14}, {"bat", 14}}},
        {24, 7, {{"ghoul", 9}, {"scifiArcherDark", 9}, {"blob", 9}, {"spitter", 9}}},
        {24, 33, {{"ghoul", 35}, {"scifiArcherDark", 35}, {"blob", 35}, {"spitter", 35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", hero level " +
                     std::to_string(c.heroLevel));
        CaveRun run;
        platform::rng().script([](int, int hi) { return hi; });
        run.enter(c.stage, WorldRun::record({{"hero", "level", c.heroLevel},
                                             {"boss", "huge", false},
                                             {"boss", "bloodKing", false}}));
        EXPECT_FALSE(run.w().screen.bloodMoonOn);
        for (const auto& u : run.fieldUnits()) {
            const std::string type(game::unitTypeName(u->type));
            ASSERT_TRUE(c.highest.contains(type)) << type;
            EXPECT_EQ(u->level, c.highest.at(type)) << type;
            EXPECT_TRUE(u->aggressive) << type;
        }
    }
}

// Seven blows break the skull head; its soul, left lying, is gone with the visit and the skull
// head stands again whole. Taken, it is saved and carried again after a rebuild, and brought to
// bone gate 1 it opens the way up the east corridor to the Caged boss's room for good.
TEST(Stages242122, TheSkullHeadsSoulOpensBoneGateOneStepByStep) {
    CaveRun run(21, WorldRun::record({{"hero", "level", 40}}));
    run.useRealScenarios();
    run.clearTheField();
    const MapPoint campfire{1000, 690}, bossRoom{600, 300}, topChest{380, 80};
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(campfire, bossRoom));
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(campfire, topChest));

    auto skull = run.onlyProp("createBgSkullHeadActivator");
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(skull->number, 1);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(campfire, {skull->x - 36, skull->y + 4}));
    run.strikeDown(*skull, 30, {-36, 4});
    ASSERT_TRUE(skull->isDead);
    EXPECT_EQ(run.saved("blockers", "ugUpDownKey"), true);  // the soul still lies there

    // Left lying, the soul goes with the visit: the skull head stands again, whole.
    skull.reset();
    run.restAndComeBack();
    skull = run.onlyProp("createBgSkullHeadActivator");
    ASSERT_NE(skull, nullptr);
    EXPECT_FALSE(skull->isDead);
    EXPECT_EQ(skull->hp, skull->maxHp);
    run.clearTheField();
    run.strikeDown(*skull, 30, {-36, 4});
    ASSERT_TRUE(skull->isDead);
    ASSERT_TRUE(run.pickUp("boneSoul"));
    run.readThrough();
    EXPECT_EQ(run.saved("blockers", "ugUpDownKey"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 1);

    // Rebuilt, the screen knows its gate's soul without the skull head.
    skull.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.count("createBgSkullHeadActivator"), 0u);
    EXPECT_EQ(run.w().screen.boneNumber, 1);
    EXPECT_TRUE(run.onScreen("boneSoulCarried"));
    ASSERT_EQ(run.posts(AreaLock::boneArea), 1u);

    run.talkAt(*run.post(AreaLock::boneArea, 0));
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::boneBlocker);
    run.readThrough();
    run.h.advanceMs(800);
    EXPECT_EQ(run.saved("blockers", "ugUpDown"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 0);
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);
    EXPECT_FALSE(run.onScreen("boneSoulCarried"));
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(campfire, bossRoom));
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(campfire, topChest));

    run.restAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::boneArea));
    EXPECT_EQ(run.w().screen.boneNumber, 0);
}

// The Caged boss turns on the hero in his room: his wall closes its opening behind them, and
// built anew each time he turns on him again. The sword brings him down; his death opens the
// wall and, for the rest of the visit, the gate before the way down to stage 22 that the living
// Medium boss keeps; he leaves his emerald, and the next build has no boss but the gate again.
TEST(Stages242122, TheCagedBossFoughtDownByTheSwordOpensHisWallAndTheWayDownForTheVisit) {
    CaveRun run(21, WorldRun::record({{"hero", "level", 40},
                                      {"blockers", "ugUpDown", false},
                                      {"blockers", "ugUpDownKey", false}}));
    run.useRealScenarios();
    run.clearTheField();
    auto& w = run.w();
    auto caged = run.boss();
    ASSERT_NE(caged, nullptr);
    const MapPoint inHisRoom{600, 300}, campfire{1000, 690};
    run.standAt(inHisRoom);
    run.h.step();
    EXPECT_TRUE(BuiltWalk(w).reaches(inHisRoom, campfire));
    ASSERT_EQ(run.posts(AreaLock::area), 3u);

    game::setAggro(w, *caged, true);
    run.h.step(2);
    if (run.ctx().story.isRunning()) run.readThrough();
    ASSERT_EQ(run.posts(AreaLock::bossArea), 3u);
    EXPECT_FALSE(w.fight.walledUp);
    EXPECT_FALSE(BuiltWalk(w).reaches(inHisRoom, campfire));
    // Turned away and back on again, he raises his wall anew in place of the first.
    auto first = run.post(AreaLock::bossArea, 0);
    game::setAggro(w, *caged, false);
    game::setAggro(w, *caged, true);
    run.h.step(2);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(run.posts(AreaLock::bossArea), 3u);
    EXPECT_EQ(run.count("createBgCrateRidgeBlocker"), 3u);
    first.reset();

    for (int i = 0; i < 1500 && !caged->isDead; ++i) {
        if (run.ctx().story.isRunning()) {
            run.readThrough();
            continue;
        }
        run.standAt({caged->x - 24, caged->y + 2});
        run.h.press("a");
        run.h.step(20);
    }
    ASSERT_TRUE(caged->isDead);
    EXPECT_EQ(run.saved("boss", "caged"), false);
    run.h.advanceMs(1500);
    if (run.ctx().story.isRunning()) run.readThrough();
    EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    if (w.gameData.integer("inventory", "emerald") == 0) {
        EXPECT_TRUE(run.pickUp("emerald"));
    }
    EXPECT_EQ(w.gameData.integer("inventory", "emerald"), 1);
    const MapPoint here{run.hero().x, run.hero().y};
    EXPECT_TRUE(BuiltWalk(w).reaches(here, campfire));
    EXPECT_TRUE(BuiltWalk(w).reachesRect(here, run.exitTo(22)));

    caged.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
    EXPECT_FALSE(run.markerPulses());
    EXPECT_EQ(run.posts(AreaLock::area), 3u);
}

// Come down from stage 13, the hero walks out of the top passage: once the Medium boss of stage 14
// is beaten the story's scene of this cave starts as his feet pass y 100, once.
TEST(Stages242122, WalkingDownFromStageThirteenStartsTheCavesSceneOnceTheMediumIsBeaten) {
    for (bool beaten : {true, false}) {
        SCOPED_TRACE(beaten ? "the Medium beaten" : "the Medium alive");
        CaveRun run(21, WorldRun::record({{"mapStage", "tutorialStory", 11},
                                          {"boss", "mediumGreen", !beaten},
                                          {"hero", "x", 170},
                                          {"hero", "y", 80}}));
        run.h.advanceMs(1500);  // the visit reads the hero's place once it has settled
        EXPECT_EQ(run.scenarioRequests("scenarioTutorial11"), 0);
        for (double y = 80; y <= 160; y += 10) {
            run.hero().y = y;
            run.h.step();
        }
        run.h.step(5);
        EXPECT_EQ(run.scenarioRequests("scenarioTutorial11"), beaten ? 1 : 0);
        EXPECT_EQ(run.saved("mapStage", "tutorialStory"), beaten ? 12 : 11);
        run.hero().y = 200;
        run.h.step(30);
        EXPECT_EQ(run.scenarioRequests("scenarioTutorial11"), beaten ? 1 : 0);
    }
}

// ---- Stage 22

TEST(Stages242122, TheCaveCrossroadsStandsWithItsPostsItsRocksAndItsFiresByTheSaveRecord) {
    struct Case {
        const char* what;
        game::GameData record;
        std::size_t posts;
        std::vector<MapPoint> pullables;
        std::size_t smallRocks, fires, chests;
    };
    const Case cases[] = {
        {"a new game", WorldRun::record(), 7, {{125, 1420}, {165, 1420}, {205, 1420}}, 2, 2, 2},
        {"pole tank 11 fallen, the rocks pulled aside",
         WorldRun::record({{"blockers", "ugDownMiddle", false},
                           {"blockers", "ugDownDown", false},
                           {"treasure", "twentytwo", false}}),
         0,
         {{205, 1460}, {205, 1500}, {205, 1540}},
         2,
         2,
         1},
        {"every way open, the chests emptied",
         WorldRun::record({{"blockers", "ugDownMiddle", false},
                           {"blockers", "ugDownDown", false},
                           {"blockers", "ugDownRight", false},
                           {"blockers", "ugDownLeft", false},
                           {"treasure", "twentytwo", false},
                           {"treasure", "secondtwentytwo", false}}),
         0,
         {{205, 1460}, {205, 1500}, {205, 1540}},
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaveRun run(22, c.record);
        EXPECT_EQ(run.w().screen.mapName, "mapUnderGroundDown");
        EXPECT_EQ(exitsOf(run).size(), 4u);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_EQ(run.posts(AreaLock::smallArea), c.posts);
        EXPECT_EQ(run.lockDefined(AreaLock::smallArea), c.posts > 0);
        EXPECT_EQ(run.count("createBgPoleTank"), c.posts > 0 ? 1u : 0u);
        auto tanks = run.unitsOfType("ballTankActivator");
        ASSERT_EQ(tanks.size(), c.posts > 0 ? 1u : 0u);
        if (!tanks.empty()) {
            EXPECT_EQ(tanks.front()->number, 11);
        }
        std::vector<MapPoint> pullables;
        for (const auto& rock : run.propsNamed("createBgPullableRidge")) {
            EXPECT_EQ(rock->number, 3);
            EXPECT_FALSE(rock->isDead);
            pullables.push_back({rock->x, rock->y});
        }
        ASSERT_EQ(pullables.size(), c.pullables.size());
        for (std::size_t i = 0; i < pullables.size(); ++i) {
            EXPECT_DOUBLE_EQ(pullables[i].x, c.pullables[i].x);
            EXPECT_DOUBLE_EQ(pullables[i].y, c.pullables[i].y);
        }
        EXPECT_EQ(run.numbered("createBgSmallRock", 4), c.smallRocks);
        EXPECT_EQ(run.numbered("createBgPurpleFire", 1), c.fires);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), c.chests);
        EXPECT_EQ(run.w().screen.boneNumber, 0);
        auto fire = run.w().screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 130);
        auto n = run.census();
        EXPECT_EQ(n["spider"], 4);
        EXPECT_EQ(n["scifiArcherDark"], 7);
        EXPECT_EQ(n["tick"], 4);
        EXPECT_EQ(n["bat"], 3);
        EXPECT_EQ(run.unplaced(), 0);
    }
}

// The sword fells the enemy on pole tank 11 and the post row below the campfire opens: the key
// is saved at once, the posts go a little later, and no later build places them or the tank.
TEST(Stages242122, PoleTankElevensEnemyFelledOpensThePostRowBelowTheCampfire) {
    CaveRun run(22, WorldRun::record({{"hero", "level", 40}}));
    run.clearTheField();
    const MapPoint campfire{130, 580};
    // Walking straight down the western corridor from the campfire: where his feet end up.
    auto downTheCorridor = [&run] { return run.pushed({200, 600}, {0, 90}, 90).y; };
    EXPECT_LT(downTheCorridor(), 650);
    auto tanks = run.unitsOfType("ballTankActivator");
    ASSERT_EQ(tanks.size(), 1u);
    auto tank = tanks.front();
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(campfire, {tank->x - 22, tank->y + 6}));
    ASSERT_EQ(run.posts(AreaLock::smallArea), 7u);
    run.strikeDown(*tank, 20, {-22, 6});
    ASSERT_TRUE(tank->isDead);
    EXPECT_EQ(run.saved("blockers", "ugDownMiddle"), false);
    run.h.advanceMs(1200);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_GT(downTheCorridor(), 700);

    tank.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_EQ(run.count("createBgPoleTank"), 0u);
    EXPECT_TRUE(run.unitsOfType("ballTankActivator").empty());
}

// Who comes up from stage 1 finds the three pullable rocks across the passage: the hook thrown
// up it pulls one and clears the key; from the next build on they stand aside in a column and
// the passage is open, and hooking them again changes nothing.
TEST(Stages242122, TheHookPullsARockOfTheRowAndTheRocksStandAsideFromThenOn) {
    CaveRun run(22, WorldRun::record({{"ability", "hook", true},
                                      {"hero", "x", 160},
                                      {"hero", "y", 1530},
                                      {"hero", "level", 30}}));
    run.clearTheField();
    const MapPoint fromBelow{160, 1530}, campfire{130, 580};
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(fromBelow, campfire, 20));
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(fromBelow, run.exitTo(1)));
    auto hookUp = [&run](MapPoint from) {
        run.standAt(from, game::Direction::up);
        run.hero().dx = 0;
        run.hero().dy = -1;
        run.w().fight.currentTarget.reset();
        game::onHookButton(run.w(), {.phase = platform::ButtonPhase::Began});
        game::onHookButton(run.w(), {.phase = platform::ButtonPhase::Ended});
        run.h.advanceMs(1200);
    };
    hookUp({165, 1480});
    EXPECT_EQ(run.saved("blockers", "ugDownDown"), false);

    run.standAt(fromBelow);
    run.restAndComeBack();
    for (const auto& rock : run.propsNamed("createBgPullableRidge")) {
        EXPECT_DOUBLE_EQ(rock->x, 205);
    }
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromBelow, campfire, 20));
    hookUp({205, 1580});
    EXPECT_EQ(run.saved("blockers", "ugDownDown"), false);
    run.restAndComeBack();
    std::vector<double> ys;
    for (const auto& rock : run.propsNamed("createBgPullableRidge")) {
        EXPECT_DOUBLE_EQ(rock->x, 205);
        ys.push_back(rock->y);
    }
    EXPECT_EQ(ys, (std::vector<double>{1460, 1500, 1540}));
}

// From stage 23 the hero breaks the east gap's small rocks with a bomb; from stage 25 the bigger
// freeze shot freezes a purple fire of the west gap, which clears its key when it thaws. Either
// way is open for good from the next build on.
TEST(Stages242122, TheBombOpensTheEastGapAndTheBiggerFreezeTheWestGap) {
    CaveRun run(22, WorldRun::record({{"ability", "bomb", true},
                                      {"ability", "freeze", true},
                                      {"ability", "freezeLv2", true},
                                      {"hero", "level", 30}}));
    run.clearTheField();
    const MapPoint fromTheEast{990, 650}, fromTheWest{90, 1030};
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(fromTheEast, run.exitTo(23)));
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(fromTheWest, run.exitTo(25)));

    run.bombAfterWalking({960, 645}, {120, 0}, false);
    EXPECT_EQ(run.saved("blockers", "ugDownRight"), false);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(fromTheEast, run.exitTo(23)));

    // A fire touched is talked to.
    auto fires = run.propsNamed("createBgPurpleFire");
    ASSERT_EQ(fires.size(), 2u);
    run.standAt(fromTheWest, game::Direction::left);
    platform::physics().simulateCollision(platform::CollisionPhase::Began, run.hero(), game::kFeet,
                                          *fires.front(), 1);
    run.h.step();
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::purple);
    platform::physics().simulateCollision(platform::CollisionPhase::Ended, run.hero(), game::kFeet,
                                          *fires.front(), 1);
    run.h.step();

    // The freeze button held to its full charge, the hero facing the fires and the robot beside
    // him, where the way in from stage 25 sets them.
    run.standAt(fromTheWest, game::Direction::left);
    run.robot().x = 100;
    run.robot().y = 1040;
    run.hero().dx = -1;
    run.hero().dy = 0;
    run.w().fight.currentTarget.reset();
    run.h.key("r", platform::KeyPhase::Down);
    run.h.step(30);
    run.h.key("r", platform::KeyPhase::Up);
    run.h.advanceMs(1600);
    EXPECT_EQ(run.saved("blockers", "ugDownLeft"), false);
    EXPECT_LT(run.count("createBgPurpleFire"), 2u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(fromTheWest, run.exitTo(25)));

    fires.clear();
    run.restAndComeBack();
    EXPECT_EQ(run.count("createBgSmallRock"), 0u);
    EXPECT_EQ(run.count("createBgPurpleFire"), 0u);
}

// ---- The walls where posts stop short

// Pushed along the gap each gate leaves to its wall, the hero stays on his side: beneath the last
// post of stage 24's ridge gate and west of the first post before stage 21's way down, walls of
// the cave close what the posts' bodies leave open; beside bone gate 1 the big bone does.
TEST(Stages242122, WhereAGatesPostsStopShortOfTheWallTheHeroCannotSlipBy) {
    struct Case {
        const char* what;
        int stage;
        game::GameData record;
        AreaLock gate;
        MapPoint from, velocity;
        bool (*stayed)(MapPoint);
    };
    const Case cases[] = {
        {"beneath stage 24's last ridge post",
         24,
         WorldRun::record(),
         AreaLock::area,
         {850, 1025},
         {-60, 0},
         [](MapPoint p) { return p.x > 790; }},
        {"past the big bone beside bone gate 1",
         21,
         WorldRun::record(),
         AreaLock::boneArea,
         {1040, 360},
         {0, -60},
         [](MapPoint p) { return p.y > 270; }},
        {"west of the first post before the way down to stage 22",
         21,
         WorldRun::record(),
         AreaLock::area,
         {112, 1560},
         {0, -60},
         [](MapPoint p) { return p.y > 1480; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaveRun run(c.stage, c.record);
        run.clearTheField();
        ASSERT_GT(run.posts(c.gate), 0u);
        const MapPoint end = run.pushed(c.from, c.velocity);
        EXPECT_TRUE(c.stayed(end)) << "at (" << end.x << ", " << end.y << ")";
    }
}

// ---- Between the surface and the caves

// Each way in or out of these caves, taken by the hero's feet: the dungeon entrances of stages
// 8, 4 and 1 and the gap to stage 26 pass through the loading scene without an advert, the ways
// between the caves and up to stages 12 and 13 may show one; the hero lands where the way says,
// clear of every body, the dungeon entrance's own included.
TEST(Stages242122, TheWaysBetweenTheSurfaceAndTheCavesPassWithoutAnAdvertBothWays) {
    struct Case {
        int from, to;
        bool underGround;
    };
    const Case cases[] = {
        {24, 8, true},   {8, 24, true},   {24, 4, true},   {4, 24, true},   {22, 1, true},
        {1, 22, true},   {21, 26, true},  {26, 21, true},  {24, 12, false}, {24, 23, false},
        {21, 13, false}, {21, 22, false}, {22, 21, false}, {22, 25, false}, {22, 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        CaveRun run(c.from, WorldRun::record({{"blockers", "ugRightLeft", false}}));
        auto exit = run.exitObjectTo(c.to);
        ASSERT_NE(exit, nullptr);
        run.hero().x = exit->row.area.x + exit->row.area.width / 2;
        run.hero().y = exit->row.area.y + exit->row.area.height / 2;
        const MapPoint in{exit->row.heroX.value_or(run.hero().x),
                          exit->row.heroY.value_or(run.hero().y)};
        run.h.ads().setLoaded("interstitial", true);
        run.h.ads().clearCalls();
        feetOn(run, *exit);
        run.h.step();
        EXPECT_EQ(run.app().isUnderGround, c.underGround);
        exit.reset();
        untilBack(run);
        ASSERT_EQ(run.w().whatStage, c.to);
        EXPECT_EQ(run.h.ads().calls().empty(), c.underGround);
        EXPECT_NEAR(run.hero().x, in.x, 2);
        EXPECT_NEAR(run.hero().y, in.y, 2);
        EXPECT_TRUE(BuiltWalk(run.w()).standsFree(in));
    }
}

}  // namespace
}  // namespace screens_test
