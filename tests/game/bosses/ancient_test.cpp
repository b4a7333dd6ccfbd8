// The ancient: its beam wave, its rock hands, its spin dash and its flame or rocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/time/frame_listeners.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;

const std::string kBeam = "Characters/EnemyEffects/beamDown.png";
const std::string kRock = "Characters/EnemyEffects/rockHand.png";
const std::string kShadow = "Characters/EnemyEffects/boneShadow.png";

class AncientTest : public BossMoveTest {};

// Five beams 40 apart, from the boss's own x to 160 ahead, 17 below it; facing up, ahead is -x.
// The wave says when it has run its course; the reset comes at 1100 ms.
TEST_F(AncientTest, TheBeamWaveStandsFortyApartAheadOfTheBoss) {
    for (const game::Facing facing : {game::Facing::right, game::Facing::up}) {
        SCOPED_TRACE(game::facingName(facing));
        auto b = boss("ancient", -150);
        b->facing = facing;
        const double s = facing == game::Facing::right ? 1 : -1;
        start();
        game::runBossMove(w(), *b, MoveId::bossAncientBeamDownWave);
        to(330);
        std::vector<double> ahead;
        for (const auto& beam : all(kBeam)) {
            ahead.push_back((beam->x - b->x) * s);
            EXPECT_DOUBLE_EQ(beam->y, b->y + 17);
            EXPECT_DOUBLE_EQ(beam->xScale, 1.4);
        }
        std::sort(ahead.begin(), ahead.end());
        EXPECT_EQ(ahead, (std::vector<double>{0, 40, 80, 120, 160}));
        to(1120);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.advanceMs(1000);
    }
    EXPECT_EQ(h.log().count("Beam sequence stopped: count=5"), 2);
}

// Rock hands fall at 200 ms within 100 of the hero and land on their shadows; a landed rock and
// its shadow go 250 ms later, and so does its watcher.
TEST_F(AncientTest, RockHandsLandOnTheirShadowsAndGoWithTheirWatchers) {
    auto b = boss("ancient", -150);
    const std::size_t before = platform::frameListeners().size();
    start();
    game::runBossMove(w(), *b, MoveId::bossAncientRockHands);
    to(220);
    auto rocks = all(kRock);
    auto shadows = all(kShadow);
    ASSERT_EQ(rocks.size(), 5U);
    ASSERT_EQ(shadows.size(), 5U);
    EXPECT_EQ(platform::frameListeners().size(), before + 5);
    for (const auto& s : shadows) {
        EXPECT_LT(std::hypot(s->x - hero().x, s->y - hero().y), 100);
    }
    to(1500);  // 400 units at most at 600 a second: all down
    EXPECT_EQ(platform::frameListeners().size(), before);
    to(2000);
    for (const auto& r : rocks) EXPECT_TRUE(r->isRemoved());
    for (const auto& s : shadows) EXPECT_TRUE(s->isRemoved());
}

// The slam's rocks fall where the hero stands, 100 ms after their shadow; a boss dying in those
// 100 ms drops no rock, and the shadow still goes at its own end.
TEST_F(AncientTest, ARockShadowGoesAtItsEndEvenWhenItsBossDiedBeforeTheRock) {
    auto b = boss("ancient", 0, -100);  // above the hero: the slam
    start();
    game::runBossMove(w(), *b, MoveId::bossAncientFlameOrRocks, {.count = 2});
    EXPECT_EQ(b->sequence(), "slam");
    to(420);
    auto shadow = one(kShadow);
    ASSERT_NE(shadow, nullptr);
    EXPECT_DOUBLE_EQ(shadow->x, hero().x);
    b->isDead = true;
    to(520);
    EXPECT_EQ(one(kRock), nullptr);
    EXPECT_EQ(h.log().count("Boss missing or dead for rock spawn #1"), 1);
    to(2400);
    EXPECT_FALSE(shadow->isRemoved());
    to(2560);
    EXPECT_TRUE(shadow->isRemoved());
}

// The dash: invincible from 300 ms, at 500 towards the hero, stopping once 120 from where it
// began; from 900 ms hittable again, and upright again at 1200.
TEST_F(AncientTest, TheSpinDashStopsAfter120UnitsAndIsInvincibleOnlyMeanwhile) {
    auto b = boss("ancient", -300);
    b->facing = game::Facing::right;
    const double x0 = b->x;
    start();
    game::runBossMove(w(), *b, MoveId::bossAncientSpinDash);
    EXPECT_EQ(b->sequence(), "spin");
    to(280);
    EXPECT_FALSE(b->isInvinsible);
    EXPECT_NEAR(b->rotation, 10, 1e-9);
    to(320);
    EXPECT_TRUE(b->isInvinsible);
    to(800);
    EXPECT_NEAR(b->x - x0, 120, 10);
    const platform::Point v = platform::physics().linearVelocity(*b);
    EXPECT_DOUBLE_EQ(v.x, 0);
    to(920);
    EXPECT_FALSE(b->isInvinsible);
    to(1220);
    EXPECT_DOUBLE_EQ(b->rotation, 0);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
}

}  // namespace
