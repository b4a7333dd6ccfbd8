// The hit-stop, the pushes and knock-backs, the impact flash and the idle pose.
#include "game/combat/hit_feedback.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "combat_fixture.hpp"
#include "game/combat/hero_damage.hpp"
#include "game/hero/hero_animation.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/visit/pause.hpp"

namespace {

using combat_test::CombatTest;

// Box2D keeps velocities in single precision.
constexpr double kSpeedTolerance = 1e-4;

// The length of the body's velocity, for checks where the direction does not matter. A body that a
// push has let go is compared with zero at 1e-9, far tighter than kSpeedTolerance, because its
// velocity is expected to be cleared and not merely damped.
double speed(platform::DisplayObject& obj) {
    platform::Point v = platform::physics().linearVelocity(obj);
    return std::hypot(v.x, v.y);
}

TEST_F(CombatTest, TwoHitStopsAskedForInOneFrameGiveOne45MsStop) {
    auto r = slider();
    h.step();
    // Read after a frame has passed, so that the slider is already under way and an unchanged x
    // means that the stop holds it.
    const double x = r->x;
    game::applyLagEffect(w());
    game::applyLagEffect(w());
    // A level-up's long, slower stop asked for meanwhile is dropped entirely.
    h.step();
    game::applyLagEffect(w(), 1000, 0.1);
    h.step();
    EXPECT_TRUE(w().fight.isLagging);
    EXPECT_DOUBLE_EQ(r->x, x);
    // The first stop's scale, not the 0.1 asked for later: a request made during a stop changes
    // neither its speed nor its end.
    EXPECT_DOUBLE_EQ(hero().timeScale, 0.05);
    h.step();  // 50 ms: the first frame at or after 45 ms
    EXPECT_FALSE(w().fight.isLagging);
    EXPECT_GT(r->x, x);
    EXPECT_DOUBLE_EQ(hero().timeScale, 1);
    EXPECT_FALSE(platform::physics().isPaused());
}

TEST_F(CombatTest, DuringAHitStopTransitionsAndPhysicsStandWhileATimerStillFires) {
    auto r = slider();
    auto body = mover();
    h.step();
    const double sliderX = r->x, bodyX = body->x;
    bool fired = false;
    platform::timers().performWithDelay(*r, 100, [&] { fired = true; });
    // The stop outlasts the 100 ms timer, so at 110 ms the timer has fired while the world still
    // stands; 60 ms more passes the 150 ms end and both objects move again.
    game::applyLagEffect(w(), 150);
    h.advanceMs(110);
    EXPECT_TRUE(fired);
    EXPECT_DOUBLE_EQ(r->x, sliderX);
    EXPECT_DOUBLE_EQ(body->x, bodyX);
    EXPECT_NEAR(speed(*body), 60, kSpeedTolerance);  // velocities are kept through the stop
    h.advanceMs(60);
    EXPECT_GT(r->x, sliderX);
    EXPECT_GT(body->x, bodyX);
}

TEST_F(CombatTest, TheEndOfAHitStopSetsEveryListedSpriteBackToFullSpeed) {
    auto layer = w().layers.worldLayer.lock();
    auto sheet = platform::newImageSheet("Test/fx.png", {.frameWidth = 8, .frameHeight = 8});
    auto chain = platform::newSprite(*layer, sheet, {{.name = "a"}});
    auto gone = platform::newSprite(*layer, sheet, {{.name = "a"}});
    // Starts at half speed to show that the end of a stop sets 1 and does not restore the scale a
    // sprite had before.
    chain->timeScale = 0.5;
    w().fight.timeScaledList.push_back(chain);
    w().fight.timeScaledList.push_back(gone);
    // Both the start and the end of the stop now have to walk a list that holds a removed sprite.
    gone->removeSelf();  // finished effects stay listed
    game::applyLagEffect(w(), 30, 0.05);
    EXPECT_DOUBLE_EQ(chain->timeScale, 0.05);
    h.advanceMs(40);
    EXPECT_DOUBLE_EQ(chain->timeScale, 1);
    EXPECT_DOUBLE_EQ(hero().timeScale, 1);
}

// Whatever pauses the game during a stop keeps the world still after it.
TEST_F(CombatTest, APauseThatBeginsDuringAHitStopKeepsPhysicsStopped) {
    game::applyLagEffect(w(), 45);
    game::pauseGame(w());
    // Past the stop's 45 ms: its end clears isLagging but must leave physics to resumeGame, or
    // bodies would move behind an open pause.
    h.advanceMs(60);
    EXPECT_FALSE(w().fight.isLagging);
    EXPECT_TRUE(platform::physics().isPaused());
    game::resumeGame(w());
    EXPECT_FALSE(platform::physics().isPaused());

    // The same rule with the pause that the hero's death brings. Here the hit itself starts the
    // stop and pauses the game, and no resume follows.
    hero().health = 3;
    game::heroTakeDamage(w(), hero(), 100);  // the killing hit starts its own 40 ms stop
    ASSERT_TRUE(hero().isDead);
    h.advanceMs(60);
    EXPECT_FALSE(w().fight.isLagging);
    EXPECT_TRUE(platform::physics().isPaused());
}

TEST_F(CombatTest, TheHeroIsPushedStraightAwayFromTheSourceFor100Ms) {
    // The offset (30, 40) has length 50, so the direction away from the source is (-0.6, -0.8),
    // and at speed 200 that gives (-120, -160). Distance sets only the direction here, not the
    // strength.
    auto source = spawn(kindOf(game::UnitType::guard), hero().x + 30, hero().y + 40);
    game::pushBackHero(w(), source.get(), 200);
    EXPECT_TRUE(hero().pushBack);
    platform::Point v = platform::physics().linearVelocity(hero());
    EXPECT_NEAR(v.x, -120, kSpeedTolerance);
    EXPECT_NEAR(v.y, -160, kSpeedTolerance);
    h.advanceMs(110);
    EXPECT_FALSE(hero().pushBack);
    EXPECT_NEAR(speed(hero()), 0, 1e-9);
}

TEST_F(CombatTest, NoPushFromADeadSourceOrOneStandingOnTheHero) {
    auto broken = spawn(kindOf(game::UnitType::guard), hero().x + 30, hero().y);
    broken->isDead = true;  // marked dead by the very hit that asks for the push
    // Exactly on the hero's position the offset has length zero and so gives no direction to push
    // in.
    auto onHim = platform::newRect(*w().layers.worldLayer.lock(), hero().x, hero().y, 4, 4);
    const platform::DisplayObject* sources[] = {broken.get(), onHim.get(), nullptr};
    for (const platform::DisplayObject* source : sources) {
        game::pushBackHero(w(), source, 200);
        EXPECT_FALSE(hero().pushBack);
        EXPECT_NEAR(speed(hero()), 0, 1e-9);
    }
}

TEST_F(CombatTest, AnEnemyIsPushedByItsOffsetFromTheHeroOverItsDensity) {
    struct Row {
        std::optional<double> density;
        double distance, expectedSpeed;
    };
    // Speed is offset x 1.75 / density: 40 x 1.75 / 2 = 35 and 16 x 1.75 / 0.8 = 35. A missing or
    // zero density counts as 1, so 20 x 1.75 = 35 in both rows. Unlike the hero's push, this one
    // grows with the distance.
    const Row rows[] = {
        {2, 40, 35}, {2, 20, 17.5}, {std::nullopt, 20, 35}, {0.8, 16, 35}, {0, 20, 35},
    };
    double y = 40;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.density.value_or(-1) << " at " << r.distance);
        auto e =
            spawn(kindOf(game::UnitType::guard, {.density = r.density}), hero().x + r.distance, y);
        const double heroY = hero().y;
        // The hero is moved level with the enemy only for the call, which reads his position at
        // once, so the expected velocity has no vertical part. He is put back before any frame
        // runs.
        hero().y = y;  // straight to the right of him
        game::pushBackEnemy(w(), e.get());
        hero().y = heroY;
        platform::Point v = platform::physics().linearVelocity(*e);
        EXPECT_NEAR(v.x, r.expectedSpeed, kSpeedTolerance);
        EXPECT_NEAR(v.y, 0, kSpeedTolerance);
        h.advanceMs(110);
        EXPECT_NEAR(speed(*e), 0, 1e-9);
        // Enemies of earlier rows stay in the world, so each new one gets a height of its own.
        y += 60;
    }
}

TEST_F(CombatTest, FrozenOrDeadEnemiesAreNeverPushedAndOneFrozenMidPushIsLeftAlone) {
    auto frozen = spawn(kindOf(game::UnitType::guard), hero().x + 40, hero().y);
    // Only the flag is set, without game::freezeEnemy, so the body stays dynamic and a wrong push
    // would show in its velocity. A real freeze makes the body static.
    frozen->isFrozen = true;
    auto dead = spawn(kindOf(game::UnitType::guard), hero().x + 80, hero().y);
    dead->isDead = true;
    game::pushBackEnemy(w(), frozen.get());
    game::knockBackFromRobot(w(), frozen.get());
    game::pushBackEnemy(w(), dead.get());
    game::knockBackFromRobot(w(), dead.get());
    game::pushBackEnemy(w(), nullptr);
    EXPECT_NEAR(speed(*frozen), 0, 1e-9);
    EXPECT_NEAR(speed(*dead), 0, 1e-9);

    auto e = spawn(kindOf(game::UnitType::guard), hero().x + 40, hero().y + 100);
    game::pushBackEnemy(w(), e.get());
    e->isFrozen = true;  // the freeze holds it; the push's end is not the one to stop it
    h.advanceMs(110);
    // The push's end skips a frozen enemy, so with only the flag set the body is still moving
    // after the 100 ms.
    EXPECT_GT(speed(*e), 0);
}

TEST_F(CombatTest, TheRobotKnocksAnEnemyBackByAFifthOfTheirOffset) {
    // The offset (50, -100) times 0.2 gives (10, -20). It points from the robot to the enemy, and
    // the hero's position plays no part.
    auto e = spawn(kindOf(game::UnitType::guard), robot().x + 50, robot().y - 100);
    const double dx = e->x - robot().x, dy = e->y - robot().y;
    game::knockBackFromRobot(w(), e.get());
    platform::Point v = platform::physics().linearVelocity(*e);
    EXPECT_NEAR(v.x, dx * 0.2, kSpeedTolerance);
    EXPECT_NEAR(v.y, dy * 0.2, kSpeedTolerance);
    h.advanceMs(110);
    EXPECT_NEAR(speed(*e), 0, 1e-9);

    // The enemy has just come to rest, so any speed after this call could only come from a new
    // knock-back, which is refused while the stage is being left.
    app().leavingStage = true;
    game::knockBackFromRobot(w(), e.get());
    EXPECT_NEAR(speed(*e), 0, 1e-9);
}

TEST_F(CombatTest, TheImpactFlashGrowsFivefoldIn100MsUnlessAHitStopHoldsIt) {
    game::createExplosion(w(), 200, 150);
    auto* flash = dynamic_cast<platform::Circle*>(find(*w().layers.main2Group.lock(), "explosion"));
    ASSERT_NE(flash, nullptr);
    EXPECT_DOUBLE_EQ(flash->x, 200);
    EXPECT_DOUBLE_EQ(flash->radius, 2);
    EXPECT_DOUBLE_EQ(flash->alpha, 0.5);
    EXPECT_EQ(flash->fill, (platform::Color{1, 0.5f, 0, 1}));
    h.advanceMs(50);
    EXPECT_GT(flash->xScale, 1);
    EXPECT_LT(flash->xScale, 5);
    // The flash is held only by a raw pointer, which dangles once the effect is removed, so its
    // end is watched through a weak reference.
    auto ref = flash->weak_from_this();
    // About 50 ms of growth remain when the stop begins. After 150 ms the 200 ms stop still holds
    // the flash, though its own 100 ms are long over; another 150 ms covers the rest of the stop
    // and the remaining growth.
    game::applyLagEffect(w(), 200);
    h.advanceMs(150);
    EXPECT_TRUE(platform::alive(ref));
    h.advanceMs(150);
    EXPECT_FALSE(platform::alive(ref));
}

TEST_F(CombatTest, TheIdlePoseFollowsTheFacingButNotDuringADash) {
    // There is no left or diagonal idle sequence: everything but plain up and down uses
    // idle_right, and xScale mirrors it for the left side.
    const std::pair<const char*, const char*> rows[] = {
        {"down", "idle_down"},  {"up", "idle_up"},        {"right", "idle_right"},
        {"left", "idle_right"}, {"upleft", "idle_right"}, {"downright", "idle_right"},
    };
    for (const auto& [direction, sequence] : rows) {
        hero().direction = *game::directionNamed(direction);
        // Set against the facing in some rows on purpose, to show that the idle pose leaves the
        // mirroring untouched.
        hero().xScale = -1;
        game::playHeroIdle(w());
        EXPECT_EQ(hero().sequence(), sequence) << direction;
        EXPECT_TRUE(hero().isPlaying());
        EXPECT_DOUBLE_EQ(hero().xScale, -1);  // the mirroring is the facing's business
    }
    hero().setSequence("dash_up");
    // The flag alone decides: while it is set the call returns with the dash sequence still in
    // place.
    hero().isDashing = true;
    game::playHeroIdle(w());
    EXPECT_EQ(hero().sequence(), "dash_up");
}

}  // namespace
