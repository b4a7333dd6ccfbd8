// The warlock: its bone chase and its rings of bone bullets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/time/frame_listeners.hpp"

namespace {

using boss_test::BossTest;
using game::MoveId;

const std::string kShadow = "Characters/EnemyEffects/boneShadow.png";
const std::string kBones = "Characters/EnemyEffects/bones.png";
const std::string kBullet = "Characters/EnemyEffects/boneBullet.png";

class WarlockTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        hero().health = 100000;
        platform::rng().script([](int lo, int) { return lo; });  // a chase step every 1800 ms
    }
};

// The chase darkens the warlock for good; from 600 ms on, every 1800 ms, a shadow where the hero
// stands and 700 ms later the bones out of it, even where he has left. At the boss's death its
// watcher ends the chase, once.
TEST_F(WarlockTest, TheBoneChaseRaisesBonesWhereTheHeroStoodUntilTheBossDies) {
    auto b = boss("warlock", 150);
    start();
    game::runBossMove(w(), *b, MoveId::bossBoneChase);
    EXPECT_TRUE(b->bossState.boneChaseUsed);
    EXPECT_FLOAT_EQ(b->fill.r, 0.2F);
    to(620);
    auto shadow = one(kShadow);
    ASSERT_NE(shadow, nullptr);
    const double sx = shadow->x;
    EXPECT_DOUBLE_EQ(sx, hero().x);
    hero().x += 100;  // he walks away
    to(1200);
    EXPECT_EQ(one(kBones), nullptr);
    to(1320);
    auto bones = one(kBones);
    ASSERT_NE(bones, nullptr);
    EXPECT_DOUBLE_EQ(bones->x, sx);
    EXPECT_TRUE(shadow->isRemoved());
    to(2420);
    EXPECT_NE(one(kShadow), nullptr);  // the next warning, 1800 ms after the first

    const std::size_t watching = platform::frameListeners().size();
    b->isDead = true;
    h.step(2);
    EXPECT_EQ(h.log().count("BossBoneChase canceled due to boss death"), 1);
    EXPECT_LT(platform::frameListeners().size(), watching);
    h.advanceMs(6000);
    EXPECT_EQ(h.log().count("BossBoneChase canceled due to boss death"), 1);
    EXPECT_EQ(h.log().count("Chase stopped"), 0);
    EXPECT_EQ(one(kShadow), nullptr);
}

// One cast: six bullets at 300 ms fanned out from the right, six at 600 ms at 30, 90 ... 330
// degrees, at the given speed from 35 above the boss; each may be struck back at once and goes at
// 1500 ms; one struck back onto the warlock costs it its own power.
TEST_F(WarlockTest, BoneBulletsComeInTwoRingsAndOneStruckBackCostsThePower) {
    auto b = boss("warlock", 150);
    plainBlows(*b);
    start();
    game::runBossMove(w(), *b, MoveId::bossWarlockBoneBullets, {.count = 1, .interval = 250});
    to(320);
    EXPECT_EQ(all(kBullet).size(), 6U);
    to(620);
    auto bullets = all(kBullet);
    ASSERT_EQ(bullets.size(), 12U);
    for (std::size_t i = 6; i < 12; ++i) {
        const platform::Point v = platform::physics().linearVelocity(*bullets[i]);
        EXPECT_NEAR(std::hypot(v.x, v.y), 250, 1e-3);
        const double deg = std::atan2(v.y, v.x) * 180 / std::numbers::pi;
        EXPECT_NEAR(std::remainder(deg - (30 + 60.0 * (i - 6)), 360), 0, 1e-3);
    }
    auto shot = std::static_pointer_cast<game::EnemyProjectile>(bullets.back());
    EXPECT_TRUE(shot->smackable);
    EXPECT_NEAR(shot->y, b->y - 35, 10);  // a frame into its flight
    shot->smacked = true;
    const double health = b->health;
    touch(*shot, *b, game::kHurt);
    EXPECT_DOUBLE_EQ(health - b->health, b->power);
    EXPECT_TRUE(shot->isRemoved());
    to(2200);
    EXPECT_TRUE(all(kBullet).empty());
    EXPECT_EQ(h.log().count("Cast sequence stopped: count=1"), 1);
}

}  // namespace
