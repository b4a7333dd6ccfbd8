// The tarnished: where its jumps come down, and its wave of blasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "boss_fixture.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;

const std::string kShadow = "Characters/EnemyEffects/boneShadow.png";
const std::string kBlast = "Characters/EnemyEffects/tarnishedBeam.png";

class TarnishedTest : public BossMoveTest {};

// Up for 500 ms, then over the landing point with its shadow there: beside the hero, on his left
// from x 950 and above him from y 600, else on his right and below him; a body that passes
// through everything until it lands, 500 to 600 ms later, 10 below the point.
TEST_F(TarnishedTest, TheJumpWithMissilesComesDownBesideTheHero) {
    w().screen.mapWidth = 1620;  // room for the hero beyond x 950 and y 600
    w().screen.mapHeight = 1080;
    const struct {
        double hx, hy, lx, ly;
    } rows[] = {
        {949, 599, 1079, 619},
        {950, 600, 820, 580},
        {300, 700, 430, 680},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hx);
        hero().x = r.hx;
        hero().y = r.hy;
        auto b = boss("tarnished", -100);
        start();
        game::runBossMove(w(), *b, MoveId::bossTarnishedJumpMissiles);
        EXPECT_TRUE(platform::physics().isSensor(*b));
        to(520);
        EXPECT_DOUBLE_EQ(b->x, r.lx);
        EXPECT_DOUBLE_EQ(b->y, r.ly - 200);
        auto shadow = one(kShadow);
        ASSERT_NE(shadow, nullptr);
        EXPECT_DOUBLE_EQ(shadow->x, r.lx);
        to(1120);
        EXPECT_DOUBLE_EQ(b->y, r.ly + 10);
        EXPECT_FALSE(platform::physics().isSensor(*b));
        EXPECT_TRUE(shadow->isRemoved());
        b->removeSelf();
        h.advanceMs(3000);
    }
}

// Six blasts 50 ms apart from 100 ms on, 33 1/3 units apart ahead of the boss (towards -x for a
// boss facing up); a boss dying after the third stops the wave there.
TEST_F(TarnishedTest, TheBeamWaveRunsAheadAndStopsWithItsBoss) {
    auto b = boss("tarnished", 0, 100);  // below the hero: it faces up
    ASSERT_EQ(b->facing, game::Facing::up);
    start();
    game::runBossMove(w(), *b, MoveId::bossTarnishedBeamWave);
    to(370);
    std::vector<double> xs;
    for (const auto& s : all(kBlast)) xs.push_back(b->x - s->x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 6U);
    for (std::size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], k * 200.0 / 6, 1e-9);
    EXPECT_EQ(h.log().count("Beam #6 spawning"), 1);

    h.advanceMs(2000);
    start();
    game::runBossMove(w(), *b, MoveId::bossTarnishedBeamWave);
    to(220);  // three blasts: 100, 150 and 200 ms
    b->isDead = true;
    to(400);
    EXPECT_EQ(h.log().count("Beam sequence stopped: count=3"), 1);
    EXPECT_EQ(h.log().count("Beam #4 spawning"), 1);  // the first wave's only
}

// Spit when the hero stands to its side, the missiles when he is as far above as aside.
TEST_F(TarnishedTest, TheSpitOnlyForAHeroToItsSide) {
    auto b = boss("tarnished", -80, -80);
    game::runBossMove(w(), *b, MoveId::bossTarnishedSpitOrMissile);
    EXPECT_EQ(b->sequence(), "buff");  // the missile volley's pose
    h.advanceMs(3000);
    b->y = hero().y;
    b->facing = game::Facing::right;
    start();
    game::runBossMove(w(), *b, MoveId::bossTarnishedSpitOrMissile);
    EXPECT_EQ(b->sequence(), "spit");
    to(320);
    auto smoke = one("Characters/EnemyEffects/tarnishedSpit2.png");
    ASSERT_NE(smoke, nullptr);
    EXPECT_DOUBLE_EQ(smoke->x, b->x + 75);
    EXPECT_DOUBLE_EQ(smoke->y, b->y - 30);
}

}  // namespace
