// The far west: the cave of stage 25, the Scavenger's screen above it (stage 17) and the surface
// screen between stages 6 and 19 (stage 18), as the save record builds them; each gate closing
// its ground, its puzzle worked through as a player works it with the keys saved after each
// step, the walls standing where posts alone would let the hero by, and the Scavenger fought to
// his end by the hero's sword.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/freeze.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/loot.hpp"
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

// A run on one of the three screens, with what their puzzles and their walls ask of it.
class FarWestRun : public StageRun {
  public:
    using StageRun::StageRun;

    bool onScreen(const char* name) {
        return world_test::findNamed(h.stage().root(), name) != nullptr;
    }
    std::shared_ptr<game::MapExit> exitObjectTo(int stage) {
        for (const auto& e : exitsOf(*this)) {
            if (e->row.toStage == stage) return e;
        }
        ADD_FAILURE() << "no exit to " << stage;
        return nullptr;
    }
    // Through the loading scene and back, past the moment the new visit settles, the hero
    // coming back where he stands (as after a rest).
    void restAndComeBack() {
        w().gameData.set("hero", "x", hero().x);
        w().gameData.set("hero", "y", hero().y);
        leaveAndComeBack();
    }
    // Sword blows from `by` beside `target`, facing right, until `down` holds or `blows` have
    // been dealt; the hero outlasts whatever answers, and a scene that opens is read through.
    template <class Down>
    void swingAt(platform::DisplayObject& target, MapPoint by, int blows, Down down) {
        for (int i = 0; i < blows && !down(); ++i) {
            if (ctx().story.isRunning()) readThrough();
            standAt({target.x + by.x, target.y + by.y});
            h.press("a");
            h.step(20);
        }
    }
};

// ---- Stage 25

TEST(Stages251718, TheCaveStandsWithItsGatesItsSkullHeadAndItsChestsByTheSaveRecord) {
    struct Case {
        const char* what;
        game::GameData record;
        std::size_t bonePosts, pocketPosts;
        bool skullHead, soulShown;
        int boneNumber;
        std::size_t chests;
    };
    const Case cases[] = {
        {"a new game", WorldRun::record(), 3, 3, true, false, 3, 2},
        {"the soul taken and still held",
         WorldRun::record({{"blockers", "ugLeftLeftKey", false},
                           {"blockers", "ugLeftRight", false},
                           {"keyItems", "boneSoul", 1}}),
         3, 0, false, true, 3, 2},
        {"the soul taken and spent elsewhere",
         WorldRun::record({{"blockers", "ugLeftLeftKey", false}, {"keyItems", "boneSoul", 0}}), 3,
         3, false, false, 3, 2},
        {"both gates open, the chests emptied",
         WorldRun::record({{"blockers", "ugLeftLeft", false},
                           {"blockers", "ugLeftLeftKey", false},
                           {"blockers", "ugLeftRight", false},
                           {"keyItems", "boneSoul", 1},
                           {"treasure", "twentyfive", false},
                           {"treasure", "secondtwentyfive", false}}),
         0, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FarWestRun run(25, c.record);
        EXPECT_EQ(run.w().screen.mapName, "mapUnderGroundLeft");
        EXPECT_EQ(exitsOf(run).size(), 2u);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_FALSE(run.markerPulses());
        EXPECT_EQ(run.posts(AreaLock::boneArea), c.bonePosts);
        for (std::size_t i = 0; i < c.bonePosts; ++i) {
            EXPECT_EQ(run.post(AreaLock::boneArea, i)->number, 3);
        }
        EXPECT_EQ(run.lockDefined(AreaLock::boneArea), c.bonePosts > 0);
        EXPECT_EQ(run.posts(AreaLock::area), c.pocketPosts);
        EXPECT_EQ(run.count("createBgPoleTank"), c.pocketPosts > 0 ? 1u : 0u);
        EXPECT_EQ(run.unitsOfType("ballTankActivator").size(), c.pocketPosts > 0 ? 1u : 0u);
        EXPECT_EQ(run.count("createBgSkullHeadActivator"), c.skullHead ? 1u : 0u);
        EXPECT_EQ(run.w().screen.boneNumber, c.boneNumber);
        EXPECT_EQ(run.onScreen("boneSoulCarried"), c.soulShown);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), c.chests);
        EXPECT_EQ(run.unplaced(), 0);
    }
}

// The blood moon never comes down here: the cave's own stand at 18 and up to two more whatever
// the bosses beaten and the hero's level.
TEST(Stages251718, TheCavesTwentyFiveStandAtItsOwnLevelWithoutABloodMoon) {
    FarWestRun run;
    platform::rng().script([](int, int hi) { return hi; });
    run.enter(25,
              WorldRun::record(
                  {{"boss", "huge", false}, {"boss", "bloodKing", false}, {"hero", "level", 40}}));
    EXPECT_FALSE(run.w().screen.bloodMoonOn);
    auto n = run.census();
    EXPECT_EQ(n["shotGunDark"], 9);
    EXPECT_EQ(n["warden"], 9);
    EXPECT_EQ(n["bat"], 3);
    EXPECT_EQ(n["ballTank"], 3);
    EXPECT_EQ(n["dagger"], 1);
    for (const auto& ref : run.w().screen.enemyList) {
        auto u = ref.lock();
        if (!u || rowOf(*u).conduct.activator != game::Conduct::Activator::none) continue;
        EXPECT_EQ(u->level, 20) << game::unitTypeName(u->type);  // 18 + 2, drawn high
        EXPECT_TRUE(u->aggressive) << game::unitTypeName(u->type);
    }
    auto fire = run.w().screen.campFire.lock();
    ASSERT_NE(fire, nullptr);
    EXPECT_DOUBLE_EQ(fire->x, 600);
    EXPECT_EQ(std::static_pointer_cast<platform::Sprite>(fire)->sequence(), "coal");
}

// From stage 22 the hero walks to the pole tank and strikes its enemy down, which opens the
// pocket; seven blows break the skull head and he takes its soul (saved, and carried again after
// a rebuild); the soul opens bone gate 3, and the way up to stage 17 is his.
TEST(Stages251718, ThePocketTheSkullHeadAndTheBoneSoulOpenTheWayUpStepByStep) {
    FarWestRun run(25, WorldRun::record({{"hero", "level", 40}}));
    run.useRealScenarios();
    const MapPoint fromCaveDown{1550, 60}, skullSpot{1290, 640};
    const game::MapRect up = run.exitObjectTo(17)->row.area;
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(fromCaveDown, skullSpot));
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(fromCaveDown, up));
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromCaveDown, {600, 220}, 20));  // the campfire
    // Who comes up from stage 17 finds the gate's back and the way down again.
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect({170, 980}, up));
    EXPECT_FALSE(BuiltWalk(run.w()).reaches({170, 980}, {150, 600}));

    auto tanks = run.unitsOfType("ballTankActivator");
    ASSERT_EQ(tanks.size(), 1u);
    auto tank = tanks.front();
    EXPECT_EQ(tank->number, 7);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromCaveDown, {tank->x - 22, tank->y + 6}));
    run.strikeDown(*tank, 20, {-22, 6});
    ASSERT_TRUE(tank->isDead);
    EXPECT_EQ(run.saved("blockers", "ugLeftRight"), false);
    run.h.advanceMs(900);
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromCaveDown, skullSpot));

    auto skull = run.onlyProp("createBgSkullHeadActivator");
    ASSERT_NE(skull, nullptr);
    run.swingAt(*skull, {-36, 4}, 30, [&skull] { return skull->isDead; });
    ASSERT_TRUE(skull->isDead);
    EXPECT_EQ(run.saved("blockers", "ugLeftLeftKey"), true);  // the soul still lies there
    ASSERT_TRUE(run.pickUp("boneSoul"));
    run.readThrough();
    EXPECT_EQ(run.saved("blockers", "ugLeftLeftKey"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 1);
    EXPECT_TRUE(run.w().party.boneSoulCarriedisCarried);

    // Rebuilt, the screen knows its gate's soul without the skull head.
    skull.reset();
    tank.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.count("createBgSkullHeadActivator"), 0u);
    EXPECT_EQ(run.w().screen.boneNumber, 3);
    EXPECT_TRUE(run.onScreen("boneSoulCarried"));
    ASSERT_EQ(run.posts(AreaLock::boneArea), 3u);

    run.talkAt(*run.post(AreaLock::boneArea, 1));
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::boneBlocker);
    run.readThrough();
    run.h.advanceMs(800);
    EXPECT_EQ(run.saved("blockers", "ugLeftLeft"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 0);
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);
    EXPECT_FALSE(run.onScreen("boneSoulCarried"));
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(fromCaveDown, up));

    run.restAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::boneArea));
    EXPECT_EQ(run.w().screen.boneNumber, 0);
}

// ---- Stage 17

TEST(Stages251718, TheScavengersScreenStandsWithHisWallItsGatesAndItsCampsByTheSaveRecord) {
    {
        FarWestRun run(17);
        EXPECT_EQ(run.w().screen.mapName, "mapLeftLeftDown");
        auto exits = exitsOf(run);
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits.front()->row.toStage, 25);
        auto scavenger = run.boss();
        ASSERT_NE(scavenger, nullptr);
        EXPECT_EQ(game::unitTypeName(scavenger->type), "scavenger");
        EXPECT_EQ(scavenger->level, 21);
        EXPECT_NEAR(scavenger->x, 200, 1);
        EXPECT_TRUE(run.markerPulses());
        // His wall waits for him to turn on the hero.
        EXPECT_TRUE(run.lockDefined(AreaLock::bossArea));
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        ASSERT_EQ(run.posts(AreaLock::branchArea), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(run.post(AreaLock::branchArea, i)->number, 6);
        auto fire = std::dynamic_pointer_cast<game::MapProp>(run.w().screen.blueFireCarried.lock());
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 70);
        EXPECT_EQ(fire->number, 3);
        EXPECT_FALSE(fire->isCarried);
        EXPECT_EQ(run.posts(AreaLock::smallArea), 4u);
        auto tanks = run.unitsOfType("ballTankActivator");
        ASSERT_EQ(tanks.size(), 1u);
        EXPECT_EQ(tanks.front()->number, 8);
        EXPECT_EQ(run.count("createBgBigRock"), 3u);
        for (const auto& rock : run.propsNamed("createBgBigRock")) EXPECT_EQ(rock->number, 6);
        EXPECT_EQ(run.count("createBgHand"), 1u);
        EXPECT_EQ(run.count("createBgDungeonEntrance"), 1u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 2u);
        EXPECT_EQ(run.count("createCampEnemyTent1") + run.count("createCampEnemyTent1Dark") +
                      run.count("createCampEnemyTent2Dark") + run.count("createCampEnemyTent3"),
                  4u);
        auto n = run.census();
        EXPECT_EQ(n["storm"], 3 + 3 + 2);  // the field's and the two camps'
        EXPECT_EQ(n["assassin"], 4 + 2 + 2);
        EXPECT_EQ(n["eyeBall"], 6);
        EXPECT_EQ(n["guardDark"], 5);
        EXPECT_EQ(n["dagger"], 0);
        int idle = 0;
        for (const char* type : {"storm", "assassin"}) {
            for (const auto& u : run.unitsOfType(type)) idle += u->state == game::EnemyState::idle;
        }
        EXPECT_EQ(idle, 9);
        auto campfire = run.w().screen.campFire.lock();
        ASSERT_NE(campfire, nullptr);
        EXPECT_DOUBLE_EQ(campfire->x, 1000);
        EXPECT_EQ(run.unplaced(), 0);
    }
    // The Scavenger beaten, pole tank 8 fallen, the branches thawed and the chests emptied.
    FarWestRun run(17, WorldRun::record({{"boss", "scavenger", false},
                                         {"blockers", "leftLeftLeft", false},
                                         {"blockers", "leftLeftRight", false},
                                         {"treasure", "seventeen", false},
                                         {"treasure", "secondseventeen", false}}));
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.markerPulses());
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(run.w().screen.blueFireCarried.lock(), nullptr);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_EQ(run.count("createBgPoleTank") + run.count("createBgBigRock"), 0u);
    EXPECT_EQ(run.count("createBgHand"), 1u);  // the hand the fire stood by stays
    EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), 0u);
    auto n = run.census();
    EXPECT_EQ(n["storm"], 3);
    EXPECT_EQ(n["assassin"], 4);
    const BuiltWalk walk(run.w());
    const MapPoint fromTheCave{1510, 820};
    EXPECT_TRUE(walk.reaches(fromTheCave, {300, 300}));  // his corner, open
    EXPECT_TRUE(walk.reaches(fromTheCave, {1000, 500}, 30));
}

// The scavenger townsperson waits on the hub only while pole tank 8 still stands.
TEST(Stages251718, TheHubShowsTheScavengerOnlyWhileTheGapToHisCornerIsClosed) {
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed);
        FarWestRun run(2, WorldRun::record({{"boss", "bloodKing", false},
                                            {"blockers", "leftLeftLeft", closed}}));
        EXPECT_EQ(run.census()["scavengerNpc"], closed ? 1 : 0);
    }
}

// With the Huge boss beaten the blood moon comes on every visit, but while the Scavenger lives
// the screen keeps its base of 19 and brings no daggers.
TEST(Stages251718, UnderTheBloodMoonTheScavengersScreenRisesOnlyOnceHeIsBeaten) {
    for (bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "scavenger alive" : "scavenger beaten");
        FarWestRun run;
        platform::rng().script([](int lo, int) { return lo; });
        run.enter(17, WorldRun::record({{"boss", "huge", false},
                                        {"boss", "scavenger", alive},
                                        {"hero", "level", 30}}));
        ASSERT_TRUE(run.w().screen.bloodMoonOn);
        const int level = alive ? 19 : 30;
        const auto daggers = run.unitsOfType("dagger");
        EXPECT_EQ(daggers.size(), alive ? 0u : 3u);
        for (const auto& d : daggers) EXPECT_EQ(d->level, level + 1);  // base + 1..2, drawn low
        const auto eyes = run.unitsOfType("eyeBall");
        EXPECT_EQ(eyes.size(), 6u);
        for (const auto& e : eyes) EXPECT_EQ(e->level, level);
    }
}

// The blue fire goes with the robot; the branches it burns become lava numbered 6, which still
// bars the corridor and saves nothing, so leaving brings the gate and the fire back; only a lava
// frozen and thawed opens the way north for good.
TEST(Stages251718, TheBlueFireBurnsTheBranchesButOnlyAThawedLavaOpensTheCorridorForGood) {
    FarWestRun run(17, WorldRun::record({{"ability", "freeze", true}}));
    run.useRealScenarios();
    const MapPoint fromTheCave{1510, 820}, campfire{1000, 500};
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(fromTheCave, campfire, 30));
    auto fire = std::dynamic_pointer_cast<game::MapProp>(run.w().screen.blueFireCarried.lock());
    ASSERT_NE(fire, nullptr);
    // The fire's camp lies on the way in.
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTheCave, {fire->x + 20, fire->y}, 30));

    auto takeTheFire = [&] {
        auto fire = std::dynamic_pointer_cast<game::MapProp>(run.w().screen.blueFireCarried.lock());
        ASSERT_NE(fire, nullptr);
        run.talkAt(*fire);
        EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::blueFire);
        run.readThrough();
        run.h.step(2);
        EXPECT_TRUE(run.w().party.blueFireCarriedisCarried);
    };
    auto burn = [&] {
        run.talkAt(*run.post(AreaLock::branchArea, 2));
        EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::branchActivator);
        run.readThrough();
        run.h.advanceMs(500);
    };
    fire.reset();
    takeTheFire();
    EXPECT_EQ(run.saved("mapStage", "blueFireStory"), 2);
    const auto before = run.savedRecord();
    burn();
    auto lava = run.propsNamed("createBgBurningLava");
    ASSERT_EQ(lava.size(), 4u);
    for (const auto& l : lava) EXPECT_EQ(l->number, 6);
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(run.savedRecord(), before);
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(fromTheCave, campfire, 30));

    lava.clear();
    run.restAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 4u);
    EXPECT_NE(run.w().screen.blueFireCarried.lock(), nullptr);
    EXPECT_TRUE(run.propsNamed("createBgBurningLava").empty());

    takeTheFire();
    burn();
    lava = run.propsNamed("createBgBurningLava");
    ASSERT_EQ(lava.size(), 4u);
    game::freezeEnemy(run.w(), *lava.back(), 1000);
    run.h.advanceMs(1100);
    EXPECT_EQ(run.saved("blockers", "leftLeftRight"), false);
    EXPECT_EQ(run.propsNamed("createBgBurningLava").size(), 3u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTheCave, campfire, 30));

    lava.clear();
    run.restAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::branchArea), 0u);
    EXPECT_EQ(run.w().screen.blueFireCarried.lock(), nullptr);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(fromTheCave, campfire, 30));
}

// Pole tank 8 stands behind the posts and the rocks, out of the sword's reach, and the robot
// follows the hero to the east side of the gap: there its bolts end on the big rock in their
// way, so the tank lives on while that rock stands, whichever others have gone. The bigger bomb,
// held to its full charge against the posts, breaks a rock a blast and leaves the posts; once the
// rock in the way is broken the laser fells the tank from the same side, its key is saved and the
// posts open at once, and from the next build on the gap stands open.
TEST(Stages251718, TheLaserFellsPoleTankEightFromTheEastOnceTheBiggerBombBreaksTheRockInItsWay) {
    FarWestRun run(17, WorldRun::record({{"blockers", "leftLeftRight", false},
                                         {"ability", "bomb", true},
                                         {"ability", "bombLv2", true}}));
    run.clearTheField();
    const MapPoint eastOfTheGap{632, 470}, robotBeside{645, 469}, hisCorner{300, 300};
    auto tank = run.unitsOfType("ballTankActivator").at(0);
    // The middle rock lies across the bolts' line from the robot to the tank.
    std::shared_ptr<game::MapProp> inTheWay;
    for (const auto& rock : run.propsNamed("createBgBigRock")) {
        if (rock->x == 550 && rock->y == 465) inTheWay = rock;
    }
    ASSERT_NE(inTheWay, nullptr);
    // Up to five bolts at the tank, the hero east of the gap facing it and the robot at his
    // side; how many were fired.
    auto laserFromTheEast = [&] {
        auto fromTheEast = [&] {
            run.standAt(eastOfTheGap, game::Direction::left);
            run.robot().x = robotBeside.x;
            run.robot().y = robotBeside.y;
        };
        fromTheEast();
        run.h.step();
        for (int i = 0; i < 6 && run.w().fight.currentTarget.lock() != tank; ++i) {
            run.h.press("w");
            run.h.advanceMs(300);
        }
        EXPECT_EQ(run.w().fight.currentTarget.lock(), tank);
        auto& party = run.w().party;
        party.currentBullets = party.bulletLimit;
        int fired = 0;
        for (int i = 0; i < 5 && !tank->isDead; ++i) {
            fromTheEast();
            run.w().fight.bulletRechargeCounter = 0;
            const int before = party.currentBullets;
            run.h.press("d");
            fired += before - party.currentBullets;
            run.h.advanceMs(600);
        }
        return fired;
    };
    run.standAt(eastOfTheGap, game::Direction::left);
    run.h.step();
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(eastOfTheGap, hisCorner));
    EXPECT_EQ(laserFromTheEast(), 5);
    EXPECT_FALSE(tank->isDead);
    EXPECT_TRUE(run.w().gameData.flag("blockers", "leftLeftLeft"));

    const MapPoint atThePosts = run.pushed(eastOfTheGap, {-60, 0}, 120);
    for (std::size_t rocks = 3; rocks > 0 && !tank->isDead; --rocks) {
        SCOPED_TRACE(rocks);
        run.standAt(atThePosts, game::Direction::left);
        run.bombHere(true);
        EXPECT_EQ(run.count("createBgBigRock"), rocks - 1);
        EXPECT_EQ(run.posts(AreaLock::smallArea), 4u);
        EXPECT_GT(laserFromTheEast(), 0);
        EXPECT_EQ(tank->isDead, inTheWay->isDead);
    }
    ASSERT_TRUE(tank->isDead);
    EXPECT_EQ(run.saved("blockers", "leftLeftLeft"), false);
    run.h.advanceMs(1200);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);

    tank.reset();
    inTheWay.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.count("createBgBigRock"), 0u);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(eastOfTheGap, hisCorner));
}

// The Scavenger turns on the hero in his corner: his wall closes the gap behind them both, and
// the sword brings him down through his scenes, the half-way one and the one of his first fall,
// at whose end the last point falls. His death opens the wall, clears his key and leaves his
// topaz, and no later build places him.
TEST(Stages251718, TheScavengerFoughtDownByTheSwordFallsAtTheEndOfHisLastSceneAndStaysBeaten) {
    FarWestRun run(17, WorldRun::record({{"hero", "level", 40},
                                         {"blockers", "leftLeftLeft", false},
                                         {"blockers", "leftLeftRight", false}}));
    run.useRealScenarios();
    auto& w = run.w();
    auto scavenger = run.boss();
    ASSERT_NE(scavenger, nullptr);
    const MapPoint inHisCorner{320, 320};
    const game::MapRect down = run.exitObjectTo(25)->row.area;
    run.standAt(inHisCorner);
    run.h.step();
    EXPECT_TRUE(BuiltWalk(w).reachesRect(inHisCorner, down));
    game::setAggro(w, *scavenger, true);
    run.h.step(2);
    EXPECT_EQ(w.gameData.integer("mapStage", "scavengerStory"), 4);
    ASSERT_TRUE(run.ctx().story.isRunning());
    run.readThrough();
    ASSERT_EQ(run.posts(AreaLock::bossArea), 3u);
    EXPECT_FALSE(BuiltWalk(w).reachesRect(inHisCorner, down));

    EXPECT_DOUBLE_EQ(scavenger->health, scavenger->maxHealth);
    bool halfway = false, fellOnce = false;
    for (int i = 0; i < 1500 && !scavenger->isDead; ++i) {
        if (run.ctx().story.isRunning()) {
            fellOnce = fellOnce || w.gameData.integer("mapStage", "scavengerStory") == 6;
            run.readThrough();
            continue;
        }
        halfway = halfway || w.fight.bossFight.halfway;
        run.standAt({scavenger->x - 24, scavenger->y + 2});
        run.h.press("a");
        run.h.step(20);
    }
    ASSERT_TRUE(scavenger->isDead);
    EXPECT_TRUE(halfway);
    EXPECT_TRUE(fellOnce);
    EXPECT_EQ(run.saved("mapStage", "scavengerStory"), 7);
    EXPECT_EQ(run.saved("boss", "scavenger"), false);
    run.h.advanceMs(1000);
    EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
    EXPECT_FALSE(w.fight.walledUp);
    // The topaz lands beside the hero, who takes it in where he stands or walks over to it.
    if (w.gameData.integer("inventory", "topaz") == 0) {
        EXPECT_TRUE(run.pickUp("topaz"));
    }
    EXPECT_EQ(w.gameData.integer("inventory", "topaz"), 1);
    EXPECT_EQ(run.saved("inventory", "topaz"), 1);
    EXPECT_TRUE(BuiltWalk(w).reachesRect({run.hero().x, run.hero().y}, down));

    scavenger.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
}

// ---- Stage 18

TEST(Stages251718, TheWestSurfaceStandsWithItsDoorPostsItsGatesAndItsPuzzlesByTheSaveRecord) {
    struct Case {
        const char* what;
        game::GameData record;
        bool topExitShut;
        std::size_t bonePosts, statues;
        bool skullHead, soulShown;
        int boneNumber;
        std::size_t corridorPosts, chests;
    };
    const Case cases[] = {
        {"a new game", WorldRun::record(), true, 3, 6, true, false, 4, 7, 2},
        {"the rock on its button, the soul taken and held",
         WorldRun::record({{"blockers", "leftLeftUpRight", false},
                           {"blockers", "leftLeftUpLeftKey", false},
                           {"keyItems", "boneSoul", 1}}),
         false, 3, 6, false, true, 4, 7, 2},
        {"every gate open, the chests emptied",
         WorldRun::record({{"blockers", "leftLeftUpRight", false},
                           {"blockers", "leftLeftUpLeft", false},
                           {"blockers", "leftLeftUpLeftKey", false},
                           {"blockers", "leftLeftUpDown", false},
                           {"treasure", "eighteen", false},
                           {"treasure", "secondeighteen", false}}),
         false, 0, 5, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FarWestRun run(18, c.record);
        auto& screen = run.w().screen;
        EXPECT_EQ(screen.mapName, "mapLeftLeftUp");
        EXPECT_EQ(exitsOf(run).size(), 2u);
        EXPECT_EQ(run.boss(), nullptr);
        // The door posts and the button while the top exit is shut; the rock below the exit, or
        // dead on the button's spot once it has been brought there.
        auto first = screen.leftUpAboveMiddleBlocker.lock();
        auto second = screen.leftUpAboveMiddleBlocker2.lock();
        EXPECT_EQ(first != nullptr, c.topExitShut);
        EXPECT_EQ(second != nullptr, c.topExitShut);
        if (first && second) {
            EXPECT_DOUBLE_EQ(first->x, 1505);
            EXPECT_DOUBLE_EQ(second->x, 1443);
            EXPECT_DOUBLE_EQ(second->y, 40);
        }
        EXPECT_EQ(run.count("createBgCratesmallBlocker"),
                  (c.topExitShut ? 2u : 0u) + c.corridorPosts);
        EXPECT_EQ(run.count("createBgFloorButton"), c.topExitShut ? 1u : 0u);
        auto rock = run.onlyProp("createBgPullableRidge");
        ASSERT_NE(rock, nullptr);
        EXPECT_EQ(rock->isDead, !c.topExitShut);
        EXPECT_DOUBLE_EQ(rock->y, c.topExitShut ? 70 : 610);

        EXPECT_EQ(run.posts(AreaLock::boneArea), c.bonePosts);
        for (std::size_t i = 0; i < c.bonePosts; ++i) {
            EXPECT_EQ(run.post(AreaLock::boneArea, i)->number, 4);
        }
        EXPECT_EQ(run.count("createBgStatue"), c.statues);
        EXPECT_EQ(run.count("createBgSkullHeadActivator"), c.skullHead ? 1u : 0u);
        EXPECT_EQ(screen.boneNumber, c.boneNumber);
        EXPECT_EQ(run.onScreen("boneSoulCarried"), c.soulShown);
        EXPECT_EQ(run.posts(AreaLock::smallArea), c.corridorPosts);
        EXPECT_EQ(run.unitsOfType("rocketActivator").size(), c.corridorPosts > 0 ? 2u : 0u);
        EXPECT_EQ(countNamed(run.h.stage().root(), "createBgDirt"), c.corridorPosts > 0 ? 1 : 0);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), c.chests);
        EXPECT_EQ(run.count("createCampEnemyTent2") + run.count("createCampEnemyTent1"), 2u);
        auto n = run.census();
        EXPECT_EQ(n["warrior"], 9 + (c.chests ? 2 : 0));
        EXPECT_EQ(n["hunter"], 4 + (c.chests ? 3 : 0));
        EXPECT_EQ(n["caster"], 4);
        EXPECT_EQ(n["trash"], 3);
        EXPECT_EQ(n["gunner"], 2 + (c.chests ? 4 : 0));
        EXPECT_EQ(n["dagger"], 0);
        EXPECT_EQ(run.unplaced(), 0);

        // From stage 6 the campfire is in reach, and the top exit once the rock lies on its button.
        const BuiltWalk walk(run.w());
        const MapPoint fromSix{1530, 960};
        EXPECT_TRUE(walk.reaches(fromSix, {1060, 620}, 30));
        EXPECT_EQ(walk.reachesRect(fromSix, run.exitObjectTo(19)->row.area), !c.topExitShut);
        EXPECT_EQ(walk.reaches(fromSix, {600, 150}), c.corridorPosts == 0);
    }
}

// Standing on floor button 3 plays the door posts' opening and closing but opens nothing; the
// hook drags the rock down from below the top exit, pull after pull, until the button takes it:
// the posts go 300 ms later, the key is saved, and the top exit leads to stage 19.
TEST(Stages251718, TheHookDragsTheRockOntoTheButtonAndTheTopExitOpens) {
    FarWestRun run(18, WorldRun::record({{"ability", "hook", true}}));
    run.clearTheField();
    auto& screen = run.w().screen;
    auto button = run.onlyProp("createBgFloorButton");
    auto rock = run.onlyProp("createBgPullableRidge");
    auto first = screen.leftUpAboveMiddleBlocker.lock();
    auto second = screen.leftUpAboveMiddleBlocker2.lock();
    ASSERT_TRUE(button && rock && first && second);
    const game::MapRect top = run.exitObjectTo(19)->row.area;
    const MapPoint belowTheExit{1448, 200};
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(belowTheExit, top));

    run.standAt({1450, 590});
    run.h.step(3);
    EXPECT_EQ(button->sequence(), "pressed");
    EXPECT_EQ(first->sequence(), "unlock");
    EXPECT_EQ(second->sequence(), "unlock");
    EXPECT_FALSE(BuiltWalk(run.w()).reachesRect(belowTheExit, top));
    run.standAt({1450, 680});
    run.h.step(3);
    EXPECT_EQ(button->sequence(), "floor");
    EXPECT_EQ(second->sequence(), "lock");
    EXPECT_TRUE(run.w().gameData.flag("blockers", "leftLeftUpRight"));

    int pulls = 0;
    for (; pulls < 12 && !rock->isDead; ++pulls) {
        run.standAt({1448, rock->y + 100}, game::Direction::up);
        run.hero().dx = 0;
        run.hero().dy = -1;
        game::onHookButton(run.w(), {.phase = platform::ButtonPhase::Ended});
        run.h.advanceMs(1200);
    }
    ASSERT_TRUE(rock->isDead);
    EXPECT_GE(pulls, 5);  // each pull brings it about a hundred units nearer
    EXPECT_TRUE(button->isDead);
    EXPECT_DOUBLE_EQ(rock->x, 1450);
    EXPECT_DOUBLE_EQ(rock->y, 600);
    EXPECT_EQ(run.saved("blockers", "leftLeftUpRight"), false);
    // The rock is this screen's own: hooking it moves no rocks of the cave below stage 1.
    EXPECT_EQ(run.saved("blockers", "ugDownDown"), true);
    EXPECT_EQ(run.saved("blockers", "leftUpUp"), true);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_TRUE(second->isRemoved());
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(belowTheExit, top));

    first.reset();
    second.reset();
    button.reset();
    rock.reset();
    auto exit = run.exitObjectTo(19);
    feetOn(run, *exit);
    run.h.step();
    EXPECT_EQ(run.saved("mapStage", "no"), 19);
    exit.reset();
    untilBack(run);
    EXPECT_EQ(run.w().whatStage, 19);
    EXPECT_NEAR(run.hero().y, 1020, 2);
}

// Walking up to the post row the hero's feet find the story's dirt, which warns him once; the
// hook bomb thrown from there over the posts sets off a rocket behind them, and the row opens
// for good.
TEST(Stages251718, TheDirtWarnsOnceAndAHookBombOnARocketOpensThePostRow) {
    FarWestRun run(18, WorldRun::record({{"ability", "hook", true},
                                         {"ability", "hookLv2", true},
                                         {"mapStage", "warningStory", 8}}));
    run.clearTheField();
    const MapPoint east{960, 886}, west{700, 950};
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(east, west));

    const MapPoint atTheRow = run.pushed(east, {-60, 0}, 120);
    EXPECT_GT(atTheRow.x, 884.5);  // against the row's westmost post
    EXPECT_LT(atTheRow.x, 900);
    EXPECT_EQ(run.scenarioRequests("scenarioWarning7"), 1);
    EXPECT_EQ(run.saved("mapStage", "warningStory"), 9);
    run.pushed({960, 900}, {-60, 0}, 120);
    EXPECT_EQ(run.scenarioRequests("scenarioWarning7"), 1);

    const auto rockets = run.unitsOfType("rocketActivator");
    ASSERT_EQ(rockets.size(), 2u);
    std::shared_ptr<game::EnemyUnit> target;
    for (int i = 0; i < 6 && !target; ++i) {
        run.standAt(atTheRow, game::Direction::left);
        run.h.press("w");
        run.h.advanceMs(300);
        auto t = run.w().fight.currentTarget.lock();
        if (t && game::unitTypeName(t->type) == "rocketActivator") target = t;
    }
    ASSERT_NE(target, nullptr);
    run.standAt(atTheRow, game::Direction::left);
    run.h.key("e", platform::KeyPhase::Down);
    run.h.step(120);
    ASSERT_TRUE(run.hero().hookBomb);
    run.h.key("e", platform::KeyPhase::Up);
    run.h.advanceMs(3000);
    EXPECT_EQ(run.saved("blockers", "leftLeftUpDown"), false);
    EXPECT_TRUE(target->isDead);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(east, west));

    target.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(run.unitsOfType("rocketActivator").empty());
    EXPECT_EQ(countNamed(run.h.stage().root(), "createBgDirt"), 0);
}

// Round by the opened south corridor, the hero breaks the skull head in the north-west and takes
// its soul, which opens bone gate 4; no later build places the gate or its statue.
TEST(Stages251718, TheSkullHeadsSoulOpensBoneGateFour) {
    FarWestRun run(
        18, WorldRun::record({{"hero", "level", 40}, {"blockers", "leftLeftUpDown", false}}));
    run.useRealScenarios();
    run.clearTheField();
    auto skull = run.onlyProp("createBgSkullHeadActivator");
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(skull->number, 4);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches({1530, 960}, {skull->x - 36, skull->y + 4}));
    run.swingAt(*skull, {-36, 4}, 30, [&skull] { return skull->isDead; });
    ASSERT_TRUE(skull->isDead);
    ASSERT_TRUE(run.pickUp("boneSoul"));
    run.readThrough();
    EXPECT_EQ(run.saved("blockers", "leftLeftUpLeftKey"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 1);

    ASSERT_EQ(run.posts(AreaLock::boneArea), 3u);
    run.talkAt(*run.post(AreaLock::boneArea, 0));
    run.readThrough();
    run.h.advanceMs(800);
    EXPECT_EQ(run.saved("blockers", "leftLeftUpLeft"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 0);
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);

    skull.reset();
    run.restAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);
    EXPECT_EQ(run.count("createBgStatue"), 5u);
    EXPECT_EQ(run.w().screen.boneNumber, 0);
}

// The blood moon comes to stage 18 only once the Huge boss is beaten, whoever else has fallen;
// then the screen stands at the hero's level with five daggers.
TEST(Stages251718, TheBloodMoonComesToTheWestSurfaceOnlyOnceTheHugeBossIsBeaten) {
    for (bool huge : {true, false}) {
        SCOPED_TRACE(huge ? "huge alive" : "huge beaten");
        FarWestRun run;
        platform::rng().script([](int lo, int) { return lo; });
        run.enter(
            18, WorldRun::record(
                    {{"boss", "huge", huge}, {"boss", "bloodKing", false}, {"hero", "level", 30}}));
        EXPECT_EQ(run.w().screen.bloodMoonOn, !huge);
        const int level = huge ? 20 : 30;
        const auto daggers = run.unitsOfType("dagger");
        EXPECT_EQ(daggers.size(), huge ? 0u : 5u);
        for (const auto& d : daggers) EXPECT_EQ(d->level, level + 1);
        const auto warriors = run.unitsOfType("warrior");
        EXPECT_EQ(warriors.size(), 9u + 2u);
        for (const auto& u : warriors) EXPECT_EQ(u->level, level);
    }
}

// ---- The walls where posts stop short

// Pushed along the gap each gate leaves to its wall, the hero stays on his side: beneath the
// Scavenger's last post, past the east end of bone gate 4 and beneath the last post of the south
// corridor's row, walls of the screen close what the posts' bodies leave open.
TEST(Stages251718, WhereAGatesPostsStopShortOfTheWallTheHeroCannotSlipBy) {
    struct Case {
        const char* what;
        int stage;
        game::GameData record;
        AreaLock gate;
        MapPoint from, velocity;
        bool (*stayed)(MapPoint);
    };
    const Case cases[] = {
        {"beneath the Scavenger's last post",
         17,
         WorldRun::record({{"blockers", "leftLeftLeft", false}}),
         AreaLock::bossArea,
         {600, 515},
         {-60, 0},
         [](MapPoint p) { return p.x > 584; }},
        {"past bone gate 4's east end",
         18,
         WorldRun::record(),
         AreaLock::boneArea,
         {1215, 300},
         {0, 60},
         [](MapPoint p) { return p.y < 312; }},
        {"beneath the south corridor's last post",
         18,
         WorldRun::record(),
         AreaLock::smallArea,
         {950, 1015},
         {-60, 0},
         [](MapPoint p) { return p.x > 915; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FarWestRun run(c.stage, c.record);
        run.clearTheField();
        // The Scavenger's wall, raised as his turning on the hero raises it.
        if (c.gate == AreaLock::bossArea) game::callLock(run.w(), c.gate);
        run.h.step();
        ASSERT_GT(run.posts(c.gate), 0u);
        const MapPoint end = run.pushed(c.from, c.velocity);
        EXPECT_TRUE(c.stayed(end)) << "at (" << end.x << ", " << end.y << ")";
    }
}

}  // namespace
}  // namespace screens_test
