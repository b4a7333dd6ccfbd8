// The gate posts, the screens' lock functions and the area unlocks with their timings.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/behaviour/aggro.hpp"
#include "game/props/area_locks.hpp"
#include "game/props/constructors.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "game/world/world_scene.hpp"
#include "props_fixture.hpp"

namespace {

using game::AreaLock;
using props_test::PropsTest;

constexpr double kFrame = 17;

// Each area's list, the posts its screens stand in it, its sound, and when its posts start
// opening (the latest moment) and go.
struct AreaCase {
    AreaLock lock;
    void (*unlock)(game::World&);
    const char* post;
    const char* sound;
    int unlockFrom, unlockTo;  // 0, 0: no animation
    double goneAt;
};
const AreaCase kAreas[] = {
    {AreaLock::smallArea, game::unlockSmallArea, "createBgCratesmallBlocker", "ridge", 300, 600,
     1100},
    {AreaLock::boneArea, game::unlockBoneArea, "createBgBoneBlocker", "ridge", 10, 500, 500},
    {AreaLock::blockArea, game::unlockBlockArea, "createBgCrateBlockBlocker", "ridge", 10, 500,
     900},
    {AreaLock::bossArea, game::unlockBossArea, "createBgCrateRidgeBlocker", "ridge", 10, 400, 800},
    // The timing is the list's: ridge posts kept as an area row open as the area does.
    {AreaLock::area, game::unlockArea, "createBgCrateRidgeBlocker", "ridge", 30, 400, 800},
    {AreaLock::area2, game::unlockArea2, "createBgCrateRidgeBlocker2", "ridge", 30, 400, 1100},
    {AreaLock::branchArea, game::unlockBranchArea, "createBgBranchBlocker", "fireBall", 0, 0, 300},
};

const std::vector<game::MapPoint> kRow = {{800, 300}, {840, 300}, {880, 300}};

class AreaLocksTest : public PropsTest {
  protected:
    std::vector<std::shared_ptr<game::MapProp>> posts(const AreaCase& c) {
        std::vector<std::shared_ptr<game::MapProp>> out;
        for (const auto& ref : w().screen.blockerList(c.lock)) {
            out.push_back(std::dynamic_pointer_cast<game::MapProp>(ref.lock()));
        }
        return out;
    }
    bool isListed(const std::shared_ptr<game::MapProp>& p) {
        for (const auto& ref : w().screen.mapObjectList) {
            if (ref.lock() == p) return true;
        }
        return false;
    }
    int lavasAt(double x, double y, int number) {
        int n = 0;
        for (const auto& ref : w().screen.mapObjectList) {
            auto p = std::dynamic_pointer_cast<game::MapProp>(ref.lock());
            if (p && p->isLava && p->x == x && p->y == y && p->number == number) ++n;
        }
        return n;
    }
};

TEST_F(AreaLocksTest, EachUnlockOpensItsListOnTheListsTimes) {
    for (const AreaCase& c : kAreas) {
        SCOPED_TRACE(c.post);
        game::defineLock(w(), c.lock, {.constructor = c.post, .points = kRow, .number = 7});
        game::callLock(w(), c.lock);
        const auto row = posts(c);
        ASSERT_EQ(row.size(), kRow.size());
        h.advanceMs(250);  // the ridge posts' own start of "lock"
        for (const auto& p : row) {
            EXPECT_FALSE(p->isDead);
            if (c.unlockTo) {
                EXPECT_EQ(p->sequence(), "lock");
            }
        }
        drawHighest();
        const int sounds = played(c.sound);
        c.unlock(w());
        mark();
        EXPECT_EQ(played(c.sound), sounds + 1);
        for (const auto& p : row) EXPECT_TRUE(p->isDead);
        EXPECT_EQ(posts(c), row);  // the list keeps its dead posts
        if (c.unlockTo) {
            at(c.unlockTo - kFrame);
            for (const auto& p : row) EXPECT_EQ(p->sequence(), "lock");
            at(c.unlockTo);
            for (const auto& p : row) EXPECT_EQ(p->sequence(), "unlock");
        }
        if (c.goneAt > c.unlockTo) {
            at(c.goneAt - kFrame);
            for (const auto& p : row) {
                EXPECT_FALSE(p->isRemoved());
                EXPECT_TRUE(physics().hasBody(*p));
            }
        }
        at(c.goneAt);
        for (const auto& p : row) {
            EXPECT_TRUE(p->isRemoved());
            EXPECT_FALSE(isListed(p));
        }
        if (c.lock == AreaLock::branchArea) {
            for (const auto& p : row) EXPECT_EQ(lavasAt(p->x, p->y, 7), 1);
            EXPECT_EQ(w().screen.lavaNumber, 7);
        }
        // A second call only sounds.
        c.unlock(w());
        EXPECT_EQ(played(c.sound), sounds + 2);
        platform::rng().seed(1);
    }
}

// The small posts finish their 400 ms "unlock" before they go; the bone posts never do.
TEST_F(AreaLocksTest, SmallPostsFinishOpeningAndBonePostsVanishMidway) {
    drawHighest();
    auto small = game::createBgCratesmallBlocker(w(), 800, 300);
    auto bone = game::createBgBoneBlocker(w(), 900, 300, 3);
    w().screen.blockerList(game::AreaLock::smallArea) = {small};
    w().screen.blockerList(game::AreaLock::boneArea) = {bone};
    game::unlockSmallArea(w());
    game::unlockBoneArea(w());
    mark();
    at(500 - kFrame);
    EXPECT_EQ(bone->sequence(), "lock");  // its latest start is its removal
    at(1100 - kFrame);
    EXPECT_FALSE(small->isPlaying());
    EXPECT_EQ(small->sequence(), "unlock");
    EXPECT_EQ(small->sheetFrame(), 1);
    EXPECT_FALSE(small->isRemoved());
    EXPECT_TRUE(bone->isRemoved());
}

TEST_F(AreaLocksTest, UnlocksSkipMissingAndDeadPostsAndAnEmptyListOnlySounds) {
    const int fire = played("fireBall");
    game::unlockBranchArea(w());
    EXPECT_EQ(played("fireBall"), fire + 1);
    const auto count = listedCount();
    game::unlockSmallBlocker(w(), nullptr);
    auto post = game::createBgCrateBlockBlocker(w(), 800, 300);
    post->isDead = true;
    game::unlockBlockBlocker(w(), post.get());
    h.advanceMs(1000);
    EXPECT_FALSE(post->isRemoved());
    EXPECT_EQ(listedCount(), count + 1);
}

// Run again (a boss turning aggressive once more), a lock takes the standing posts away, body
// and image, and stands a new row that closes again.
TEST_F(AreaLocksTest, ALockRunAgainReplacesItsStandingPosts) {
    const std::vector<game::MapPoint> arena = {{700, 500}, {760, 500}};
    game::defineLock(w(), AreaLock::bossArea,
                     {.constructor = "createBgCrateRidgeBlocker", .points = arena});
    game::lockBossArea(w());
    auto first = w().screen.blockerList(game::AreaLock::bossArea);
    ASSERT_EQ(first.size(), 2u);
    auto old = std::dynamic_pointer_cast<game::MapProp>(first[0].lock());
    h.advanceMs(300);
    ASSERT_TRUE(isListed(old));
    game::lockBossArea(w());
    EXPECT_TRUE(old->isRemoved());
    EXPECT_FALSE(physics().hasBody(*old));
    EXPECT_FALSE(isListed(old));
    ASSERT_EQ(w().screen.blockerList(game::AreaLock::bossArea).size(), 2u);
    auto fresh = std::dynamic_pointer_cast<game::MapProp>(
        w().screen.blockerList(game::AreaLock::bossArea)[0].lock());
    EXPECT_NE(fresh, old);
    EXPECT_DOUBLE_EQ(fresh->x, 700);
    EXPECT_EQ(fresh->sequence(), "lock");
    EXPECT_EQ(fresh->sheetFrame(), 1);  // its own moment to close comes first
    h.advanceMs(300);
    EXPECT_GT(fresh->sheetFrame(), 1);
}

// The arena closes 5 ms after its boss turns on the hero, with the screen's own posts.
TEST_F(AreaLocksTest, ABossTurningOnTheHeroWallsUpItsArenaAMomentLater) {
    const std::vector<game::MapPoint> arena = {{700, 500}, {760, 500}, {820, 500}};
    game::defineLock(w(), AreaLock::bossArea,
                     {.constructor = "createBgCrateRidgeBlocker", .points = arena});
    auto boss = game::spawnNamed(w(), "createEnemyMediumRed", 1200, 600, {.isBoss = true});
    ASSERT_TRUE(boss && boss->isBoss);
    game::setAggro(w(), *boss, true);
    EXPECT_TRUE(w().screen.blockerList(game::AreaLock::bossArea).empty());
    h.step();
    ASSERT_EQ(w().screen.blockerList(game::AreaLock::bossArea).size(), arena.size());
    game::unlockBossArea(w());
    h.advanceMs(820);
    for (const auto& ref : w().screen.blockerList(game::AreaLock::bossArea))
        EXPECT_TRUE(ref.expired());
}

// What one screen defines and numbers stays with it: the next world scene starts with no lock
// function, no door posts and no numbers, and calling a lock or hook it did not define places
// nothing and logs one line naming it.
TEST_F(AreaLocksTest, ALockFunctionTheScreenDidNotDefineDoesNothing) {
    const char* lockNames[] = {
        "lockSmallArea", "lockBoneArea", "lockBlockArea", "lockBossArea",
        "lockArea",      "lockArea2",    "lockBranchArea"};  // in the order of kAreas
    for (std::size_t i = 0; i < std::size(kAreas); ++i) {
        const AreaCase& c = kAreas[i];
        const std::string line = std::string("no ") + lockNames[i] + " on this screen";
        const int before = h.log().count(line);
        game::callLock(w(), c.lock);
        EXPECT_TRUE(w().screen.blockerList(c.lock).empty());
        EXPECT_EQ(h.log().count(line), before + 1) << line;
    }
    game::lockArea(w());
    EXPECT_EQ(h.log().count("no lockArea on this screen"), 2);
    for (const auto& [hook, name] : {std::pair{game::ScreenHook::goShowMovie, "goShowMovie"},
                                     std::pair{game::ScreenHook::unlockAreaOne, "unlockAreaOne"}}) {
        game::runScreenHook(w(), hook);
        EXPECT_EQ(h.log().count(std::string("no ") + name + " on this screen"), 1) << name;
    }
    game::defineLock(w(), AreaLock::area2,
                     {.constructor = "createBgCrateRidgeBlocker2", .points = kRow});
    game::lockArea2(w());
    EXPECT_EQ(h.log().count("no lockArea2 on this screen"), 1);  // defined: no line
    game::defineLock(w(), AreaLock::smallArea,
                     {.constructor = "createBgCratesmallBlocker", .points = kRow});
    w().screen.leftUpAboveMiddleBlocker = game::createBgCratesmallBlocker(w(), 500, 500);
    game::createBgActivator(w(), 600, 600, 2);
    game::createBgBurningLava(w(), 650, 600, 3);
    game::createBgSkullHeadActivator(w(), 700, 600, 5);
    game::createBgBoneBlocker(w(), 750, 600, 5);

    game::saveHeroProgress(w());
    game::reloadCurrentStage(w());
    for (int i = 0; i < 30 && game::currentWorld(ctx()); ++i) h.step();
    for (int i = 0; i < 600 && !game::currentWorld(ctx()); ++i) h.step();
    ASSERT_NE(game::currentWorld(ctx()), nullptr);

    const auto count = listedCount();
    for (const AreaCase& c : kAreas) {
        SCOPED_TRACE(c.post);
        game::callLock(w(), c.lock);
        EXPECT_TRUE(w().screen.blockerList(c.lock).empty());
    }
    EXPECT_EQ(listedCount(), count);
    EXPECT_TRUE(w().screen.leftUpAboveMiddleBlocker.expired());
    EXPECT_EQ(w().screen.activatorNumber, 0);
    EXPECT_EQ(w().screen.lavaNumber, 0);
    EXPECT_EQ(w().screen.boneNumber, 0);
    EXPECT_EQ(w().screen.boneBlockerNumber, 0);
}

// The posts' bodies and flags: what makes the sword bounce, the hook stop and shots end, and the
// bone and branch posts' talk spots.
TEST_F(AreaLocksTest, EachPostStandsWithItsBodyAndFlags) {
    struct Case {
        const char* constructor;
        const char* type;
        const char* subType;
        bool blocker;
        bool effects;
        std::size_t elements;
        int sensors;  // element numbers that are sensors: 0 none, 1 the first
    };
    const Case cases[] = {
        {"createBgCratesmallBlocker", "blocker", "", false, false, 1, 0},
        {"createBgBoneBlocker", "blocker", "boneBlocker", true, false, 2, 1},
        {"createBgBranchBlocker", "branchActivator", "", true, true, 2, 1},
        {"createBgCrateBlockBlocker", "blocker", "", true, false, 1, 0},
        {"createBgCrateRidgeBlocker", "blocker", "", true, false, 1, 0},
        {"createBgCrateRidgeBlocker2", "blocker", "", true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constructor);
        auto p = game::placeNamed(w(), c.constructor, 800, 300, {.number = 4});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(game::propTypeName(p->type), c.type);
        EXPECT_EQ(p->subType, c.subType);
        EXPECT_EQ(p->blocker, c.blocker);
        EXPECT_EQ(p->wall, c.blocker);
        EXPECT_EQ(p->objectCollider, c.blocker);
        EXPECT_TRUE(p->isMapObject && p->isMapObject2);
        EXPECT_EQ(p->parent(), c.effects ? w().layers.main2Group.lock().get()
                                         : w().layers.worldLayer.lock().get());
        ASSERT_EQ(physics().elementCount(*p), c.elements);
        for (std::size_t e = 1; e <= c.elements; ++e) {
            EXPECT_EQ(physics().element(*p, static_cast<int>(e))->isSensor,
                      static_cast<int>(e) == c.sensors);
        }
        EXPECT_EQ(p->number, 4);
        EXPECT_TRUE(isListed(p));
    }
    EXPECT_EQ(w().screen.boneBlockerNumber, 4);
}

}  // namespace
