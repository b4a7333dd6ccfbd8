// The Warlock's screen north-west of the hub: what its build places for the save record, where
// the hero can walk among it, its three obstacles cleared one by one by the hero's own moves,
// and the Warlock fought to the end by his blows.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/behaviour/aggro.hpp"
#include "game/combat/bombs.hpp"
#include "game/combat/hook.hpp"
#include "game/combat/loot.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/hero.hpp"
#include "north_screens_fixture.hpp"

namespace screens_test {
namespace {

using game::AreaLock;
using game::MapPoint;
using game::MapRect;

constexpr int kStage = 6;
constexpr MapPoint kFromTheEast{1560, 350};  // where the way from stage 5 comes in
constexpr MapPoint kCorner{200, 240};        // the Warlock's, behind its posts
constexpr MapPoint kStrip{1200, 980};        // along the south wall, behind the small posts

class WarlockScreenTest : public NorthScreensTest {
  protected:
    void enter(game::GameData r = record(), MapPoint at = kFromTheEast) {
        NorthScreensTest::enter(kStage, at, std::move(r));
    }
    std::vector<int> levelsOf(const char* type, bool guards) {
        std::vector<int> out;
        for (const auto& u : unitsOfType(type)) {
            if ((u->state == game::EnemyState::idle) == guards) out.push_back(u->level);
        }
        return out;
    }
    std::vector<double> heightsOf(std::string_view constructor) {
        std::vector<double> out;
        for (const auto& p : propsNamed(constructor)) out.push_back(p->y);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(WarlockScreenTest, ANewVisitFindsTheWarlockItsCampsAndEveryObstacleStanding) {
    platform::rng().script([](int lo, int) { return lo; });
    enter();
    EXPECT_EQ(w().screen.mapName, "mapLeftUp");
    EXPECT_EQ(exits().size(), 3u);
    EXPECT_FALSE(w().screen.bloodMoonOn);

    auto warlock = boss();
    ASSERT_NE(warlock, nullptr);
    EXPECT_EQ(game::unitTypeName(warlock->type), "warlock");
    EXPECT_EQ(warlock->level, 11);
    EXPECT_NEAR(warlock->x, kCorner.x, 1);
    // Its wall waits for it to turn on the hero; the strip's posts stand at once.
    EXPECT_TRUE(lockDefined(AreaLock::bossArea));
    EXPECT_EQ(posts(AreaLock::bossArea), 0u);
    EXPECT_EQ(posts(AreaLock::smallArea), 4u);
    EXPECT_EQ(count("createBgPoleTank"), 1u);
    EXPECT_EQ(heightsOf("createBgPullableRidge"), (std::vector<double>{40, 41}));
    EXPECT_EQ(count("createBgBigRock"), 3u);

    auto n = censusWithBosses();
    // Twenty roaming, the eastern camp's four and the middle camp's three.
    EXPECT_EQ(n["warrior"], 5 + 2 + 2);
    EXPECT_EQ(n["hunter"], 4 + 2 + 1);
    EXPECT_EQ(n["botBomb"], 3);
    EXPECT_EQ(n["eyeBall"], 4);
    EXPECT_EQ(n["trash"], 4);
    EXPECT_EQ(n["fox"], 2);
    EXPECT_EQ(n["rat"], 2);
    EXPECT_EQ(n["dagger"], 0);
    // The lowest draws: every enemy at the base of 9, the camp guards standing still.
    EXPECT_EQ(levelsOf("warrior", true), (std::vector<int>(4, 9)));
    EXPECT_EQ(levelsOf("warrior", false), (std::vector<int>(5, 9)));
    for (const char* type : {"hunter", "botBomb", "eyeBall", "trash"}) {
        for (const auto& u : unitsOfType(type)) EXPECT_EQ(u->level, 9) << type;
    }
    EXPECT_EQ(count("createCampEnemyTent3"), 2u);
    EXPECT_EQ(count("createCampEnemyTent2Dark"), 1u);
    EXPECT_EQ(count("createBgTeasureBox3") + count("createBgTeasureBox2"), 2u);
    auto fire = w().screen.campFire.lock();
    ASSERT_NE(fire, nullptr);
    EXPECT_DOUBLE_EQ(fire->x, 180);
    EXPECT_EQ(h.log().count("no prop constructor") + h.log().count("no unit constructor") +
                  h.log().count("no bundle or prop named"),
              0);
}

TEST(WarlockScreen, EachKeyOfTheRecordTakesItsPartOfTheScreenAway) {
    struct Case {
        const char* what;
        std::vector<std::tuple<const char*, const char*, nlohmann::json>> changes;
        bool boss;
        int lowestLevel, smallPosts, poleTanks, bigRocks, chests, warriors;
        std::vector<double> pullables;
    };
    const Case cases[] = {
        {"the Warlock beaten", {{"boss", "warlock", false}}, false, 10, 4, 1, 3, 2, 9, {40, 41}},
        {"the pole tank's enemy beaten",
         {{"blockers", "leftUpDown", false}},
         true,
         9,
         0,
         0,
         3,
         2,
         9,
         {40, 41}},
        {"the rocks pulled", {{"blockers", "leftUpUp", false}}, true, 9, 4, 1, 3, 2, 9, {200, 201}},
        {"the big rocks blown up",
         {{"blockers", "leftUpLeft", false}},
         true,
         9,
         4,
         1,
         0,
         2,
         9,
         {40, 41}},
        {"both chests opened",
         {{"treasure", "six", false}, {"treasure", "secondsix", false}},
         true,
         9,
         4,
         1,
         3,
         0,
         5,
         {40, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageRun run;
        platform::rng().script([](int lo, int) { return lo; });
        game::GameData r =
            WorldRun::record({{"hero", "x", kFromTheEast.x}, {"hero", "y", kFromTheEast.y}});
        for (const auto& [table, key, value] : c.changes) r.set(table, key, value);
        enterGameScreen(run, kStage, r);
        auto& screen = run.w().screen;
        EXPECT_EQ(static_cast<bool>(screen.lockSlot(AreaLock::bossArea)), c.boss);
        std::map<std::string, int> n;
        int lowest = 100;
        std::vector<double> pullables;
        int poleTanks = 0, bigRocks = 0, chests = 0;
        for (const auto& ref : screen.enemyList) {
            auto u = ref.lock();
            if (!u || u->isRemoved()) continue;
            ++n[std::string(game::unitTypeName(u->type))];
            if (u->isBoss) continue;
            if (u->type == game::UnitType::warrior || u->type == game::UnitType::trash) {
                lowest = std::min(lowest, u->level);
            }
        }
        for (const auto& ref : screen.mapObjectList) {
            auto p = ref.lock();
            if (!p || p->isRemoved()) continue;
            if (p->debugName == "createBgPullableRidge") pullables.push_back(p->y);
            poleTanks += p->debugName == "createBgPoleTank";
            bigRocks += p->debugName == "createBgBigRock";
            chests +=
                p->debugName == "createBgTeasureBox3" || p->debugName == "createBgTeasureBox2";
        }
        std::sort(pullables.begin(), pullables.end());
        EXPECT_EQ(n["warlock"], c.boss ? 1 : 0);
        EXPECT_EQ(lowest, c.lowestLevel);
        std::size_t small = 0;
        for (const auto& ref : screen.blockerList(AreaLock::smallArea)) small += !ref.expired();
        EXPECT_EQ(static_cast<int>(small), c.smallPosts);
        EXPECT_EQ(poleTanks, c.poleTanks);
        EXPECT_EQ(bigRocks, c.bigRocks);
        EXPECT_EQ(chests, c.chests);
        EXPECT_EQ(n["warrior"], c.warriors);
        EXPECT_EQ(pullables, c.pullables);
    }
}

// Among everything the build placed, the hero who comes in from any side walks to the ways the
// record leaves open and to everything he has to reach there, and to nothing its obstacles shut.
TEST(WarlockScreen, TheHeroReachesWhatTheRecordLeavesOpenAndNothingBehindAnObstacle) {
    struct Case {
        const char* what;
        bool cleared;
    };
    for (const Case& c :
         {Case{"every obstacle standing", false}, Case{"every obstacle cleared", true}}) {
        SCOPED_TRACE(c.what);
        StageRun run;
        enterGameScreen(run, kStage,
                        WorldRun::record({{"hero", "x", kFromTheEast.x},
                                          {"hero", "y", kFromTheEast.y},
                                          {"blockers", "leftUpDown", !c.cleared},
                                          {"blockers", "leftUpUp", !c.cleared},
                                          {"blockers", "leftUpLeft", !c.cleared}}));
        const Ground ground(run.w());
        const MapRect north = run.exitTo(13), east = run.exitTo(5), west = run.exitTo(18);
        // From stage 5, from stage 13 and from stage 18.
        for (MapPoint from : {kFromTheEast, MapPoint{567, 60}, MapPoint{100, 950}}) {
            SCOPED_TRACE(std::to_string(from.x) + ", " + std::to_string(from.y));
            const auto seen = ground.reach(from);
            EXPECT_TRUE(ground.touches(seen, east));
            EXPECT_EQ(ground.touches(seen, north), c.cleared);
            EXPECT_EQ(ground.touches(seen, west), c.cleared);
            EXPECT_EQ(ground.near(seen, kStrip), c.cleared);
            // The corner, the campfire, the pole tank and both chests.
            for (MapPoint p : {kCorner, MapPoint{180, 630}, MapPoint{300, 710}, MapPoint{1460, 585},
                               MapPoint{660, 530}}) {
                EXPECT_TRUE(ground.near(seen, p)) << p.x << ", " << p.y;
            }
        }
    }
}

TEST_F(WarlockScreenTest, TheWarlocksWallRisesOnceAFightAndShutsTheCorner) {
    enter();
    auto warlock = boss();
    ASSERT_NE(warlock, nullptr);
    game::setAggro(w(), *warlock, true);
    h.advanceMs(20);
    EXPECT_TRUE(w().fight.walledUp);
    ASSERT_EQ(posts(AreaLock::bossArea), 2u);
    const auto first = w().screen.blockerList(AreaLock::bossArea).front().lock();
    // Turned on the hero again before its death: the same wall stands.
    warlock->isAggro = false;
    game::setAggro(w(), *warlock, true);
    h.advanceMs(20);
    EXPECT_EQ(posts(AreaLock::bossArea), 2u);
    EXPECT_EQ(w().screen.blockerList(AreaLock::bossArea).front().lock(), first);
    const Ground ground(w());
    EXPECT_FALSE(ground.near(ground.reach(kFromTheEast), kCorner));
    EXPECT_FALSE(ground.touches(ground.reach(kCorner), exitTo(5)));
}

TEST_F(WarlockScreenTest, TheHerosBlowsBeatTheWarlockInItsCornerAndOpenItsWall) {
    enter(record(), {200, 330});
    auto warlock = boss();
    ASSERT_NE(warlock, nullptr);
    hero().str = 400;  // a handful of blows, not hundreds
    for (int blow = 0; blow < 40 && !warlock->isDead; ++blow) strike(*warlock);
    ASSERT_TRUE(warlock->isDead);
    hero().x += 100;  // out of reach of what it leaves
    EXPECT_FALSE(savedFlag("boss", "warlock"));
    EXPECT_FALSE(w().fight.walledUp);
    h.advanceMs(1500);
    EXPECT_EQ(posts(AreaLock::bossArea), 0u);
    auto rope = loot("rope");
    ASSERT_NE(rope, nullptr);
    walkOnto(*rope);
    EXPECT_EQ((*savedRecord())["inventory"]["rope"], 1);
    const Ground ground(w());
    EXPECT_TRUE(ground.touches(ground.reach(kCorner), exitTo(5)));

    // The next visit: no Warlock, no wall to raise, and the camp one level stronger.
    platform::rng().script([](int lo, int) { return lo; });
    rebuild();
    EXPECT_EQ(boss(), nullptr);
    EXPECT_FALSE(lockDefined(AreaLock::bossArea));
    for (const auto& u : unitsOfType("trash")) EXPECT_EQ(u->level, 10);
}

TEST_F(WarlockScreenTest, ThePoleTankTheHookAndTheBiggerBombClearTheWaysOneByOne) {
    game::GameData r = record(
        {{"ability", "hook", true}, {"ability", "bomb", true}, {"ability", "bombLv2", true}});
    enter(r, {300, 760});

    // The enemy on pole tank 3, cut down: the strip's posts open.
    auto tank = unitsOfType("ballTankActivator");
    ASSERT_EQ(tank.size(), 1u);
    hero().str = 400;
    for (int blow = 0; blow < 10 && !tank[0]->isDead; ++blow) strike(*tank[0], 12);
    ASSERT_TRUE(tank[0]->isDead);
    EXPECT_FALSE(savedFlag("blockers", "leftUpDown"));
    EXPECT_TRUE(savedFlag("blockers", "leftUpUp"));
    h.advanceMs(1200);
    EXPECT_EQ(posts(AreaLock::smallArea), 0u);
    EXPECT_TRUE(Ground(w()).near(Ground(w()).reach(kFromTheEast), kStrip));

    // The hook thrown up the passage catches the first rock and pulls it down.
    hero().x = 560;
    hero().y = 110;
    hero().direction = game::Direction::up;
    hero().dx = 0;
    hero().dy = -1;
    hero().stamina = 100;
    w().fight.currentTarget.reset();
    game::onHookButton(w(), {.phase = platform::ButtonPhase::Began});
    game::onHookButton(w(), {.phase = platform::ButtonPhase::Ended});
    h.advanceMs(900);
    EXPECT_FALSE(savedFlag("blockers", "leftUpUp"));
    EXPECT_TRUE(savedFlag("blockers", "leftUpLeft"));

    // The bigger bomb, planted by the big rocks, breaks the first it meets.
    hero().x = 110;
    hero().y = 950;
    hero().bombBigger = true;
    game::plantBomb(w(), 85, 950);
    h.advanceMs(2200);
    EXPECT_FALSE(savedFlag("blockers", "leftUpLeft"));

    // Built again, the screen keeps every way open.
    rebuild();
    EXPECT_EQ(posts(AreaLock::smallArea), 0u);
    EXPECT_EQ(count("createBgPoleTank"), 0u);
    EXPECT_EQ(count("createBgBigRock"), 0u);
    EXPECT_EQ(heightsOf("createBgPullableRidge"), (std::vector<double>{200, 201}));
    const Ground ground(w());
    const auto seen = ground.reach(kFromTheEast);
    EXPECT_TRUE(ground.touches(seen, exitTo(13)));
    EXPECT_TRUE(ground.touches(seen, exitTo(18)));
}

}  // namespace
}  // namespace screens_test
