// The panda: its shield, its bomb rain on arcs, its punch or fireworks wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/bosses/arc.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/time/frame_listeners.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;

const std::string kBomb = "Characters/EnemyEffects/heroBomb.png";
const std::string kShield = "Characters/EnemyEffects/pandaShield.png";

class PandaTest : public BossMoveTest {};

// The curve leaves from its start, peaks `rise` above the middle and ends on its target.
TEST(BombArc, ARisesAboveTheMiddleOfItsEnds) {
    const game::Arc arc{.from = {0, 0}, .to = {100, 40}, .rise = 100};
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 0).x, 0);
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 1).x, 100);
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 1).y, 40);
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 0.5).x, 50);
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 0.5).y, 20 - 50);
}

// Bombs leave together at 200 ms, 1 to 6 of them whatever the count; six land one on each of
// the six points round the hero, 45 frames after they left.
TEST_F(PandaTest, BombRainThrowsOneToSixBombsOntoThePointsRoundTheHero) {
    for (const auto& [count, thrown] : {std::pair{0, 1}, {9, 6}, {3, 3}}) {
        SCOPED_TRACE(count);
        auto b = boss("panda", 150);
        game::runBossMove(w(), *b, MoveId::bossPandaBombRain, {.count = count});
        EXPECT_TRUE(b->attackAnimation);
        h.advanceMs(220);
        EXPECT_EQ(all(kBomb).size(), static_cast<std::size_t>(thrown));
        b->removeSelf();
        h.advanceMs(3000);
        EXPECT_TRUE(all(kBomb).empty());
    }
    hero().isDashing = true;  // they fall round him untouched
    auto b = boss("panda", 150);
    const double hx = hero().x, hy = hero().y;
    game::runBossMove(w(), *b, MoveId::bossPandaBombRain, {.count = 6});
    h.advanceMs(200 + 46 * 1000.0 / 60);
    const auto bombs = all(kBomb);
    ASSERT_EQ(bombs.size(), 6U);
    for (const auto& bomb : bombs) {
        EXPECT_EQ(std::static_pointer_cast<platform::Sprite>(bomb)->sequence(), "explode");
    }
    // Each point has its bomb, within the arc's last step.
    for (const auto& [dx, dy] :
         {std::pair{-20, -20}, {0, 0}, {50, -10}, {-40, 30}, {40, 20}, {20, 30}}) {
        const auto near = std::count_if(bombs.begin(), bombs.end(), [&](const auto& bomb) {
            return std::hypot(bomb->x - (hx + dx), bomb->y - (hy + dy)) < 8;
        });
        EXPECT_EQ(near, 1) << dx << "," << dy;
    }
}

// A bomb that meets the hero in the air bursts there; its blast gets its body 100 ms later and
// hurts him once.
TEST_F(PandaTest, ABombMetInTheAirBurstsThereAndItsBlastHurtsOnce) {
    auto b = boss("panda", 150);
    plainBlows(*b);
    game::runBossMove(w(), *b, MoveId::bossPandaBombRain, {.count = 1});
    h.advanceMs(300);
    auto bomb = std::static_pointer_cast<platform::Sprite>(one(kBomb));
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(bomb->sequence(), "tick");
    touchHero(*bomb);
    EXPECT_EQ(bomb->sequence(), "explode");
    const double bx = bomb->x;
    h.advanceMs(200);
    EXPECT_DOUBLE_EQ(bomb->x, bx);  // it flies no farther
    auto blast = one("bossHitBox");
    ASSERT_NE(blast, nullptr);
    const double full = hero().health;
    touchHero(*blast);
    EXPECT_LT(hero().health, full);
    EXPECT_TRUE(blast->isRemoved());
}

// Shielded for good, the panda is still hurt by a ball the sword sent back: its own power.
// The shield goes on the first frame after the panda's death, and its watcher with it.
TEST_F(PandaTest, TheShieldSparesNotItsOwnBallsAndGoesAtItsDeath) {
    platform::rng().script([](int lo, int) { return lo; });  // every ball may be sent back
    auto b = boss("panda", 150);
    plainBlows(*b);
    const std::size_t before = platform::frameListeners().size();
    game::runBossMove(w(), *b, MoveId::bossPandaShield);
    EXPECT_TRUE(b->shielded);
    h.advanceMs(520);
    auto shield = one(kShield);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(platform::frameListeners().size(), before + 1);

    game::runBossMove(w(), *b, MoveId::bossPandaMagicSpray);
    h.advanceMs(600);
    std::shared_ptr<game::EnemyProjectile> ball;
    for (const auto& o : all("Characters/EnemyEffects/magicBall.png")) {
        auto p = std::static_pointer_cast<game::EnemyProjectile>(o);
        if (p->smackable) ball = p;
    }
    ASSERT_NE(ball, nullptr);
    ball->smacked = true;
    const double health = b->health;
    touch(*ball, *b, game::kHurt);
    EXPECT_DOUBLE_EQ(health - b->health, b->power);

    b->isDead = true;
    h.step();
    EXPECT_TRUE(shield->isRemoved());
    EXPECT_EQ(platform::frameListeners().size(), before);
}

// A hero the probe touched, even one who stepped out at once, gets the punch, which throws him
// once at most; one it never touched gets the wave, which hurts him once at most.
TEST_F(PandaTest, PunchForAHeroTheProbeTouchedTheWaveOtherwise) {
    auto b = boss("panda", 60);
    plainBlows(*b);
    const double full = hero().health;
    start();
    game::runBossMove(w(), *b, MoveId::bossPandaPunchOrFireworks);
    touchHero(*one("bossProbe"));
    to(120);
    EXPECT_EQ(b->sequence(), "attack");
    to(320);
    auto punch = one("bossHitBox");
    ASSERT_NE(punch, nullptr);
    touchHero(*punch);
    EXPECT_TRUE(hero().pushWayback);
    h.advanceMs(100);
    hero().isHittable = true;
    if (!punch->isRemoved()) touchHero(*punch);
    EXPECT_DOUBLE_EQ(full - hero().health, std::max(1, b->dps - w().party.armorDefense));

    h.advanceMs(1500);
    b->x = hero().x + 300;
    start();
    game::runBossMove(w(), *b, MoveId::bossPandaPunchOrFireworks);
    to(120);
    EXPECT_EQ(b->sequence(), "shoot");
    const double before = hero().health;
    to(420);
    auto wave = one("bossHitBox");
    ASSERT_NE(wave, nullptr);
    touchHero(*wave);
    h.advanceMs(250);
    hero().isHittable = true;
    touchHero(*wave);
    EXPECT_DOUBLE_EQ(before - hero().health, std::max(1, b->dps - w().party.armorDefense));
}

// A blow that kills the hero still moves him first: the punch throws him towards -x, the wave
// pushes him back, and neither refuses him as "invalid" as it lands.
class PandaKillingBlowTest : public PandaTest {
  protected:
    void killingBlow(bool close) {
        auto b = boss("panda", close ? 60 : 300);
        plainBlows(*b);
        hero().health = 1;
        start();
        game::runBossMove(w(), *b, MoveId::bossPandaPunchOrFireworks);
        if (close) touchHero(*one("bossProbe"));
        to(close ? 320 : 420);
        auto box = one("bossHitBox");
        ASSERT_NE(box, nullptr);
        h.log().clear();
        touchHero(*box);
        EXPECT_TRUE(hero().isDead);
        EXPECT_TRUE(close ? hero().pushWayback : hero().pushBack);
        EXPECT_EQ(h.log().count("Boss or hero invalid at start"), 0);
    }
};
TEST_F(PandaKillingBlowTest, ThePunchThrowsTheHeroItKills) {
    killingBlow(true);
}
TEST_F(PandaKillingBlowTest, TheWavePushesBackTheHeroItKills) {
    killingBlow(false);
}

}  // namespace
