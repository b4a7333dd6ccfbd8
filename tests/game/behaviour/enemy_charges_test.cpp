// Charges: the dashes and what their rushing body does, the burrow, the lunges, the
// self-destructions, and rushes with nowhere to go.
#include "game/behaviour/enemy_charges.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fight_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"

namespace {

using behaviour_test::FightTest;
using platform::physics;

class ChargeTest : public FightTest {
  protected:
    static double speedOf(const platform::DisplayObject& o) {
        const platform::Point v = physics().linearVelocity(o);
        return std::hypot(v.x, v.y);
    }
    static bool sensor(const platform::DisplayObject& o, int element) {
        return physics().element(o, element)->effectiveSensor;
    }
};

// The whole-body switch is on during the rush and, once off, gives each element its own flag
// back: the feet are solid again and the hurt sensor stays a sensor.
TEST_F(ChargeTest, ADashRushesAsASensorHurtsOnceAndHandsEveryElementItsOwnFlagBack) {
    const struct {
        const char* type;
        double stopAt, resetAt;  // from the call, with a wind-up of 400
    } rows[] = {{"trashRed", 250, 600}, {"wasp", 200, 500}, {"eyeBall", 300, 700}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        hero().health = 1000;
        auto e = fighter(r.type, 200);
        e->speedBox = 400;
        e->attackKind = 3;
        ASSERT_FALSE(sensor(*e, game::kFeet));
        ASSERT_TRUE(sensor(*e, game::kHurt));
        const double t0 = platform::timers().now();
        auto to = [&](double ms) { h.advanceMs(t0 + ms - platform::timers().now()); };
        game::enemyChargeAttack(w(), *e, "attack_left");
        EXPECT_NEAR(speedOf(*e), 350, 1e-3);
        EXPECT_TRUE(sensor(*e, game::kFeet));
        EXPECT_TRUE(e->isInvinsible);

        touchHero(*e, game::kFeet);  // its feet do not hurt
        EXPECT_EQ(hero().health, 1000);
        touchHero(*e, game::kHurt);
        const double once = hero().health;
        EXPECT_LT(once, 1000);
        EXPECT_TRUE(hero().pushBack);
        touchHero(*e, game::kHurt);
        EXPECT_EQ(hero().health, once);

        to(r.stopAt - 25);
        EXPECT_TRUE(e->isInvinsible);
        to(r.stopAt + 25);
        EXPECT_FALSE(e->isInvinsible);
        EXPECT_FALSE(sensor(*e, game::kFeet));
        EXPECT_TRUE(sensor(*e, game::kHurt));
        EXPECT_NEAR(speedOf(*e), 0, 1e-6);
        to(r.resetAt - 25);
        EXPECT_EQ(e->attackKind, 3);
        to(r.resetAt + 25);
        EXPECT_EQ(e->attackKind, 0);
        EXPECT_EQ(e->stateAnim, game::AnimState::walk);
        e->removeSelf();
        h.advanceMs(300);
    }
}

// A hero standing exactly where the rush aims gives it no direction: it stands still and keeps
// its timing.
TEST_F(ChargeTest, ARushAimedAtItsOwnSpotStandsStillAndKeepsItsTiming) {
    auto e = fighter(game::UnitType::trashDark, 0, 0);
    e->x = hero().x;
    e->y = hero().y;
    e->speedBox = 400;
    e->attackKind = 3;
    game::enemyChargeAttack(w(), *e, "attack_up");
    EXPECT_DOUBLE_EQ(speedOf(*e), 0);
    EXPECT_TRUE(std::isfinite(e->x) && std::isfinite(e->y));
    h.advanceMs(620);
    EXPECT_EQ(e->attackKind, 0);
    EXPECT_FALSE(e->isInvinsible);

    auto guard = fighter(game::UnitType::guard, 0, 0);
    guard->x = hero().x;
    guard->y = hero().y;
    game::enemyChargeAttack(w(), *guard, "attack_up");
    h.advanceMs(240);
    auto circle = one("lungeStrike");
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->x, guard->x);  // no direction: the circle on the guard
    EXPECT_TRUE(std::isfinite(circle->y));
}

TEST_F(ChargeTest, ALungeStopsTheHeroAndTheRobotAndStrikesAheadOfWhereItEnded) {
    auto e = fighter(game::UnitType::guard, 200);
    game::enemyChargeAttack(w(), *e, "attack_left");
    EXPECT_NEAR(speedOf(*e), 250, 1e-3);
    EXPECT_TRUE(e->isInvinsible);
    EXPECT_FALSE(sensor(*e, game::kFeet));  // the body stays solid
    physics().setLinearVelocity(hero(), 40, 0);
    physics().setLinearVelocity(robot(), 0, 40);
    h.advanceMs(235);
    EXPECT_FALSE(e->isInvinsible);
    EXPECT_DOUBLE_EQ(speedOf(hero()), 0);
    EXPECT_DOUBLE_EQ(speedOf(robot()), 0);
    auto circle = one("lungeStrike");
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->x, e->x - 30, 1.0);
    EXPECT_NEAR(circle->y, e->y, 1.0);
    h.advanceMs(300);
    EXPECT_EQ(one("lungeStrike"), nullptr);
    h.advanceMs(100);
    EXPECT_EQ(e->stateAnim, game::AnimState::walk);
}

TEST_F(ChargeTest, TheTickRushesUnderGroundWhereItCannotBeHurtAndResurfaces) {
    auto e = fighter(game::UnitType::tick, 200);
    game::enemyChargeAttack(w(), *e, "attack_left");
    h.advanceMs(480);
    EXPECT_DOUBLE_EQ(speedOf(*e), 0);
    h.advanceMs(40);
    EXPECT_NEAR(speedOf(*e), 300, 1e-3);
    EXPECT_TRUE(e->isInvinsible);
    h.advanceMs(300);
    EXPECT_FALSE(e->isInvinsible);
    EXPECT_DOUBLE_EQ(speedOf(*e), 0);
    EXPECT_EQ(played("spit"), 1);
}

// The bot bomb's blow leaves out the hero's defence; it dies in its blow.
TEST_F(ChargeTest, ABotBombHandsItsBlowPastTheHerosDefenceAndDiesInIt) {
    hero().def = 50;
    hero().health = 1000;
    auto e = fighter(game::UnitType::botBomb, 100);
    e->str = 10;
    e->power = 10;
    e->luck = 2;
    game::enemyChargeAttack(w(), *e, "attack_left");
    e->isHittable = false;  // just struck by the hero: its own blast still finishes it
    touchHero(*e, game::kFeet);
    EXPECT_GE(e->dps, 10);  // 10 + 10 + 1..2 - 11
    EXPECT_LE(e->dps, 11);
    EXPECT_LT(hero().health, 1000);
    EXPECT_TRUE(e->isDead);
}

// A tank that misses blows up 350 ms into its rush; the blast hurts by its strength and power
// whether or not the hero was just hit.
TEST_F(ChargeTest, ABallTankThatMissesBlowsUpAndItsBlastHurtsByStrengthAndPower) {
    auto e = fighter(game::UnitType::ballTank, 150);
    game::enemyChargeAttack(w(), *e, "attack_left");
    h.advanceMs(420);
    EXPECT_NEAR(speedOf(*e), 350, 1e-3);
    h.advanceMs(360);
    EXPECT_TRUE(e->isDead);
    auto blast = one("tankBlast");
    ASSERT_NE(blast, nullptr);
    h.step();
    hero().health = 1000;
    hero().isHittable = false;
    touchHero(*blast);
    EXPECT_GE(h.log().count("did u explode to me"), 1);
    EXPECT_LT(hero().health, 1000);
    h.advanceMs(650);
    EXPECT_EQ(one("tankBlast"), nullptr);
}

TEST_F(ChargeTest, ASpiderDischarges75UnitsNearerAndDies) {
    auto e = fighter(game::UnitType::spider, 100);
    const double startX = e->x;
    game::enemyChargeAttack(w(), *e, "attack_left");
    h.advanceMs(310);
    EXPECT_TRUE(e->isDead);
    auto area = one("spiderDischarge");
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(startX - area->x, 75, 8);  // 250 units a second for 300 ms, frame by frame
    h.advanceMs(520);
    EXPECT_EQ(one("spiderDischarge"), nullptr);
}

}  // namespace
