// The dark hunter: one summoned tank at a time, its arrows, and its beam or arrow bomb.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/combat/enemy_death.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossTest;
using game::MoveId;

const std::string kArrow = "Characters/EnemyEffects/darkArrow.png";
const std::string kArrowBomb = "Characters/EnemyEffects/darkArrowBomb.png";
const std::string kBeam = "Characters/EnemyEffects/hunterBeamBig.png";

class DarkHunterTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        hero().health = 100000;
    }
    std::shared_ptr<game::EnemyUnit> hunter(double dx = -150, double dy = 0) {
        auto b = boss("darkHunter", dx, dy);
        plainBlows(*b);
        return b;
    }
    std::shared_ptr<game::EnemyUnit> tank() {
        auto t = one("ballTank");
        return t ? std::static_pointer_cast<game::EnemyUnit>(t) : nullptr;
    }
};

// The tank comes 500 ms on, 50 to the right of the boss and 10 up; its death lets the boss
// summon again; a tank outliving its summoner dies quietly.
TEST_F(DarkHunterTest, OneTankAtATimeAndItsDeathFreesOnlyItsOwnSummoner) {
    auto b = hunter();
    start();
    game::runBossMove(w(), *b, MoveId::bossDarkHunterSummonTank);
    to(480);
    EXPECT_EQ(tank(), nullptr);
    to(520);
    auto t = tank();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->x, b->x + 50, 2);  // the tank's body may have moved a little since
    EXPECT_NEAR(t->y, b->y - 10, 2);
    EXPECT_TRUE(t->aggressive);
    EXPECT_TRUE(t->oneAtaTime);
    EXPECT_TRUE(b->bossState.oneMini);
    to(1420);
    EXPECT_EQ(b->sequence(), "idle");

    game::enemyDies(w(), *t);
    EXPECT_FALSE(b->bossState.oneMini);

    // A summoner gone from the screen: a later tank's death still ends quietly.
    game::runBossMove(w(), *b, MoveId::bossDarkHunterSummonTank);
    h.advanceMs(520);
    auto second = tank();
    ASSERT_NE(second, nullptr);
    b->removeSelf();
    b.reset();
    h.step();
    game::enemyDies(w(), *second);
    h.advanceMs(1000);
}

// Arrows leave at 700, 1100 and 1500 ms at 300 towards the hero, may be struck back from 150 ms
// on, push him at 40 and fly on; one struck back costs the boss exactly its power.
TEST_F(DarkHunterTest, ArrowsLeaveOnTheirBeatAndOneStruckBackCostsThePower) {
    auto b = hunter();
    start();
    game::runBossMove(w(), *b, MoveId::bossDarkHunterArrowVolley);
    EXPECT_EQ(b->facing, game::Facing::right);
    for (double at : {700.0, 1100.0, 1500.0}) {
        to(at - 20);
        const auto before = all(kArrow).size();
        to(at + 20);
        EXPECT_EQ(all(kArrow).size(), before + 1) << at;
    }
    auto arrow = std::static_pointer_cast<game::EnemyProjectile>(all(kArrow).front());
    EXPECT_DOUBLE_EQ(arrow->speedBox, 300);
    EXPECT_TRUE(arrow->smackable);
    const double full = hero().health;
    touchHero(*arrow);
    EXPECT_LT(hero().health, full);
    EXPECT_FALSE(arrow->isRemoved());
    const platform::Point push = platform::physics().linearVelocity(hero());
    EXPECT_NEAR(std::hypot(push.x, push.y), 40, 1e-3);

    arrow->smacked = true;
    const double health = b->health;
    touch(*arrow, *b, game::kHurt);
    EXPECT_DOUBLE_EQ(health - b->health, b->power);
    EXPECT_TRUE(arrow->isRemoved());
    to(1520);
    EXPECT_EQ(b->sequence(), "idle");
}

// The probe sees a hero who was just hit (he still draws the beam), not a dodging one (he gets
// an arrow bomb). The beam's box throws him from 700 to 1200 ms.
TEST_F(DarkHunterTest, TheProbeDrawsTheBeamForAnyHeroButADodgingOne) {
    auto b = hunter(-60);
    hero().isHittable = false;
    start();
    game::runBossMove(w(), *b, MoveId::bossDarkHunterBeamOrArrowBomb);
    touchHero(*one("bossProbe"));
    to(420);
    ASSERT_NE(one(kBeam), nullptr);
    EXPECT_DOUBLE_EQ(one(kBeam)->anchorX, 0);
    EXPECT_EQ(one(kArrowBomb), nullptr);
    to(680);
    EXPECT_EQ(one("bossHitBox"), nullptr);
    to(720);
    auto box = one("bossHitBox");
    ASSERT_NE(box, nullptr);
    hero().isHittable = true;
    touchHero(*box);
    EXPECT_TRUE(hero().pushWayback);
    to(1210);
    EXPECT_TRUE(box->isRemoved());

    h.advanceMs(2000);
    hero().isDashing = true;
    start();
    game::runBossMove(w(), *b, MoveId::bossDarkHunterBeamOrArrowBomb);
    touchHero(*one("bossProbe"));
    to(420);
    EXPECT_NE(one(kArrowBomb), nullptr);
}

// An arrow bomb hurts nobody on its way; it bursts where the hero stood, and the burst throws
// him for 400 ms. One landing after its archer has died leaves nothing behind.
TEST_F(DarkHunterTest, ArrowBombsBurstWhereTheHeroStoodAndNeverLingerAfterTheArcher) {
    auto b = hunter(-150);
    const double hx = hero().x, hy = hero().y;
    start();
    game::runBossMove(w(), *b, MoveId::bossDarkHunterArrowBombs);
    to(820);
    auto bomb = one(kArrowBomb);
    ASSERT_NE(bomb, nullptr);
    const double full = hero().health;
    touchHero(*bomb);
    EXPECT_DOUBLE_EQ(hero().health, full);
    to(800 + 150.0 / 300 * 1000 + 60);
    EXPECT_TRUE(bomb->isRemoved());
    auto burst = one("bossHitBox");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->x, hx, 1);
    EXPECT_NEAR(burst->y, hy - 10, 1);

    b->isDead = true;
    h.advanceMs(1500);
    EXPECT_TRUE(all(kArrowBomb).empty());
}

}  // namespace
