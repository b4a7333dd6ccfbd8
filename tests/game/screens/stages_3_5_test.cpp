#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/screens/screens_fixture.hpp"
#include "screen_walk_fixture.hpp"

// The Wizard's camp land south of the hub (stage 3) and the green-ring camp north of it (stage 5)
// as they build from the save record and as a player meets them: what stands for which keys, the
// gates that close their ways, the ring's chain step by step, and the Wizard fought to the end.
namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;
using game::MapRect;

class StagesThreeFiveTest : public ScreensTest {
  protected:
    void enter(int stage, game::GameData r = record()) {
        enterGameScreen(*this, stage, std::move(r));
    }
};

// ---- The gates close what they stand for

struct GateCase {
    const char* name;
    int stage;
    std::vector<std::tuple<const char*, const char*, bool>> keys;
    void (*raise)(game::World&);  // a gate that the build does not raise itself
    void (*open)(game::World&);
    MapPoint from;   // where the hero stands
    MapRect behind;  // what the gate keeps him from
};

TEST(StagesThreeFiveGates, EachGateClosesItsWayWhileItStandsAndOpensItOnceUnlocked) {
    const GateCase cases[] = {
        {"stage 3: the north-eastern corner's small posts",
         3,
         {{"boss", "wizard", false}},
         nullptr,
         game::unlockSmallArea,
         {215, 60},
         {1380, 140, 40, 40}},
        {"stage 3: the ridge posts under the north-eastern exit",
         3,
         {{"blockers", "downCenterUp", false}},
         nullptr,
         game::unlockArea,
         {215, 60},
         {1210, 0, 250, 10}},
        {"stage 3: the Wizard's wall",
         3,
         {},
         game::lockBossArea,
         game::unlockBossArea,
         {850, 420},
         {50, 0, 340, 10}},
        {"stage 5: the green ring's small posts",
         5,
         {},
         nullptr,
         game::unlockSmallArea,
         {880, 1020},
         {400, 950, 40, 40}},
        {"stage 5: the ridge posts before the west exit",
         5,
         {},
         nullptr,
         game::unlockArea,
         {880, 1020},
         {0, 280, 10, 180}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        world_test::WorldRun run;
        game::GameData r = world_test::WorldRun::record();
        for (const auto& [table, key, value] : c.keys) r.set(table, key, value);
        enterGameScreen(run, c.stage, r);
        if (c.raise) c.raise(run.w());
        run.h.step();
        {
            const ScreenWalk walk(run.w());
            EXPECT_FALSE(walk.touches(walk.reach(c.from), c.behind)) << "open while it stands";
        }
        c.open(run.w());
        run.h.advanceMs(1200);
        const ScreenWalk walk(run.w());
        EXPECT_TRUE(walk.touches(walk.reach(c.from), c.behind)) << "still closed once opened";
    }
}


// ---- Nothing a screen places closes a way

struct WayCase {
    const char* name;
    int stage;
    std::vector<std::tuple<const char*, const char*, bool>> keys;
    std::vector<MapPoint> from;
    std::vector<MapPoint> places;  // each within a sword's or a talk's reach
};

// From wherever the hero arrives, around the walls and every tent, chest, post and piece of
// scenery that stands: each exit that is open, and every place the screen's play needs.
TEST(StagesThreeFiveWays, FromEveryArrivalTheHeroReachesTheExitsAndEveryPlaceThatMatters) {
    const WayCase cases[] = {
        {"stage 3, everything closed",
         3,
         {},
         {{215, 60}},
         {{1100, 195}, {850, 420}, {1050, 730}, {580, 460}, {1530, 770}}},
        {"stage 3, everything open",
         3,
         {{"boss", "wizard", false}, {"blockers", "downCenterUp", false}},
         {{215, 60}, {1335, 60}},
         {{1050, 730}, {580, 460}, {1530, 770}, {850, 420}, {1400, 150}}},
        {"stage 5, everything closed",
         5,
         {},
         {{880, 1020}, {1560, 380}},
         {{210, 790}, {1000, 600}, {1000, 460}, {100, 510}, {1330, 100}}},
        {"stage 5, everything open",
         5,
         {{"boss", "guardian", false}, {"blockers", "upCenterDown", false}},
         {{880, 1020}, {60, 375}, {1560, 380}},
         {{210, 790}, {1000, 460}, {100, 510}, {1330, 100}, {430, 950}}},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.name);
        world_test::WorldRun run;
        game::GameData r = world_test::WorldRun::record();
        for (const auto& [table, key, value] : c.keys) r.set(table, key, value);
        enterGameScreen(run, c.stage, r);
        run.h.step();
        const ScreenWalk walk(run.w());
        for (const MapPoint& from : c.from) {
            SCOPED_TRACE(testing::Message() << "from (" << from.x << ", " << from.y << ")");
            ASSERT_TRUE(walk.standsFree(from));
            const std::vector<char> seen = walk.reach(from);
            for (const auto& exit : exitsOf(run)) {
                // A gate's exit stays out of reach while it stands (the test above).
                if (c.keys.empty() && c.stage == 3 && exit->row.area.x == 1210) continue;
                if (c.keys.empty() && c.stage == 5 && exit->row.toStage == 6) continue;
                EXPECT_TRUE(walk.touches(seen, exit->row.area)) << "the exit to " << exit->row.toStage;
            }
            for (const MapPoint& p : c.places) {
                EXPECT_TRUE(walk.comesNear(seen, p, 30)) << "(" << p.x << ", " << p.y << ")";
            }
        }
    }
}

}  // namespace
}  // namespace screens_test
