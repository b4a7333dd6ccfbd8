// The wizard: its magic rings, its jump with dust and its dust or balls.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;

const std::string kBall = "Characters/EnemyEffects/magicBall.png";

class WizardTest : public BossMoveTest {
  protected:
    std::shared_ptr<game::EnemyProjectile> newest() {
        return std::static_pointer_cast<game::EnemyProjectile>(one(kBall));
    }
};

// Two casts 1600 ms apart, each with its rings at 300 and 600 ms: twelve balls a cast from 55
// above the wizard, deflectable from 200 ms on; one struck back hurts the wizard by its power.
TEST_F(WizardTest, MagicRingsComeInCastsAndAStruckBackBallHurtsTheWizard) {
    auto b = boss("wizard", 150);
    plainBlows(*b);
    start();
    game::runBossMove(w(), *b, MoveId::bossWizardMagicRings, {.count = 2, .interval = 180});
    EXPECT_EQ(b->sequence(), "attack3_right");
    to(320);
    EXPECT_EQ(all(kBall).size(), 6U);
    auto ball = newest();
    EXPECT_NEAR(ball->y, b->y - 55, 10);  // a frame into its flight
    EXPECT_DOUBLE_EQ(ball->speedBox, 180);
    to(480);
    EXPECT_FALSE(ball->smackable);
    to(520);
    EXPECT_TRUE(ball->smackable);
    to(1580);
    EXPECT_EQ(h.log().count("Cast #2 starting"), 0);
    to(1620);
    EXPECT_EQ(h.log().count("Cast #2 starting"), 1);
    to(2220);
    EXPECT_EQ(all(kBall).size(), 24U);  // the first cast's balls go at 2300 and 2600
    ball = newest();
    h.advanceMs(250);
    ball->smacked = true;
    const double health = b->health;
    touch(*ball, *b, game::kHurt);
    EXPECT_DOUBLE_EQ(health - b->health, b->power);
    to(4000);
    EXPECT_EQ(h.log().count("Cast sequence stopped: count=2"), 1);
}

// A hero as far aside as above draws the three balls, upwards; one level with the wizard draws
// the rolling dust. Those balls, struck back, pass through the wizard.
TEST_F(WizardTest, DustForAHeroAsideBallsOtherwiseAndThoseBallsSpareTheWizard) {
    auto b = boss("wizard", 80, 80);  // the hero above it, as far as aside
    start();
    game::runBossMove(w(), *b, MoveId::bossWizardDustOrBalls);
    to(320);
    auto balls = all(kBall);
    ASSERT_EQ(balls.size(), 3U);
    for (const auto& ball : balls) EXPECT_LT(platform::physics().linearVelocity(*ball).y, 0);
    h.advanceMs(250);
    auto ball = std::static_pointer_cast<game::EnemyProjectile>(balls.front());
    ball->smacked = true;
    const double health = b->health;
    touch(*ball, *b, game::kHurt);
    EXPECT_DOUBLE_EQ(b->health, health);
    EXPECT_FALSE(ball->isRemoved());

    h.advanceMs(2000);
    b->y = hero().y;
    start();
    game::runBossMove(w(), *b, MoveId::bossWizardDustOrBalls);
    to(370);
    auto dust = one("wizardDust");
    ASSERT_NE(dust, nullptr);
    EXPECT_NEAR(dust->x, b->x - 30, 20);  // a frame into its roll
    to(1300);
    EXPECT_NEAR(dust->x, b->x - 280, 1e-6);
    to(1480);
    EXPECT_TRUE(dust->isRemoved());
}

// The jump lands on where the hero stood after 500 ms, harmless itself; the dust it throws up
// either side is what hurts.
TEST_F(WizardTest, TheJumpLandsOnTheHeroAndItsDustHurts) {
    auto b = boss("wizard", 120);
    plainBlows(*b);
    const double hx = hero().x, hy = hero().y;
    const double full = hero().health;
    start();
    game::runBossMove(w(), *b, MoveId::bossWizardJumpDust);
    EXPECT_TRUE(platform::physics().isSensor(*b));
    to(520);
    EXPECT_NEAR(b->x, hx, 3);  // solid again, it may be nudged off him
    EXPECT_NEAR(b->y, hy, 3);
    EXPECT_FALSE(platform::physics().isSensor(*b));
    auto clouds = all("wizardDust");
    ASSERT_EQ(clouds.size(), 2U);
    touchHero(*clouds.front());
    EXPECT_LT(hero().health, full);
}

}  // namespace
