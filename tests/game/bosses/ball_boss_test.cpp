// The ball boss: its chain strike and its ball throw, the blow they deal, and a whole fight with
// the hero on the test screen through its turn order, in and out of phase 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/core/fixtures.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossMoveTest;
using boss_test::BossTest;
using game::EnemyProjectile;
using game::MoveId;
using platform::physics;

const std::string kBall = "Characters/EnemyEffects/throwBall.png";
const std::string kChain = "bossHitBox";

class BallBossTest : public BossMoveTest {
  protected:
    std::shared_ptr<game::EnemyUnit> ballBoss(double dx, double dy = 0) {
        auto b = boss("ballBoss", dx, dy, 4);
        plainBlows(*b);
        b->def = 9;
        b->gear = 11;
        game::setEnemyAttackState(w(), *b);
        return b;
    }
    std::shared_ptr<EnemyProjectile> ball() {
        auto* shot = game::recordAs<EnemyProjectile>(one(kBall).get());
        return shot ? std::static_pointer_cast<EnemyProjectile>(shot->shared_from_this()) : nullptr;
    }
    std::shared_ptr<game::MapProp> wall(double x, double y) {
        game::PropRow row;
        row.image = "Test/prop.png";
        row.body = {game::PropElement::box(6, 4)};
        return game::spawnProp(w(), row, x, y);
    }
    // The hero's loss from a blow of `dps`: his armour comes off, at least 1.
    int loss(int dps) { return std::max(1, dps - w().party.armorDefense); }
};

// The chain reaches 50 units the way the boss faces, from 5 above its feet sideways and 15 above
// them up or down; facing left mirrors the boss.
TEST_F(BallBossTest, TheChainStrikeReachesTheWayTheBossFaces) {
    const struct {
        const char* facing;
        double dx, dy, rotation, xScale;
    } rows[] = {
        {"right", 25, -5, 0, 1},
        {"left", -25, -5, -180, -1},
        {"up", 0, -40, -90, 1},
        {"down", 0, 10, 90, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.facing);
        auto b = ballBoss(200);
        b->facing = *game::facingNamed(r.facing);
        b->xScale = 1;
        game::runBossMove(w(), *b, MoveId::bossBallBossChainStrike);
        auto box = one(kChain);
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->x, b->x + r.dx, 1e-9);
        EXPECT_NEAR(box->y, b->y + r.dy, 1e-9);
        EXPECT_DOUBLE_EQ(box->rotation, r.rotation);
        EXPECT_DOUBLE_EQ(b->xScale, r.xScale);
        EXPECT_DOUBLE_EQ(box->width, 50);
        h.advanceMs(170);
        EXPECT_TRUE(box->isRemoved());
        b->removeSelf();
        h.step();
    }
}

// A hit: the boss's blow (20 + 18 + 1..5 - 9 - 11), the hero pushed back at 70 from the boss;
// a dodging hero takes nothing; a hero whose guard outweighs the boss loses exactly 1.
TEST_F(BallBossTest, TheChainStrikeDealsTheBossBlowAndPassesADodgingHero) {
    auto b = ballBoss(-30);
    game::runBossMove(w(), *b, MoveId::bossBallBossChainStrike);
    auto box = one(kChain);
    double full = hero().health;
    touchHero(*box);
    EXPECT_GE(b->dps, 19);
    EXPECT_LE(b->dps, 23);
    EXPECT_DOUBLE_EQ(full - hero().health, loss(b->dps));
    const platform::Point push = physics().linearVelocity(hero());
    EXPECT_NEAR(std::hypot(push.x, push.y), 70, 1e-3);
    EXPECT_GT(push.x, 0);  // away from the boss on his left

    h.advanceMs(400);
    hero().isDashing = true;
    game::runBossMove(w(), *b, MoveId::bossBallBossChainStrike);
    full = hero().health;
    touchHero(*one(kChain));
    EXPECT_DOUBLE_EQ(hero().health, full);
    hero().isDashing = false;

    h.advanceMs(400);
    hero().def = 30;
    hero().gear = 20;
    game::runBossMove(w(), *b, MoveId::bossBallBossChainStrike);
    full = hero().health;
    touchHero(*one(kChain));
    EXPECT_EQ(b->dps, 1);
    EXPECT_DOUBLE_EQ(full - hero().health, 1);
}

// Both moves reset at 300 ms, taking a counter of 3 or more back to 0; a reset that finds the
// hero dead is dropped, silently.
TEST_F(BallBossTest, BothMovesResetAt300MsUnlessTheHeroHasDied) {
    for (MoveId move : {MoveId::bossBallBossChainStrike, MoveId::bossBallBossThrowBall}) {
        SCOPED_TRACE(game::moveName(move));
        auto b = ballBoss(150);
        b->attackKind = 3;
        start();
        game::runBossMove(w(), *b, move);
        to(280);
        EXPECT_EQ(b->stateAnim, game::AnimState::attack);
        EXPECT_EQ(b->attackKind, 3);
        to(320);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        EXPECT_EQ(b->attackKind, 0);

        game::setEnemyAttackState(w(), *b);
        start();
        game::runBossMove(w(), *b, move);
        hero().isDead = true;
        to(320);
        EXPECT_EQ(b->stateAnim, game::AnimState::attack);
        hero().isDead = false;
        b->removeSelf();
        h.step();
    }
    // Nothing starts for a dead boss.
    h.advanceMs(1600);
    auto dead = ballBoss(150);
    dead->isDead = true;
    game::runBossMove(w(), *dead, MoveId::bossBallBossThrowBall);
    game::runBossMove(w(), *dead, MoveId::bossBallBossChainStrike);
    EXPECT_EQ(ball(), nullptr);
    EXPECT_EQ(one(kChain), nullptr);
}

// The ball flies at 210 straight at the hero from 5 above the boss's feet; from 100 ms on it may
// be struck back and bursts on walls; it goes at 1500 ms if nothing ended it.
TEST_F(BallBossTest, TheBallFliesAtTheHeroArmsAfter100MsAndGoesAfter1500) {
    auto b = ballBoss(150);
    game::runBossMove(w(), *b, MoveId::bossBallBossThrowBall);
    auto shot = ball();
    ASSERT_NE(shot, nullptr);
    EXPECT_DOUBLE_EQ(shot->y, b->y - 5);
    EXPECT_DOUBLE_EQ(shot->xScale, -1);
    EXPECT_DOUBLE_EQ(shot->speedBox, 210);
    const platform::Point v = physics().linearVelocity(*shot);
    EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(hero().y - (b->y - 5), hero().x - b->x), 1e-9);
    EXPECT_FALSE(shot->smackable);
    auto block = wall(shot->x - 10, shot->y);
    touch(*shot, *block, 1);
    EXPECT_FALSE(shot->isRemoved());  // through the wall in its first 100 ms
    h.advanceMs(110);
    EXPECT_TRUE(shot->smackable);
    EXPECT_TRUE(shot->wallCollider);
    touch(*shot, *block, 1);
    EXPECT_TRUE(shot->isRemoved());

    hero().isDashing = true;  // it flies by him
    game::runBossMove(w(), *b, MoveId::bossBallBossThrowBall);
    shot = ball();
    h.advanceMs(1450);
    EXPECT_FALSE(shot->isRemoved());
    h.advanceMs(100);
    EXPECT_TRUE(shot->isRemoved());
}

// On the hero it bursts and hurts him, pushing him back at 50, unless he dodges (it flies on);
// sent back onto its boss it deals the boss's blow against the boss's own defence and gear.
TEST_F(BallBossTest, TheBallHurtsTheHeroUnlessHeDodgesAndSentBackHurtsItsBoss) {
    auto b = ballBoss(150);
    game::runBossMove(w(), *b, MoveId::bossBallBossThrowBall);
    auto shot = ball();
    hero().isDashing = true;
    double full = hero().health;
    touchHero(*shot);
    EXPECT_DOUBLE_EQ(hero().health, full);
    EXPECT_FALSE(shot->isRemoved());
    hero().isDashing = false;
    touchHero(*shot);
    EXPECT_DOUBLE_EQ(full - hero().health, loss(b->dps));
    EXPECT_TRUE(shot->isRemoved());
    const platform::Point push = physics().linearVelocity(hero());
    EXPECT_NEAR(std::hypot(push.x, push.y), 50, 1e-3);

    h.advanceMs(400);
    game::runBossMove(w(), *b, MoveId::bossBallBossThrowBall);
    shot = ball();
    h.advanceMs(110);
    shot->smacked = true;
    const double before = b->health;
    touch(*shot, *b, game::kHurt);
    EXPECT_TRUE(shot->isRemoved());
    EXPECT_GE(before - b->health, 19);  // 20 + 18 + 1..5 - (9 + 11)
    EXPECT_LE(before - b->health, 23);
    EXPECT_DOUBLE_EQ(before - b->health, b->dps);
}

// Struck back, the ball meets the boss that threw it in the solver itself (not only as a
// delivered contact): the shot's filter lets it reach its own thrower and no other unit.
TEST_F(BallBossTest, AStruckBackBallFlyingIntoItsBossHurtsItAndNoOtherUnit) {
    auto b = ballBoss(150);
    auto other = ballBoss(150, 70);
    game::runBossMove(w(), *b, MoveId::bossBallBossThrowBall);
    auto shot = ball();
    ASSERT_TRUE(shot);
    h.advanceMs(110);
    shot->smacked = true;
    physics().setLinearVelocity(*shot, 0, 0);
    const double bossBefore = b->health, otherBefore = other->health;
    shot->x = other->x;
    shot->y = other->y;
    h.step(3);
    EXPECT_FALSE(shot->isRemoved());
    EXPECT_DOUBLE_EQ(other->health, otherBefore);
    shot->x = b->x;
    shot->y = b->y;
    h.step(3);
    EXPECT_TRUE(shot->isRemoved());
    EXPECT_DOUBLE_EQ(bossBefore - b->health, b->dps);
}

// The whole fight: the boss placed on the screen engages the hero by his aggro sensor and takes
// its turns 1650 ms apart: three chain strikes a cycle; from half health on, the second turn of
// each cycle throws the ball instead.
TEST_F(BallBossTest, TheBallBossFightsThroughItsTurnOrderOnTheScreen) {
    auto b = game::spawnNamed(w(), "createEnemyBall", hero().x + 40, hero().y,
                              {.aggressive = true, .level = 4, .isBoss = true});
    ASSERT_EQ(b->type, game::UnitType::ballBoss);
    std::vector<std::string> moves;
    // Held, so that no later object can take the place of one already counted.
    std::vector<std::shared_ptr<platform::DisplayObject>> seen;
    std::vector<std::string> poses;
    auto watch = [&](double ms) {
        for (double t = 0; t < ms; t += 1000.0 / 60) {
            h.step();
            for (const auto& name : {kChain, kBall}) {
                for (const auto& obj : all(name)) {
                    if (std::find(seen.begin(), seen.end(), obj) != seen.end()) continue;
                    seen.push_back(obj);
                    moves.push_back(name == kBall ? "ball" : "chain");
                }
            }
            const std::string& seq = b->sequence();
            if ((seq.rfind("attack", 0) == 0 || seq == "throw") &&
                (poses.empty() || poses.back() != seq)) {
                poses.push_back(seq);
            }
        }
    };
    watch(200);
    ASSERT_TRUE(b->isAggro);
    watch(300 + 3 * 1650);
    EXPECT_EQ(moves, (std::vector<std::string>{"chain", "chain", "chain"}));
    b->health = b->maxHealth / 2.0;
    watch(6 * 1650);
    EXPECT_TRUE(b->phase2);
    EXPECT_EQ(moves, (std::vector<std::string>{"chain", "chain", "chain", "chain", "ball", "chain",
                                               "chain", "ball", "chain"}));
    EXPECT_TRUE(std::find(poses.begin(), poses.end(), "throw") != poses.end());
    EXPECT_TRUE(std::any_of(poses.begin(), poses.end(),
                            [](const std::string& p) { return p.rfind("attack2_", 0) == 0; }));
}

}  // namespace
