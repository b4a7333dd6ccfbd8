#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/props/map_prop.hpp"
#include "game/screens/screen_geometry.hpp"
#include "game/screens/screen_rows_fixture.hpp"
#include "game/screens/screens_fixture.hpp"
#include "platform/physics/physics_world.hpp"

// The screen-row net holds: a small world of two screens with one fault of each kind is caught
// row by row, and what the net takes for a gate's posts is where the game's bodies stand.
namespace screens_test {
namespace {

using game::ScreenDef;

// Screen 3: two walls across the map, each with a gap; a post row that closes the northern gap
// and one that stands where the southern gap is, its bodies above it.
constexpr game::WallBox kBandsA[] = {
    {.area = {0, 300, 700, 20}},
    {.area = {760, 300, 860, 20}},
    {.area = {0, 800, 1000, 20}},
    {.area = {1060, 800, 560, 20}},
};
constexpr game::ExitRow kExitsA[] = {
    {.area = {1610, 400, 10, 200}, .toStage = 4, .heroX = 60, .robotX = 70}};
// The second stands in the leaking posts' bodies.
constexpr game::MapPoint kArrivalsA[] = {{800, 500}, {1030, 760}};
constexpr game::UnitSpot kEnemiesA[] = {
    {.constructor = "createEnemyMud", .at = {400, 500}, .when = game::gateClosed("downCenterUpp")},
    {.constructor = "createEnemyMudd", .at = {450, 500}},
    {.constructor = "createEnemyMud", .at = {100, 310}},
};
constexpr game::MapPoint kSealingPosts[] = {{700, 360}, {736, 360}};
constexpr game::MapPoint kLeakingPosts[] = {{1010, 810}, {1046, 810}};
constexpr game::GateRow kGatesA[] = {
    {.lock = game::AreaLock::area,
     .when = game::bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kSealingPosts},
    {.lock = game::AreaLock::area2,
     .when = game::bossAlive("wizard"),
     .constructor = "createBgCrateRidgeBlocker2",
     .points = kLeakingPosts},
};
constexpr ScreenDef kScreenA{
    .stage = 3,
    .mapName = "rowsA",
    .stem = "rowsA",
    .word = "three",
    .music = "lurking",
    .walls = game::WallForm::separate,
    .wallBoxes = kBandsA,
    .exits = kExitsA,
    .arrivals = kArrivalsA,
    .enemies = kEnemiesA,
    .boss =
        game::BossSpot{
            .constructor = "createEnemyWizardRed", .key = "wizzard", .level = 7, .at = {900, 150}},
    .gates = kGatesA,
    .campfire = game::MapPoint{1700, 500}};

// Screen 4: a wall across its way back to screen 3, and a way to a screen the world lacks.
constexpr game::WallBox kWallAcrossB[] = {{.area = {0, 380, 120, 240}}};
constexpr game::ExitRow kExitsB[] = {
    {.area = {0, 400, 10, 200}, .toStage = 3, .heroX = 1560, .robotX = 1550},
    {.area = {1610, 400, 10, 200}, .toStage = 5, .heroX = 60, .robotX = 70},
};
constexpr ScreenDef kScreenB{.stage = 4,
                             .mapName = "rowsB",
                             .stem = "rowsB",
                             .word = "four",
                             .music = "mystery",
                             .walls = game::WallForm::separate,
                             .wallBoxes = kWallAcrossB,
                             .exits = kExitsB};

constexpr const ScreenDef* kWorld[] = {&kScreenA, &kScreenB};

// A fault as the net names it: where, and a word of what.
struct Named {
    std::string where, says;
};

void expectFaults(const std::vector<std::string>& got, std::vector<Named> want) {
    std::vector<std::string> left = got;
    for (const Named& n : want) {
        auto it = std::find_if(left.begin(), left.end(), [&](const std::string& f) {
            return f.starts_with(n.where + ": ") && f.find(n.says) != std::string::npos;
        });
        if (it == left.end()) {
            ADD_FAILURE() << "not caught: " << n.where << ": ..." << n.says << "...";
        } else {
            left.erase(it);
        }
    }
    for (const std::string& f : left) ADD_FAILURE() << "caught besides: " << f;
}

TEST(ScreenRowsNet, CatchesEachFaultByItsStageAndItsRow) {
    const Atlas atlas(kWorld);
    expectFaults(constructorFaults(kScreenA),
                 {{"stage 3 rowsA, enemies[1] createEnemyMudd", "no constructor"}});
    expectFaults(saveKeyFaults(kScreenA),
                 {{"stage 3 rowsA, enemies[0] createEnemyMud", "blockers.downCenterUpp"},
                  {"stage 3 rowsA, boss createEnemyWizardRed", "wizzard is not a boss"},
                  {"stage 3 rowsA, boss createEnemyWizardRed", "fights as wizard"}});
    expectFaults(worldGraphFaults(kScreenA, atlas), {});
    expectFaults(worldGraphFaults(kScreenB, atlas),
                 {{"stage 4 rowsB, exits[1] to 5", "no screen"}});
    // The way back from screen 4 lies in its wall: nothing reaches it, and whoever arrives
    // there stands in the wall and reaches nothing.
    expectFaults(exitReachFaults(kScreenA, atlas), {});
    expectFaults(exitReachFaults(kScreenB, atlas),
                 {{"stage 4 rowsB, exits[0] to 3", "lies inside a wall"},
                  {"stage 4 rowsB, exits[1] to 5",
                   "cannot be reached arriving by the way in by exits[0] of stage 3 rowsA"}});
    expectFaults(placementFaults(kScreenA, atlas),
                 {{"stage 3 rowsA, enemies[2] createEnemyMud", "(100, 310) stands inside a wall"},
                  {"stage 3 rowsA, campfire", "outside the map"},
                  {"stage 3 rowsA, arrival by arrivals[1]", "in the posts of gates[1]"}});
    expectFaults(placementFaults(kScreenB, atlas),
                 {{"stage 4 rowsB, arrival by the way in by exits[0] of stage 3 rowsA",
                   "put the feet in a wall"}});
    // Both ways in walk up to the leaking posts; the sealing ones pass.
    expectFaults(
        gateSealFaults(kScreenA, atlas),
        {{"stage 3 rowsA, gates[1] createBgCrateRidgeBlocker2 (lockArea2)",
          "by the way in by exits[0] of stage 4 rowsB"},
         {"stage 3 rowsA, gates[1] createBgCrateRidgeBlocker2 (lockArea2)", "by arrivals[0]"}});
    expectFaults(constructorFaults(kScreenB), {});
    expectFaults(saveKeyFaults(kScreenB), {});
}

// The same boss on two screens, and the known quirks: one excuses its fault, one that excuses
// nothing is named.
constexpr ScreenDef kOther{
    .stage = 4,
    .mapName = "rowsC",
    .word = "four",
    .boss = game::BossSpot{.constructor = "createEnemyWizardRed", .key = "wizzard"}};
constexpr const ScreenDef* kTwo[] = {&kScreenA, &kOther};

TEST(ScreenRowsNet, ABossStandsOnOneScreenAndAQuirkListedMustStillHold) {
    expectFaults(bossOnOneScreenFaults(kTwo),
                 {{"stage 4 rowsC, boss createEnemyWizardRed", "stands on stage 3 rowsA too"}});

    const Atlas atlas(kWorld);
    constexpr KnownQuirk kQuirks[] = {{3, "campfire", "stands beyond the edge"},
                                      {4, "exits[0]", "nothing wrong there"}};
    expectFaults(withoutQuirks(placementFaults(kScreenA, atlas), kWorld, kQuirks),
                 {{"stage 3 rowsA, enemies[2] createEnemyMud", "inside a wall"},
                  {"stage 3 rowsA, arrival by arrivals[1]", "in the posts of gates[1]"},
                  {"stage 4 rowsB, exits[0]", "the fault is gone"}});
}

// An arrival in a gate's posts counts only where the hero can come in while they stand. Screen
// 6 closes its southern corridor with posts while the wizard lives; the way in from screen 5's
// northern exit puts him in them. It counts while he can reach that exit, not once screen 5
// closes it too while the wizard lives.
constexpr game::WallBox kCorridorSouth[] = {{.area = {0, 980, 700, 100}},
                                            {.area = {900, 980, 720, 100}}};
constexpr game::MapPoint kCorridorPostsSouth[] = {{700, 1050}, {736, 1050}, {772, 1050},
                                                  {808, 1050}, {844, 1050}, {880, 1050}};
constexpr game::GateRow kSouthGate[] = {{.when = game::bossAlive("wizard"),
                                         .constructor = "createBgCrateRidgeBlocker2",
                                         .points = kCorridorPostsSouth}};
constexpr game::ExitRow kExitsD[] = {
    {.area = {1610, 400, 10, 200}, .toStage = 5, .heroX = 60, .robotX = 70},
    {.area = {700, 1070, 200, 10}, .toStage = 5, .heroY = 60, .robotY = 70}};
constexpr game::MapPoint kArrivalsD[] = {{800, 500}};
constexpr ScreenDef kScreenD{.stage = 6,
                             .mapName = "rowsD",
                             .word = "six",
                             .walls = game::WallForm::separate,
                             .wallBoxes = kCorridorSouth,
                             .exits = kExitsD,
                             .arrivals = kArrivalsD,
                             .gates = kSouthGate};

constexpr game::WallBox kCorridorNorth[] = {{.area = {0, 0, 700, 80}}, {.area = {900, 0, 720, 80}}};
constexpr game::MapPoint kCorridorPostsNorth[] = {{700, 110}, {736, 110}, {772, 110},
                                                  {808, 110}, {844, 110}, {880, 110}};
constexpr game::GateRow kNorthGate[] = {{.when = game::bossAlive("wizard"),
                                         .constructor = "createBgCrateRidgeBlocker2",
                                         .points = kCorridorPostsNorth}};
constexpr game::ExitRow kExitsC[] = {
    {.area = {0, 400, 10, 200}, .toStage = 6, .heroX = 1560, .robotX = 1550},
    {.area = {700, 0, 200, 10}, .toStage = 6, .heroY = 1000, .robotY = 990}};
constexpr ScreenDef kOpenC{.stage = 5,
                           .mapName = "rowsC",
                           .word = "five",
                           .walls = game::WallForm::separate,
                           .wallBoxes = kCorridorNorth,
                           .exits = kExitsC,
                           .campfire = game::MapPoint{800, 500}};
constexpr ScreenDef kGatedC = [] {
    ScreenDef d = kOpenC;
    d.gates = kNorthGate;
    return d;
}();
constexpr const ScreenDef* kOpenWay[] = {&kOpenC, &kScreenD};
constexpr const ScreenDef* kGatedWay[] = {&kGatedC, &kScreenD};

TEST(ScreenRowsNet, AnArrivalInAGatesPostsCountsOnlyWhereTheHeroCanComeInWhileTheyStand) {
    const Atlas open(kOpenWay), gated(kGatedWay);
    expectFaults(placementFaults(kScreenD, open),
                 {{"stage 6 rowsD, arrival by the way in by exits[1] of stage 5 rowsC",
                   "in the posts of gates[0]"}});
    expectFaults(placementFaults(kScreenD, gated), {});
    // Both rows close their corridors.
    expectFaults(gateSealFaults(kScreenD, gated), {});
    expectFaults(gateSealFaults(kGatedC, gated), {});
}

// The net's posts are the bodies the game gives them: every post kind, stood on a screen.
TEST_F(ScreensTest, APostsBodyStandsWhereTheNetTakesIt) {
    enterOn(*this, 1);
    for (const game::PropRow& row : game::blockerRows()) {
        SCOPED_TRACE(row.constructor);
        auto post = game::placeNamed(w(), row.constructor, 800, 500);
        ASSERT_NE(post, nullptr);
        const std::vector<game::WallOutline> net = game::propBodyOutlines(row, {800, 500});
        std::vector<platform::Bounds> bodies;
        for (int e = 1; auto info = platform::physics().element(*post, e); ++e) {
            if (info->isSensor) continue;
            platform::Bounds b;
            for (const platform::Point& v : info->vertices) b.add(post->x + v.x, post->y + v.y);
            bodies.push_back(b);
        }
        ASSERT_EQ(net.size(), bodies.size());
        for (std::size_t i = 0; i < net.size(); ++i) {
            EXPECT_NEAR(net[i].box.xMin, bodies[i].xMin, 1e-3);
            EXPECT_NEAR(net[i].box.xMax, bodies[i].xMax, 1e-3);
            EXPECT_NEAR(net[i].box.yMin, bodies[i].yMin, 1e-3);
            EXPECT_NEAR(net[i].box.yMax, bodies[i].yMax, 1e-3);
        }
        // The post's body sits above the point the row stands it on.
        EXPECT_LT(net.front().box.yMax, 500);
        game::removeProp(w(), *post);
    }
}

}  // namespace
}  // namespace screens_test
