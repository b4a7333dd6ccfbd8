// The waypoint walk, the bump that turns a patrol back, and the trees an enemy stands behind.
#include "game/behaviour/enemy_patrol.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "behaviour_fixture.hpp"
#include "game/props/map_prop.hpp"
#include "platform/core/random.hpp"

namespace {

using behaviour_test::BehaviourTest;

class PatrolTest : public BehaviourTest {
  protected:
    // A walker at (x, y) whose square starts 100 units to its right, so its first steps go right
    // and its corner before that lies to its left.
    std::shared_ptr<game::EnemyUnit> walker(double x, double y) {
        auto e = enemy({}, x, y);
        e->patrolWaypoints = {{x + 100, y}, {x + 100, y + 100}, {x - 100, y + 100}, {x - 100, y}};
        e->currentWaypointIndex = 1;
        return e;
    }
    // A prop whose element 1 meets what stands there without pushing it.
    std::shared_ptr<game::MapProp> prop(double x, double y, bool solidLooking, bool flower) {
        auto p = game::spawnProp(w(),
                                 {.image = "Test/prop.png",
                                  .body = {game::PropElement::box(6, 4).asSensor()},
                                  .type = propKind("statue"),
                                  .wall = false,
                                  .flower = flower},
                                 x, y);
        p->isMapObject2 = solidLooking;
        return p;
    }
};

TEST_F(PatrolTest, AWalkerStepsASmallShareOfTheWayLeftButNeverLessThanAThird) {
    const struct {
        double distance, step;
    } rows[] = {{100, 0.8}, {10, 0.3}, {2.2, 0.3}, {0.2, 0.2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.distance);
        auto e = walker(1200, 400);
        e->patrolWaypoints[0] = {1200 + r.distance, 400};
        if (r.distance <= 2) {
            // Within 2 units it has arrived and does not move.
            game::patrol(w(), *e);
            EXPECT_DOUBLE_EQ(e->x, 1200);
            EXPECT_EQ(e->currentWaypointIndex, 2);
        } else {
            game::patrol(w(), *e);
            EXPECT_NEAR(e->x, 1200 + r.step, 1e-9);
            EXPECT_EQ(e->facing, game::Facing::right);
            EXPECT_EQ(e->sequence(), "right");
            EXPECT_EQ(e->currentWaypointIndex, 1);
        }
        e->removeSelf();
    }
}

// Arrival stands the walker 61 to 90 frames in "idle"; as the pause ends it turns towards the
// next corner and shows that walk before it moves.
TEST_F(PatrolTest, OnArrivalAWalkerStandsThenTurnsToTheNextCornerBeforeMoving) {
    auto e = walker(1200, 400);
    e->patrolWaypoints[0] = {1202.2, 400};
    game::patrol(w(), *e);  // 0.3 units: 1.9 to go
    platform::rng().script([](int lo, int) { return lo; });
    game::patrol(w(), *e);
    EXPECT_EQ(e->pauseTimer, 61);
    EXPECT_EQ(e->currentWaypointIndex, 2);
    EXPECT_EQ(e->sequence(), "idle");
    EXPECT_EQ(e->facing, game::Facing::right);  // the facing does not change
    const double x = e->x, y = e->y;
    for (int frame = 1; frame < 61; ++frame) game::patrol(w(), *e);
    EXPECT_EQ(e->sequence(), "idle");
    game::patrol(w(), *e);  // the pause's last frame
    EXPECT_EQ(e->pauseTimer, 0);
    EXPECT_EQ(e->facing, game::Facing::down);  // corner 2 lies below
    EXPECT_EQ(e->sequence(), "down");
    EXPECT_DOUBLE_EQ(e->x, x);
    EXPECT_DOUBLE_EQ(e->y, y);
    game::patrol(w(), *e);
    EXPECT_GT(e->y, y);

    // The corners go round: from the last one back to the first.
    platform::rng().script([](int, int hi) { return hi; });
    e->currentWaypointIndex = 4;
    e->pauseTimer.reset();
    e->x = e->patrolWaypoints[3].x;
    e->y = e->patrolWaypoints[3].y;
    game::patrol(w(), *e);
    EXPECT_EQ(e->currentWaypointIndex, 1);
    EXPECT_EQ(e->pauseTimer, 90);
}

TEST_F(PatrolTest, OnlyFeetMeetingACreatureOrASolidPropOtherThanAFlowerTurnAPatrolBack) {
    const struct {
        const char* what;
        bool turnsBack;
    } rows[] = {
        {"another walker", true},
        {"a statue", true},
        {"a flower", false},
        {"a prop that does not look solid", false},
        {"the hero", false},
        {"a statue at its hurt sensor only", false},
        {"a statue while it chases", false},
        {"a statue once it is dead", false},
    };
    double x = 200;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string what = r.what;
        auto e = walker(x += 150, 400);
        std::shared_ptr<game::EnemyUnit> other;
        std::shared_ptr<game::MapProp> thing;
        if (what == "another walker") {
            other = walker(x + 12, 400);
        } else if (what == "a flower") {
            thing = prop(x + 12, 400, true, true);
        } else if (what == "a prop that does not look solid") {
            thing = prop(x + 12, 400, false, false);
        } else if (what == "the hero") {
            hero().x = x + 15;
            hero().y = 400;
        } else if (what == "a statue at its hurt sensor only") {
            thing = prop(x, 384, true, false);  // above its feet, across its hurt box
        } else {
            thing = prop(x + 12, 400, true, false);
        }
        if (what == "a statue while it chases") e->state = game::EnemyState::chase;
        if (what == "a statue once it is dead") e->isDead = true;

        h.step();
        EXPECT_EQ(e->currentWaypointIndex, r.turnsBack ? 4 : 1);
        EXPECT_EQ(e->pauseTimer, r.turnsBack ? std::optional<int>(30) : std::nullopt);
        // Both walkers of a meeting turn back.
        if (other) {
            EXPECT_EQ(other->currentWaypointIndex, 4);
        }

        for (auto* gone : {static_cast<platform::DisplayObject*>(e.get()),
                           static_cast<platform::DisplayObject*>(other.get()),
                           static_cast<platform::DisplayObject*>(thing.get())}) {
            if (gone) gone->removeSelf();
        }
        hero().x = 150;
        hero().y = 120;
        h.step();
    }
}

TEST_F(PatrolTest, ABumpedWalkerStands30FramesThenWalksBackToItsCornerBefore) {
    auto e = walker(1200, 400);
    e->currentWaypointIndex = 2;
    auto statue = prop(1212, 400, true, false);
    h.step();
    ASSERT_EQ(e->currentWaypointIndex, 1);
    ASSERT_EQ(e->pauseTimer, 30);
    const double x = e->x;
    h.step(29);
    EXPECT_DOUBLE_EQ(e->x, x);
    EXPECT_EQ(e->pauseTimer, 1);
    h.step();
    EXPECT_DOUBLE_EQ(e->x, x);
    EXPECT_EQ(e->sequence(), "right");  // facing corner 1 again
    h.step(2);
    EXPECT_GT(e->x, x);

    // A bump during the pause starts it over and steps back once more.
    statue->removeSelf();
    h.step();
    e->pauseTimer = 10;
    prop(e->x + 12, 400, true, false);
    h.step();
    EXPECT_EQ(e->currentWaypointIndex, 4);
    EXPECT_EQ(e->pauseTimer, 30);
}

class TreeTest : public BehaviourTest {
  protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        tree = game::spawnProp(w(),
                               {.image = "Test/tree.png",
                                .body = {game::PropElement::circle(12).asSensor()},
                                .type = game::PropType::tree,
                                .wall = false,
                                .isTree = true},
                               1200, 400);
    }
    // An enemy standing still, its hurt sensor across the tree.
    std::shared_ptr<game::EnemyUnit> stander(double x, double y) {
        auto e = enemy({}, x, y);
        e->state = game::EnemyState::idle;
        return e;
    }
    bool behind(const game::EnemyUnit& e) const {
        for (const auto& r : e.currentTrees) {
            if (r.lock() == tree) return true;
        }
        return false;
    }
    void heroAt(double x, double y) {
        hero().x = x;
        hero().y = y;
        h.step();
    }
    std::shared_ptr<game::MapProp> tree;
};

TEST_F(TreeTest, ATreeIsSeeThroughWhileAnEnemyStandsBehindItWhereverTheHeroIs) {
    auto back = stander(1210, 395);  // higher up the screen than the tree: behind it
    h.step();
    EXPECT_DOUBLE_EQ(tree->alpha, 0.7);
    EXPECT_TRUE(tree->IsTouchingTree);
    EXPECT_TRUE(behind(*back));
    EXPECT_GE(h.log().count("tree is being touched"), 1);

    // The hero walks behind it and off again: the enemy still stands there.
    heroAt(1185, 398);
    EXPECT_DOUBLE_EQ(tree->alpha, 0.7);
    heroAt(1000, 398);
    EXPECT_DOUBLE_EQ(tree->alpha, 0.7);

    // The hero back behind it, the enemy leaves: opaque all the same.
    heroAt(1185, 398);
    back->x = 1500;
    h.step();
    EXPECT_DOUBLE_EQ(tree->alpha, 1);
    EXPECT_FALSE(tree->IsTouchingTree);
    EXPECT_FALSE(behind(*back));

    // An enemy in front of it makes it opaque even with the hero behind it.
    heroAt(1000, 398);
    heroAt(1185, 398);
    EXPECT_DOUBLE_EQ(tree->alpha, 0.7);
    auto front = stander(1200, 420);
    h.step();
    EXPECT_DOUBLE_EQ(tree->alpha, 1);
    EXPECT_FALSE(behind(*front));
}

}  // namespace
