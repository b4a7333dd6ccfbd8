// The state machine: the chase to the stand-off points and its leash, the walk home, the step by
// state and type, and what stops it.
#include "game/behaviour/enemy_state.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "behaviour_fixture.hpp"
#include "game/combat/targeting.hpp"
#include "game/records/world.hpp"

namespace {

using behaviour_test::BehaviourTest;

// Places one enemy and the hero at chosen distances, calls a step function and compares position,
// state, facing and sequence with worked-out values. Most tests call chaseStep, stepEnemy or
// updateEnemyState directly, so one call is one step; the hit-stop check runs whole frames
// instead. Table tests remove each row's enemy before the next is placed.
class StateTest : public BehaviourTest {
  protected:
    // A chasing enemy at (x, y) whose home is `fromHome` units to its left.
    std::shared_ptr<game::EnemyUnit> chaser(double x, double y, double fromHome = 0,
                                            game::EnemyRow def = {}) {
        auto e = enemy(std::move(def), x, y);
        // The enemy stays at x and its home is shifted, so the leash can be tested without
        // walking: x 800 with fromHome 300 puts home at 500.
        e->initialX = x - fromHome;
        e->state = game::EnemyState::chase;
        return e;
    }
    // Null once the target has been forgotten, or when the enemy it pointed to no longer exists.
    std::shared_ptr<game::EnemyUnit> target() { return w().fight.currentTarget.lock(); }
};

// Distances equal to a limit still count as within it; a boss follows further, and the next
// ordinary enemy keeps its own limits.
TEST_F(StateTest, PastItsLeashAnEnemyTurnsHomeAndTheTargetIsForgotten) {
    // Each row crosses at most one limit: 300 from home or 200 from the hero for an ordinary
    // enemy, 650 for either with a boss. A turn can thus be put down to that limit.
    const struct {
        bool boss;
        double fromHome, fromHero;
        bool turns;
    } rows[] = {
        {false, 299, 100, false}, {false, 300, 100, false}, {false, 300.5, 100, true},
        {false, 301, 100, true},  {false, 0, 199, false},   {false, 0, 200, false},
        {false, 0, 201, true},    {true, 650, 100, false},  {true, 651, 100, true},
        {true, 0, 650, false},    {true, 0, 651, true},     {false, 301, 100, true},
        {false, 0, 201, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.boss ? "boss" : "enemy") << " from home "
                                        << r.fromHome << " from the hero " << r.fromHero);
        auto e = chaser(800, 300, r.fromHome, {.isBoss = r.boss});
        putHero(800 + r.fromHero, 300);
        game::setTarget(w(), e);
        // The log keeps growing from row to row, so the message is counted as a difference around
        // the step.
        const int tooFar = h.log().count("enemy too far from starting point");
        game::chaseStep(w(), *e);
        EXPECT_EQ(e->state, r.turns ? game::EnemyState::return_ : game::EnemyState::chase);
        EXPECT_EQ(target() == nullptr, r.turns);
        EXPECT_EQ(e->x == 800, r.turns);  // turning is the whole step
        // The message belongs to the home limit alone: an enemy that turns because the hero is 201
        // away, with home at 0, must not add one.
        EXPECT_EQ(h.log().count("enemy too far from starting point") - tooFar,
                  r.turns && r.fromHome > 0 ? 1 : 0);
        // Rows that keep chasing still hold their target here, and it must not carry over into the
        // next row.
        game::clearTarget(w());
        e->removeSelf();
    }
}

// Each enemy heads for the point on its own side of the hero (ties count as above or below),
// the ranged kinds for the far one, by half a percent of the distance but at least its speed,
// and faces the hero as it goes.
TEST_F(StateTest, AChaserHeadsForTheStandOffPointOnItsSideOfTheHero) {
    using Marker = platform::ObjRef game::Hero::*;
    // The near marker on the hero's left stands 36 units from him. With the hero 120 to the right
    // that leaves 84, and 84 * 0.005 = 0.42 just equals the minimum; at 186 it leaves 150 and a
    // step of 0.75, above it.
    const struct {
        const char* type;
        double heroDx, heroDy;
        Marker marker;
        const char* facing;
        double step;  // 0: by the formula only
    } rows[] = {
        {"archer", 120, 0, &game::Hero::targetLeft, "right", 0.42},  // 84 to go
        {"archer", 186, 0, &game::Hero::targetLeft, "right", 0.75},  // 150 to go
        {"archer", -120, 0, &game::Hero::targetRight, "left", 0},
        {"archer", 0, 120, &game::Hero::targetUp, "down", 0},  // straight below
        {"archer", 0, -120, &game::Hero::targetDown, "up", 0},
        {"archer", 90, 90, &game::Hero::targetUp, "down", 0},  // a tie
        {"archer", -90, -90, &game::Hero::targetDown, "up", 0},
        {"tick", 150, 0, &game::Hero::targetLeftFar, "right", 0},
        {"toad", -150, 0, &game::Hero::targetRightFar, "left", 0},
        {"wheel", 0, 150, &game::Hero::targetUpFar, "down", 0},
        {"tooth", 0, -150, &game::Hero::targetDownFar, "up", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " hero at " << r.heroDx << ", " << r.heroDy);
        auto e = chaser(800, 300, 0, kindOf(r.type));
        putHero(800 + r.heroDx, 300 + r.heroDy);
        // Read after the hero is placed, since the markers move with him.
        const platform::Point m = at(hero().*r.marker);
        const double d = std::hypot(m.x - 800, m.y - 300);
        const double step = std::max(d * 0.005, 0.42);
        // Checks the test's own formula against a number worked out by hand, so that both cannot
        // drift together with the code.
        if (r.step > 0) {
            EXPECT_NEAR(step, r.step, 1e-9);
        }
        game::chaseStep(w(), *e);
        // The step is taken along the straight line to the marker: its length times the unit
        // vector (m - start) / d, split into x and y.
        EXPECT_NEAR(e->x, 800 + step * (m.x - 800) / d, 1e-9);
        EXPECT_NEAR(e->y, 300 + step * (m.y - 300) / d, 1e-9);
        EXPECT_EQ(game::facingName(e->facing), r.facing);
        EXPECT_TRUE(e->isMoving);
        EXPECT_EQ(e->sequence(), r.facing);
        e->removeSelf();
    }
}

TEST_F(StateTest, AChaseStepThatWouldLeaveTheMapIsDroppedAndOneOnTheEdgeIsTaken) {
    const double bottom = w().screen.mapHeight;
    // These enemies take the minimum step of 0.42. From 0.32 it would end 0.1 outside the map and
    // is dropped whole, not shortened; from 0.42 it ends exactly on the edge.
    const struct {
        double x, y, heroX, heroY;
        bool moves;
    } rows[] = {
        {0.32, 300, -100, 300, false},  // to x = -0.1
        {0.42, 300, -100, 300, true},   // to x = 0
        {300, 0.32, 300, -100, false},
        {300, bottom - 0.32, 300, bottom + 100, false},
        {300, bottom - 0.42, 300, bottom + 100, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        auto e = chaser(r.x, r.y);
        putHero(r.heroX, r.heroY);
        game::chaseStep(w(), *e);
        EXPECT_EQ(e->x != r.x || e->y != r.y, r.moves);
        // A dropped step does not end the chase; the enemy stands and may try again.
        EXPECT_EQ(e->state, game::EnemyState::chase);
        e->removeSelf();
    }
    // Within 1 unit of its point it holds.
    auto e = chaser(700, 300);
    // The marker is then at 736.5 - 36 = 700.5, half a unit from the enemy.
    putHero(736.5, 300);
    game::chaseStep(w(), *e);
    EXPECT_DOUBLE_EQ(e->x, 700);
}

// The walk home ends within 1 unit of home, not on it, in the state the enemy was placed in.
TEST_F(StateTest, AReturningEnemyCalmsDownWalksHomeAndTakesUpItsStartingState) {
    const struct {
        std::optional<game::EnemyState> initial;
        game::EnemyState home;
        const char* pose;
    } rows[] = {
        {std::nullopt, game::EnemyState::patrol, "patrol"},
        {game::EnemyState::patrol, game::EnemyState::patrol, "patrol"},
        {game::EnemyState::idle, game::EnemyState::idle, "idle"},
    };
    for (const auto& r : rows) {
        // Home is where the enemy is created, 500; moving x afterwards leaves it 100 units to
        // walk.
        auto e = enemy({.sleeper = true}, 500, 300);
        e->initialState = r.initial;
        e->x = 600;
        e->state = game::EnemyState::return_;
        // Set to what a chase would leave behind, so that the checks below prove the first step
        // home clears them.
        e->isAggro = e->isAttacking = true;
        e->sleep = game::Sleep::awake;
        e->idle = true;
        game::stepEnemy(w(), *e);
        EXPECT_FALSE(e->isAggro);
        EXPECT_FALSE(e->isAttacking);
        EXPECT_FALSE(e->idle);
        EXPECT_EQ(e->sleep, game::Sleep::asleep);  // back to sleep
        EXPECT_DOUBLE_EQ(e->x, 599);               // a hundredth of the way
        EXPECT_EQ(e->facing, game::Facing::left);
        EXPECT_EQ(e->sequence(), "left");

        // At 1.2 units from home a hundredth would be 0.012, so the minimum of 0.5 applies and
        // gives 500.7. The following call finds 0.7 left, within 1 unit, and changes the state
        // without moving.
        e->x = 501.2;
        game::stepEnemy(w(), *e);  // at least half a unit
        EXPECT_DOUBLE_EQ(e->x, 500.7);
        EXPECT_EQ(e->state, game::EnemyState::return_);
        game::stepEnemy(w(), *e);
        EXPECT_DOUBLE_EQ(e->x, 500.7);  // home, not snapped onto the spot
        EXPECT_EQ(e->state, r.home);
        EXPECT_EQ(e->sequence(), r.pose);
        e->removeSelf();
    }
    // Only a returning enemy walks home.
    auto e = enemy({}, 500, 300);
    // The state is left as created, not return_, so the call must change neither the aggro nor the
    // position.
    e->x = 600;
    e->isAggro = true;
    game::returnToStart(w(), *e);
    EXPECT_TRUE(e->isAggro);
    EXPECT_DOUBLE_EQ(e->x, 600);
}

TEST_F(StateTest, EachStateAndTypeTakesItsOwnStep) {
    // An attack roots a ranged chaser but not a melee one. The guard and the panda both stand
    // still on patrol, yet the guard is given the idle pose while the panda's sequence is not
    // touched.
    const struct {
        const char* what;
        const char* type;
        game::UnitKind kind;
        game::EnemyState state;
        bool sleeper;
        const char* stateAnim;
        bool moves;
        const char* pose;  // nullptr: left as it was
    } rows[] = {
        {"a chaser", "archer", game::UnitKind::range, game::EnemyState::chase, false, "", true,
         "right"},
        {"a ranged chaser attacking", "archer", game::UnitKind::range, game::EnemyState::chase,
         false, "attack", false, nullptr},
        {"a melee chaser attacking", "slime", game::UnitKind::melee, game::EnemyState::chase, false,
         "attack", true, "attack_right"},
        {"the panda chasing", "panda", game::UnitKind::melee, game::EnemyState::chase, false, "",
         false, nullptr},
        {"the dark hunter chasing", "darkHunter", game::UnitKind::range, game::EnemyState::chase,
         false, "", false, nullptr},
        {"a walker on patrol", "archer", game::UnitKind::range, game::EnemyState::patrol, false, "",
         true, "right"},
        {"a guard on patrol", "guard", game::UnitKind::melee, game::EnemyState::patrol, false, "",
         false, "idle"},
        {"the bot bomb on patrol", "botBomb", game::UnitKind::melee, game::EnemyState::patrol,
         false, "", false, "idle"},
        {"a sleeper on patrol", "archer", game::UnitKind::range, game::EnemyState::patrol, true, "",
         false, "idle"},
        {"the panda on patrol", "panda", game::UnitKind::melee, game::EnemyState::patrol, false, "",
         false, nullptr},
        {"an idle one", "archer", game::UnitKind::range, game::EnemyState::idle, false, "", false,
         nullptr},
        {"the thrown mini toad", "toad", game::UnitKind::range, game::EnemyState::notpatrol, false,
         "", false, nullptr},
    };
    // The hero and the first waypoint both lie to the right of the enemy at 800, so chasers and
    // walkers alike should face right.
    putHero(900, 300);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto e = enemy(kindOf(r.type, {.kind = r.kind, .sleeper = r.sleeper}), 800, 300);
        e->patrolWaypoints = {{900, 300}, {900, 400}, {700, 400}, {700, 300}};
        e->state = r.state;
        e->stateAnim = game::AnimState::none;
        // Turns the row's text into the enum value; a name not found in the table leaves none.
        for (const auto& [state, name] : game::kAnimStateNames) {
            if (name == r.stateAnim) e->stateAnim = state;
        }
        // A marker value: no row expects "walk", so finding it afterwards means the step set no
        // sequence.
        e->setSequence("walk");
        game::updateEnemyState(w(), *e);
        EXPECT_EQ(e->x != 800 || e->y != 300, r.moves);
        EXPECT_EQ(e->sequence(), r.pose ? r.pose : "walk");
        EXPECT_EQ(e->state, r.state);
        e->removeSelf();
    }
}

TEST_F(StateTest, AGuardHomeAgainShowsIdleOnceOnItsFirstPatrolStep) {
    auto guard = enemy(kindOf(game::UnitType::guard), 500, 300);
    guard->state = game::EnemyState::return_;
    // Half a unit from home counts as arrived, so the first step only switches the guard to
    // patrol.
    guard->x = 500.5;
    // The arriving step must clear this flag. The patrol step shows idle only while it is unset
    // and then sets it, so a flag left over from before the chase would keep the guard in its
    // walking pose.
    guard->idle = true;  // it stood before the chase
    game::stepEnemy(w(), *guard);
    ASSERT_EQ(guard->state, game::EnemyState::patrol);
    game::stepEnemy(w(), *guard);
    EXPECT_EQ(guard->sequence(), "idle");
    EXPECT_TRUE(guard->idle);
    // With the flag set again, a further patrol step must leave the sequence alone, which this
    // value makes visible.
    guard->setSequence("walk");
    game::stepEnemy(w(), *guard);
    EXPECT_EQ(guard->sequence(), "walk");
}

TEST_F(StateTest, FrozenAndBeatenEnemiesTakeNoStepAndAHitStopHoldsEveryoneButTheMarkers) {
    putHero(900, 300);
    // The null entry stands for the frozen case. It needs the cast because a bare nullptr has
    // another type and the list's element type could not be deduced.
    for (auto mark : {&game::BossState::bloodKingDead, &game::BossState::scavengerDead,
                      &game::BossState::heartDead, static_cast<bool game::BossState::*>(nullptr)}) {
        auto e = chaser(800, 300);
        if (mark) {
            e->bossState.*mark = true;
        } else {
            e->isFrozen = true;
        }
        // The hero is 100 units away, within the leash, so without the mark this chaser would
        // move.
        game::updateEnemyState(w(), *e);
        EXPECT_DOUBLE_EQ(e->x, 800);
        e->removeSelf();
    }

    auto e = chaser(800, 300);
    w().fight.isLagging = true;
    // Moved by hand and not through putHero, so the marker can reach 950 - 36 = 914 only if the
    // frames still update it during the hit-stop.
    hero().x = 950;
    h.step(3);
    EXPECT_DOUBLE_EQ(e->x, 800);
    EXPECT_DOUBLE_EQ(at(hero().targetLeft).x, hero().x - 36);
    w().fight.isLagging = false;
    // One frame after the hold is lifted the enemy moves again, which shows that it was held and
    // not taken out of its chase.
    h.step();
    EXPECT_GT(e->x, 800);
}

}  // namespace
