// The far north-west: the Huge's screen (stage 19), the cave below it (stage 26) and the middle
// cave (stage 23), as the save record builds them; the chain of locks of stage 19 worked through
// as a player works it with the keys saved after each step, the Huge fought to his end by the
// hero's sword, pole tank 12 opening the cave's east corridor, and the walls standing where posts
// alone would let the hero by.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "built_walk.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/combat/loot.hpp"
#include "game/core/talk_target.hpp"
#include "game/roster/enemy_row.hpp"
#include "platform/core/random.hpp"
#include "stage_run.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;
using game::MapRect;

// Where the hero stands on arriving: from stage 18 through the bottom passage, from the cave
// below out of the dungeon entrance; in the cave from stage 19 and from stage 21.
constexpr MapPoint kFromEighteen{1448, 1020}, kFromTheCave{1500, 210};
constexpr MapPoint kFromNineteen{90, 100}, kFromTwentyOne{1510, 110};
// Ground inside the yellow ship's pocket and inside the Huge's room.
constexpr MapPoint kInThePocket{150, 540}, kInTheRoom{400, 300};

// A run on one of the three screens, with what their puzzles and their walls ask of it.
class NorthWestRun : public StageRun {
  public:
    using StageRun::StageRun;

    bool onScreen(const char* name) {
        return world_test::findNamed(h.stage().root(), name) != nullptr;
    }
    std::shared_ptr<game::MapProp> ringActivator() {
        return std::dynamic_pointer_cast<game::MapProp>(w().screen.ringActivator.lock());
    }
    bool yellowish() {
        auto a = ringActivator();
        return a && a->fill.b < 0.95f;
    }
};

// ---- Stage 19

TEST(Stages192623, TheHugesScreenStandsWithItsChainOfLocksByTheSaveRecord) {
    struct Case {
        const char* what;
        game::GameData record;
        bool huge;
        std::size_t bonePosts;
        bool skullHead;
        int boneNumber;
        bool soulShown;
        std::size_t ringPosts;
        bool ship, ringShown, ringInTheActivator;
        std::size_t chests;
    };
    const Case cases[] = {
        {"a new game", WorldRun::record(), true, 2, true, 5, false, 5, true, false, false, 2},
        {"the soul taken and held",
         WorldRun::record(
             {{"blockers", "leftLeftUpAboveLeftKey", false}, {"keyItems", "boneSoul", 1}}),
         true, 2, false, 5, true, 5, true, false, false, 2},
        {"the bone gate open, the ring found and held",
         WorldRun::record({{"blockers", "leftLeftUpAboveLeft", false},
                           {"blockers", "leftLeftUpAboveLeftKey", false},
                           {"blockers", "leftLeftUpAboveUpKey", false},
                           {"keyItems", "yellowRing", 1}}),
         true, 0, false, 0, false, 5, false, true, false, 2},
        {"the ring used, the Huge beaten, the chests emptied",
         WorldRun::record({{"blockers", "leftLeftUpAboveLeft", false},
                           {"blockers", "leftLeftUpAboveLeftKey", false},
                           {"blockers", "leftLeftUpAboveUp", false},
                           {"blockers", "leftLeftUpAboveUpKey", false},
                           {"boss", "huge", false},
                           {"treasure", "nineteen", false},
                           {"treasure", "secondnineteen", false}}),
         false, 0, false, 0, false, 0, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NorthWestRun run(19, c.record);
        auto& screen = run.w().screen;
        EXPECT_EQ(screen.mapName, "mapLeftLeftUpAbove");
        EXPECT_EQ(exitsOf(run).size(), 2u);
        auto huge = run.boss();
        EXPECT_EQ(huge != nullptr, c.huge);
        EXPECT_EQ(run.markerPulses(), c.huge);
        if (huge) {
            EXPECT_EQ(game::unitTypeName(huge->type), "huge");
            EXPECT_EQ(huge->level, 22);
            EXPECT_NEAR(huge->x, 350, 1);
        }
        // His wall waits for him to turn on the hero; the blocks stand over the way down at once.
        EXPECT_EQ(run.lockDefined(AreaLock::bossArea), c.huge);
        EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
        EXPECT_FALSE(run.w().fight.walledUp);
        EXPECT_EQ(run.posts(AreaLock::blockArea), c.huge ? 2u : 0u);
        EXPECT_EQ(run.posts(AreaLock::boneArea), c.bonePosts);
        for (std::size_t i = 0; i < c.bonePosts; ++i) {
            EXPECT_EQ(run.post(AreaLock::boneArea, i)->number, 5);
        }
        EXPECT_EQ(run.count("createBgSkullHeadActivator"), c.skullHead ? 1u : 0u);
        EXPECT_EQ(screen.boneNumber, c.boneNumber);
        EXPECT_EQ(run.onScreen("boneSoulCarried"), c.soulShown);
        EXPECT_EQ(run.posts(AreaLock::smallArea), c.ringPosts);
        EXPECT_EQ(run.count("createBgCampSpaceShipYellow"), c.ship ? 1u : 0u);
        EXPECT_EQ(run.onScreen("ringCarried"), c.ringShown);
        // Ring activator 4 on every build, yellowish until it has the ring, then showing it.
        ASSERT_NE(run.ringActivator(), nullptr);
        EXPECT_EQ(run.count("createBgActivator"), 1u);
        EXPECT_EQ(run.ringActivator()->number, 4);
        EXPECT_EQ(screen.activatorNumber, 4);
        EXPECT_EQ(run.yellowish(), !c.ringInTheActivator);
        EXPECT_EQ(run.onScreen("placedRing"), c.ringInTheActivator);
        EXPECT_EQ(run.count("createBgCircuitActivator"), 1u);
        EXPECT_EQ(run.count("createBgDungeonEntrance"), 1u);
        EXPECT_EQ(run.count("createCampEnemyTent3") + run.count("createCampEnemyTent2"), 2u);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"), c.chests);
        EXPECT_EQ(run.count("createBgRidgeWide"), 4u);
        EXPECT_EQ(run.count("createBgStickSkull"), 18u);
        auto n = run.census();
        EXPECT_EQ(n["gunner"], 5 + (c.chests ? 3 : 0));
        EXPECT_EQ(n["caster"], 6);
        EXPECT_EQ(n["warrior"], 6 + (c.chests ? 2 : 0));
        EXPECT_EQ(n["toad"], 2 + (c.chests ? 2 : 0));
        int idle = 0;
        for (const char* type : {"gunner", "warrior"}) {
            for (const auto& u : run.unitsOfType(type)) idle += u->state == game::EnemyState::idle;
        }
        EXPECT_EQ(idle, c.chests ? 5 : 0);
        auto fire = screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 1070);
        EXPECT_EQ(run.unplaced(), 0);
        // Whatever stands, the hero from stage 18 reaches the campfire and the skull head's
        // ground; the way down to the cave is his once the Huge has fallen.
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.reaches(kFromEighteen, {1070, 430}, 30));
        EXPECT_TRUE(walk.reaches(kFromEighteen, {1110, 150}, 20));
        EXPECT_EQ(walk.reachesRect(kFromEighteen, run.exitTo(26)), !c.huge);
        EXPECT_EQ(walk.reaches(kFromEighteen, kInThePocket), c.bonePosts == 0);
        EXPECT_EQ(walk.reaches(kFromEighteen, kInTheRoom), c.ringPosts == 0);
    }
}

// The screen's own stand at 20 and up to one or two more, whatever the hero's level; no blood
// moon comes here.
TEST(Stages192623, TheHugesScreenStandsAtItsOwnLevel) {
    NorthWestRun run;
    platform::rng().script([](int, int hi) { return hi; });
    run.enter(19, WorldRun::record({{"boss", "huge", false}, {"hero", "level", 40}}));
    EXPECT_FALSE(run.w().screen.bloodMoonOn);
    for (const auto& ref : run.w().screen.enemyList) {
        auto u = ref.lock();
        if (!u) continue;
        const std::string type(game::unitTypeName(u->type));
        const bool upToTwo = type == "warrior" || type == "toad";
        // The camp's idle warriors draw only up to one more.
        const int top = upToTwo && u->state != game::EnemyState::idle ? 22 : 21;
        EXPECT_EQ(u->level, top) << type;
        EXPECT_TRUE(u->aggressive) << type;
    }
}

// Whoever comes up out of the cave while the Huge lives stands east of the blocks: the screen is
// his, the way back down is not.
TEST(Stages192623, FromTheCaveTheBlocksKeepTheWayDownShutWhileTheHugeLives) {
    NorthWestRun run(19);
    const BuiltWalk walk(run.w());
    EXPECT_TRUE(walk.standsFree(kFromTheCave));
    EXPECT_FALSE(walk.reachesRect(kFromTheCave, run.exitTo(26)));
    EXPECT_TRUE(walk.reaches(kFromTheCave, {1070, 430}, 30));
    EXPECT_TRUE(walk.reachesRect(kFromTheCave, run.exitTo(18)));
}

// The skull head breaks under seven blows and leaves bone soul 5, which is saved as taken and
// opens bone gate 5; the yellow ship in the pocket behind it breaks and leaves the yellow ring,
// carried again after a rebuild; the ring in activator 4 opens the Huge's room and brings two
// more enemies at the hero's level, once.
TEST(Stages192623, TheSoulTheShipAndTheRingOpenTheHugesRoomStepByStep) {
    NorthWestRun run(19, WorldRun::record({{"hero", "level", 40}}));
    run.useRealScenarios();
    run.clearTheField();

    auto skull = run.onlyProp("createBgSkullHeadActivator");
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(skull->number, 5);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromEighteen, {skull->x - 36, skull->y + 4}));
    run.strikeDown(*skull, 30, {-36, 4});
    ASSERT_TRUE(skull->isDead);
    ASSERT_TRUE(run.pickUp("boneSoul"));
    run.readThrough();
    EXPECT_EQ(run.saved("blockers", "leftLeftUpAboveLeftKey"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 1);

    skull.reset();
    run.leaveAndComeBack();
    run.clearTheField();
    EXPECT_EQ(run.count("createBgSkullHeadActivator"), 0u);
    EXPECT_EQ(run.w().screen.boneNumber, 5);
    EXPECT_TRUE(run.onScreen("boneSoulCarried"));
    ASSERT_EQ(run.posts(AreaLock::boneArea), 2u);
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(kFromEighteen, kInThePocket));

    run.talkAt(*run.post(AreaLock::boneArea, 1));
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::boneBlocker);
    run.readThrough();
    run.h.advanceMs(800);
    EXPECT_EQ(run.saved("blockers", "leftLeftUpAboveLeft"), false);
    EXPECT_EQ(run.saved("keyItems", "boneSoul"), 0);
    EXPECT_EQ(run.posts(AreaLock::boneArea), 0u);
    EXPECT_FALSE(run.onScreen("boneSoulCarried"));
    auto ship = run.onlyProp("createBgCampSpaceShipYellow");
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromEighteen, {ship->x + 40, ship->y + 4}));

    run.strikeDown(*ship, 40, {40, 4});
    ASSERT_TRUE(ship->isDead);
    ASSERT_TRUE(run.pickUp("yellowRing"));
    run.h.step(2);
    EXPECT_EQ(run.saved("keyItems", "yellowRing"), 1);
    EXPECT_EQ(run.saved("blockers", "leftLeftUpAboveUpKey"), false);
    EXPECT_EQ(run.saved("blockers", "leftLeftUpAboveUp"), true);

    ship.reset();
    run.leaveAndComeBack();
    run.clearTheField();
    EXPECT_EQ(run.count("createBgCampSpaceShipYellow"), 0u);
    EXPECT_TRUE(run.onScreen("ringCarried"));
    EXPECT_EQ(run.posts(AreaLock::smallArea), 5u);
    EXPECT_TRUE(run.yellowish());
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(kFromEighteen, kInTheRoom));
    // The activator stands outside the room, on the plain's side of its posts.
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromEighteen, {535, 490}));

    auto before = run.census();
    run.talkAt(*run.ringActivator());
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::activator);
    run.readThrough();
    run.h.advanceMs(1200);
    EXPECT_EQ(run.saved("blockers", "leftLeftUpAboveUp"), false);
    EXPECT_EQ(run.saved("keyItems", "yellowRing"), 0);
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(run.onScreen("placedRing"));
    EXPECT_FALSE(run.onScreen("ringCarried"));
    auto after = run.census();
    EXPECT_EQ(after["warrior"], before["warrior"] + 1);
    EXPECT_EQ(after["caster"], before["caster"] + 1);
    for (const char* type : {"warrior", "caster"}) {
        auto units = run.unitsOfType(type);
        ASSERT_FALSE(units.empty());
        EXPECT_EQ(units.back()->level, 40) << type;
        EXPECT_TRUE(units.back()->aggressive) << type;
    }
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromEighteen, kInTheRoom));
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromEighteen, {350, 180}));  // the circuit's foot

    run.leaveAndComeBack();
    run.clearTheField();
    EXPECT_EQ(run.posts(AreaLock::smallArea), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::smallArea));
    EXPECT_FALSE(run.yellowish());
    EXPECT_TRUE(run.onScreen("placedRing"));
    // Talking to it again only says it is done.
    run.talkAt(*run.ringActivator());
    run.readThrough();
    run.h.advanceMs(600);
    EXPECT_TRUE(run.unitsOfType("warrior").empty());
    EXPECT_TRUE(run.unitsOfType("caster").empty());
}

// Without the soul the bone posts only say what they want, and the ring activator has nothing
// to take before the ring is found.
TEST(Stages192623, TheBonePostsAndTheActivatorAskForWhatIsNotYetCarried) {
    NorthWestRun run(19);
    run.clearTheField();
    run.talkAt(*run.post(AreaLock::boneArea, 0));
    EXPECT_EQ(run.scenarioRequests("scenarioBoneSoul1"), 1);
    run.talkAt(*run.ringActivator());
    EXPECT_EQ(run.scenarioRequests("scenarioActivatorNotYellow"), 1);
}

// In his room the Huge turns on the hero: his wall closes the opening behind them both, and the
// sword brings him down. His fall opens the wall and the blocks over the way down, clears his
// key and drops "healLv2"; the circuit activator then answers, and no later build places him.
TEST(Stages192623, TheHugeFoughtDownByTheSwordOpensTheWayDownAndWakesTheCircuit) {
    NorthWestRun run(19, WorldRun::record({{"hero", "level", 40},
                                           {"blockers", "leftLeftUpAboveLeft", false},
                                           {"blockers", "leftLeftUpAboveLeftKey", false},
                                           {"blockers", "leftLeftUpAboveUp", false},
                                           {"blockers", "leftLeftUpAboveUpKey", false}}));
    run.useRealScenarios();
    run.clearTheField();
    auto& w = run.w();
    auto huge = run.boss();
    ASSERT_NE(huge, nullptr);
    const MapRect down = run.exitTo(26);
    // The circuit activator offers no talk while he lives.
    auto circuit = run.onlyProp("createBgCircuitActivator");
    ASSERT_NE(circuit, nullptr);
    run.talkAt(*circuit);
    EXPECT_FALSE(run.ctx().story.isRunning());
    EXPECT_NE(run.w().story.talkingTo, game::TalkTarget::circuitActivator);

    run.standAt({500, 300});
    run.h.step();
    game::setAggro(w, *huge, true);
    run.h.step(2);
    if (run.ctx().story.isRunning()) run.readThrough();
    run.h.advanceMs(100);
    ASSERT_EQ(run.posts(AreaLock::bossArea), 3u);
    EXPECT_FALSE(BuiltWalk(w).reaches({500, 300}, {1070, 430}, 30));
    EXPECT_FALSE(BuiltWalk(w).reachesRect({1070, 430}, down));

    EXPECT_DOUBLE_EQ(huge->health, huge->maxHealth);
    int blows = 0;
    for (; blows < 3000 && !huge->isDead; ++blows) {
        if (run.ctx().story.isRunning()) {
            run.readThrough();
            continue;
        }
        run.standAt({huge->x - 30, huge->y + 2});
        run.h.press("a");
        run.h.step(20);
    }
    ASSERT_TRUE(huge->isDead);
    EXPECT_GT(blows, 5);
    // His first scene played as the hero's reach first met him.
    EXPECT_EQ(run.saved("mapStage", "hugeStory"), 2);
    EXPECT_EQ(run.saved("boss", "huge"), false);
    run.h.advanceMs(1200);
    EXPECT_EQ(run.posts(AreaLock::bossArea), 0u);
    EXPECT_EQ(run.posts(AreaLock::blockArea), 0u);
    if (!w.gameData.flag("ability", "healPotionLv2")) {
        EXPECT_TRUE(run.pickUp("healLv2"));
    }
    if (run.ctx().story.isRunning()) run.readThrough();
    EXPECT_TRUE(w.gameData.flag("ability", "healPotionLv2"));
    EXPECT_TRUE(BuiltWalk(w).reachesRect({run.hero().x, run.hero().y}, down));

    huge.reset();
    circuit.reset();
    run.leaveAndComeBack();
    run.clearTheField();
    EXPECT_EQ(run.boss(), nullptr);
    EXPECT_FALSE(run.lockDefined(AreaLock::bossArea));
    EXPECT_FALSE(run.lockDefined(AreaLock::blockArea));
    circuit = run.onlyProp("createBgCircuitActivator");
    ASSERT_NE(circuit, nullptr);
    run.talkAt(*circuit);
    EXPECT_EQ(run.w().story.talkingTo, game::TalkTarget::circuitActivator);
    run.readThrough();
    run.h.advanceMs(600);
    EXPECT_EQ(run.saved("keyItems", "energizedCircuit"), 1);
}

// Pushed along the gaps the gates' posts leave, the hero stays on his side: between the bone
// posts and beside them, between the wide ridges of the pocket's east side, past the ends of the
// small posts' row and round the block at the dungeon's mouth.
TEST(Stages192623, WhereTheGatesPostsStopShortTheHeroCannotSlipBy) {
    struct Case {
        const char* what;
        MapPoint from, velocity;
        bool (*stayed)(MapPoint);
    };
    const Case cases[] = {
        {"up between the bone posts", {158, 680}, {0, -60}, [](MapPoint p) { return p.y > 580; }},
        {"up beside the west bone post",
         {100, 680},
         {0, -60},
         [](MapPoint p) { return p.y > 580; }},
        {"up beside the east bone post",
         {215, 680},
         {0, -60},
         [](MapPoint p) { return p.y > 580; }},
        {"west between the first two wide ridges",
         {320, 517},
         {-60, 0},
         [](MapPoint p) { return p.x > 220; }},
        {"west between the last two wide ridges",
         {320, 577},
         {-60, 0},
         [](MapPoint p) { return p.x > 220; }},
        {"up past the small posts' west end",
         {565, 480},
         {0, -60},
         [](MapPoint p) { return p.y > 412; }},
        {"up past the small posts' east end",
         {703, 480},
         {0, -60},
         [](MapPoint p) { return p.y > 412; }},
        {"up into the dungeon's mouth",
         {1430, 280},
         {0, -60},
         [](MapPoint p) { return p.y > 222; }},
        {"west into the dungeon's mouth",
         {1500, 225},
         {-60, 0},
         [](MapPoint p) { return p.x > 1446; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NorthWestRun run(19);
        run.clearTheField();
        const MapPoint end = run.pushed(c.from, c.velocity);
        EXPECT_TRUE(c.stayed(end)) << "at (" << end.x << ", " << end.y << ")";
    }
}

// ---- Stage 26

TEST(Stages192623, TheCaveBelowStandsWithItsGateAndPoleTankTwelveByTheSaveRecord) {
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "a new game" : "the pole tank fallen, the chests emptied");
        NorthWestRun run(26, closed ? WorldRun::record()
                                    : WorldRun::record({{"blockers", "ugUpLeftMiddle", false},
                                                        {"treasure", "twentysix", false},
                                                        {"treasure", "secondtwentysix", false}}));
        EXPECT_EQ(run.w().screen.mapName, "mapUnderGroundUpLeft");
        EXPECT_EQ(exitsOf(run).size(), 2u);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_EQ(run.posts(AreaLock::area), closed ? 8u : 0u);
        EXPECT_EQ(run.lockDefined(AreaLock::area), closed);
        EXPECT_EQ(run.count("createBgPoleTank"), closed ? 1u : 0u);
        auto tanks = run.unitsOfType("ballTankActivator");
        ASSERT_EQ(tanks.size(), closed ? 1u : 0u);
        if (closed) {
            EXPECT_EQ(tanks.front()->number, 12);
            EXPECT_FALSE(tanks.front()->aggressive);
        }
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"),
                  closed ? 2u : 0u);
        auto n = run.census();
        EXPECT_EQ(n["dagger"], 6);
        EXPECT_EQ(n["bat"], 2);
        EXPECT_EQ(n["eyeBall"], 5);
        for (const auto& u : run.unitsOfType("eyeBall")) EXPECT_EQ(rowOf(*u).sheet, "eyeBallDark");
        EXPECT_EQ(n["slime"], 5);
        EXPECT_EQ(run.count("createBgTorchSide"), 6u);
        auto fire = run.w().screen.campFire.lock();
        ASSERT_NE(fire, nullptr);
        EXPECT_DOUBLE_EQ(fire->x, 1000);
        EXPECT_EQ(run.unplaced(), 0);
        const BuiltWalk walk(run.w());
        EXPECT_TRUE(walk.standsFree(kFromTwentyOne));
        EXPECT_TRUE(walk.reachesRect(kFromTwentyOne, run.exitTo(21)));
        EXPECT_EQ(walk.reachesRect(kFromTwentyOne, run.exitTo(19)), !closed);
        EXPECT_EQ(walk.reaches(kFromTwentyOne, {1000, 950}, 30), !closed);
        EXPECT_TRUE(walk.reaches(kFromNineteen, {1000, 950}, 30));
        EXPECT_EQ(walk.reachesRect(kFromNineteen, run.exitTo(21)), !closed);
    }
}

TEST(Stages192623, TheCaveBelowStandsAtItsOwnLevel) {
    NorthWestRun run;
    platform::rng().script([](int, int hi) { return hi; });
    run.enter(26, WorldRun::record({{"boss", "huge", false}, {"hero", "level", 40}}));
    EXPECT_FALSE(run.w().screen.bloodMoonOn);
    for (const auto& ref : run.w().screen.enemyList) {
        auto u = ref.lock();
        if (!u || rowOf(*u).conduct.activator != game::Conduct::Activator::none) continue;
        EXPECT_EQ(u->level, 23) << game::unitTypeName(u->type);  // 21 + 2, drawn high
        EXPECT_TRUE(u->aggressive) << game::unitTypeName(u->type);
    }
}

// Down from stage 19 the hero walks to pole tank 12 and strikes its enemy down: the key is saved,
// the posts go, and the way on to stage 21 is his; no later build places the gate or the tank.
TEST(Stages192623, PoleTankTwelveFallsAndTheWayOnToTheEastCaveOpens) {
    NorthWestRun run(26, WorldRun::record({{"hero", "level", 40}}));
    run.clearTheField();
    auto tank = run.onlyUnit("ballTankActivator");
    ASSERT_NE(tank, nullptr);
    EXPECT_TRUE(BuiltWalk(run.w()).reaches(kFromNineteen, {tank->x - 22, tank->y + 6}));
    EXPECT_FALSE(BuiltWalk(run.w()).reaches(kFromTwentyOne, {tank->x + 22, tank->y + 6}));
    run.strikeDown(*tank, 20, {-22, 6});
    ASSERT_TRUE(tank->isDead);
    EXPECT_EQ(run.saved("blockers", "ugUpLeftMiddle"), false);
    run.h.advanceMs(900);
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_TRUE(BuiltWalk(run.w()).reachesRect(kFromNineteen, run.exitTo(21)));

    tank.reset();
    run.leaveAndComeBack();
    EXPECT_EQ(run.posts(AreaLock::area), 0u);
    EXPECT_FALSE(run.lockDefined(AreaLock::area));
    EXPECT_EQ(run.count("createBgPoleTank"), 0u);
    EXPECT_TRUE(run.unitsOfType("ballTankActivator").empty());
}

// ---- Stage 23

// The middle cave comes at the hero's own level and up to one more, whatever the bosses beaten;
// only its chests change from visit to visit, and every corner of it is open.
TEST(Stages192623, TheMiddleCaveComesAtTheHerosLevelAndIsOpenThroughout) {
    struct Case {
        const char* what;
        int heroLevel;
        bool high, chestsShut;
    };
    const Case cases[] = {
        {"a young hero, drawn low", 3, false, true},
        {"a seasoned hero after the Huge, drawn high, the chests emptied", 37, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NorthWestRun run;
        platform::rng().script([&c](int lo, int hi) { return c.high ? hi : lo; });
        run.enter(23, WorldRun::record({{"hero", "level", c.heroLevel},
                                        {"boss", "huge", c.high},
                                        {"treasure", "twentythree", c.chestsShut},
                                        {"treasure", "secondtwentythree", c.chestsShut}}));
        EXPECT_EQ(run.w().screen.mapName, "mapUnderGroundMiddle");
        EXPECT_FALSE(run.w().screen.bloodMoonOn);
        EXPECT_EQ(run.boss(), nullptr);
        EXPECT_EQ(run.count("createBgTeasureBox3") + run.count("createBgTeasureBox2"),
                  c.chestsShut ? 2u : 0u);
        auto n = run.census();
        EXPECT_EQ(n["bat"], 4);
        EXPECT_EQ(n["assassin"], 6);
        EXPECT_EQ(n["mech"], 5);
        EXPECT_EQ(n["spider"], 3);
        for (const auto& ref : run.w().screen.enemyList) {
            auto u = ref.lock();
            if (!u) continue;
            EXPECT_EQ(u->level, c.heroLevel + (c.high ? 1 : 0)) << game::unitTypeName(u->type);
            EXPECT_TRUE(u->aggressive);
        }
        EXPECT_EQ(run.unplaced(), 0);
        const BuiltWalk walk(run.w());
        const MapPoint fromTwentyTwo{20, 350}, fromTwentyFour{1600, 350};
        for (const MapPoint& from : {fromTwentyTwo, fromTwentyFour}) {
            EXPECT_TRUE(walk.reachesRect(from, run.exitTo(22)));
            EXPECT_TRUE(walk.reachesRect(from, run.exitTo(24)));
            EXPECT_TRUE(walk.reaches(from, {880, 780}, 30));  // the campfire
            EXPECT_TRUE(walk.reaches(from, {850, 185}, 30));  // the gold chest's ground
        }
    }
}

}  // namespace
}  // namespace screens_test
