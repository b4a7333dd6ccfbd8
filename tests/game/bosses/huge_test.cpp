// The huge: its thrown toad, its burrowing rock throw and its punch or burst line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "boss_fixture.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;
using platform::physics;

const std::string kRock = "Characters/EnemyEffects/rockThrow.png";

class HugeTest : public BossMoveTest {
  protected:
    std::shared_ptr<game::EnemyUnit> toad() {
        auto t = one("toad");
        return t ? std::static_pointer_cast<game::EnemyUnit>(t) : nullptr;
    }
};

// The toad flies at 500 through the hero, hurting him even just after another blow; at 350 ms
// it lands as an ordinary enemy: solid feet, a hurt sensor, no fast body, patrolling.
TEST_F(HugeTest, TheThrownToadHurtsInFlightAndLandsAsAnOrdinaryEnemy) {
    auto b = boss("huge", -120);
    start();
    game::runBossMove(w(), *b, MoveId::bossHugeThrowToad);
    auto t = toad();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(b->facing, game::Facing::right);
    EXPECT_NEAR(std::hypot(t->x - b->x, t->y - b->y), 33, 1e-9);
    const platform::Point v = physics().linearVelocity(*t);
    EXPECT_NEAR(std::hypot(v.x, v.y), 500, 1e-3);
    EXPECT_TRUE(physics().isBullet(*t));

    hero().isHittable = false;  // just hit
    const double full = hero().health;
    ASSERT_TRUE(physics().simulateCollision(platform::CollisionPhase::Began, *t, game::kFeet,
                                            hero(), game::kHurt));
    h.step();
    EXPECT_LT(hero().health, full);
    EXPECT_FALSE(t->isRemoved());

    to(370);
    EXPECT_NE(t->state, game::EnemyState::notpatrol);  // it patrols, or chases him
    EXPECT_FALSE(physics().isBullet(*t));
    auto feet = physics().element(*t, game::kFeet);
    auto hurt = physics().element(*t, game::kHurt);
    ASSERT_TRUE(feet && hurt);
    EXPECT_FALSE(feet->effectiveSensor);
    EXPECT_TRUE(hurt->effectiveSensor);
    // Where a toad placed on the ground has them.
    auto placed = game::spawnNamed(w(), "createEnemyMiniToad", 0, 0);
    auto placedFeet = physics().element(*placed, game::kFeet);
    EXPECT_DOUBLE_EQ(feet->x, placedFeet->x);
    EXPECT_DOUBLE_EQ(feet->y, placedFeet->y);
    const platform::Point still = physics().linearVelocity(*t);
    EXPECT_DOUBLE_EQ(still.x, 0);
    EXPECT_DOUBLE_EQ(still.y, 0);
}

// The burrow ends 170 to the right of a hero left of x 400, else 170 to his left; the rock comes
// 500 ms after the throw at 400 ms.
TEST_F(HugeTest, TheBurrowEndsBesideTheHeroByWhereHeStands) {
    const struct {
        double hx, dx;
        game::Facing facing;
        const char* burrow;
    } rows[] = {{399, 170, game::Facing::right, "right2"},
                {400, -170, game::Facing::left, "left2"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hx);
        hero().x = r.hx;
        auto b = boss("huge", 0, -150);
        start();
        game::runBossMove(w(), *b, MoveId::bossHugeRockThrow, {.count = 1});
        EXPECT_TRUE(b->isInvinsible);
        EXPECT_EQ(b->facing, r.facing);
        EXPECT_EQ(b->sequence(), r.burrow);
        to(420);
        EXPECT_DOUBLE_EQ(b->x, r.hx + r.dx);
        EXPECT_DOUBLE_EQ(b->y, hero().y);
        EXPECT_FALSE(b->isInvinsible);
        to(880);
        EXPECT_EQ(one(kRock), nullptr);
        to(920);
        EXPECT_NE(one(kRock), nullptr);
        b->removeSelf();
        h.advanceMs(3000);
    }
}

// A rock goes 2000 ms after it left even when its boss has died in the meantime: nothing flies
// on for ever.
TEST_F(HugeTest, ARockGoesAtItsEndEvenWhenItsBossHasDied) {
    auto b = boss("huge", 0, -150);
    hero().isDashing = true;  // the rock flies through him
    start();
    game::runBossMove(w(), *b, MoveId::bossHugeRockThrow, {.count = 1});
    to(920);
    auto rock = one(kRock);
    ASSERT_NE(rock, nullptr);
    b->isDead = true;
    to(2880);
    EXPECT_FALSE(rock->isRemoved());
    to(2920);
    EXPECT_TRUE(rock->isRemoved());
}

// A hero in the probe, dodging or not, draws the punch (which spares a dodging hero); one out of
// it draws six bursts 45 apart along the line to where he stood at 600 ms.
TEST_F(HugeTest, PunchForAHeroInReachBurstsOtherwise) {
    auto b = boss("huge", -60);
    plainBlows(*b);
    hero().isDashing = true;
    start();
    game::runBossMove(w(), *b, MoveId::bossHugePunchOrBurstLine);
    EXPECT_EQ(b->facing, game::Facing::right);
    touchHero(*one("bossProbe"));
    to(420);
    auto punch = one("bossHitBox");
    ASSERT_NE(punch, nullptr);
    double full = hero().health;
    touchHero(*punch);
    EXPECT_DOUBLE_EQ(hero().health, full);
    hero().isDashing = false;
    touchHero(*punch);
    EXPECT_LT(hero().health, full);
    EXPECT_TRUE(hero().pushWayback);

    h.advanceMs(1500);
    b->x = hero().x - 200;
    start();
    game::runBossMove(w(), *b, MoveId::bossHugePunchOrBurstLine);
    std::vector<std::shared_ptr<platform::DisplayObject>> bursts;
    for (double t = 650; t < 1200; t += 100) {
        to(t);
        for (const auto& burst : all("Characters/EnemyEffects/bigBurstOne.png")) {
            if (std::find(bursts.begin(), bursts.end(), burst) == bursts.end()) {
                bursts.push_back(burst);
            }
        }
    }
    ASSERT_EQ(bursts.size(), 6U);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        EXPECT_NEAR(bursts[i]->x - b->x, 45.0 * (i + 1), 0.5);
    }
}

}  // namespace
