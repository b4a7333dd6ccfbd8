// The caged one: its spider summons, the electric cage, the cage heal that comes every time, and
// the slash or the lightning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"

namespace {

using boss_test::BossMoveTest;
using game::MoveId;

const std::string kCage = "cagedCage";
const std::string kSlash = "cagedSlash";
const std::string kBolt = "cagedBolt";

class CagedTest : public BossMoveTest {
  protected:
    std::shared_ptr<game::EnemyUnit> caged(double dx = 150, double dy = 0) {
        return fighter("caged", dx, dy, 10);
    }
    int spiders() {
        int n = 0;
        for (const auto& weak : w().screen.enemyList) {
            auto e = weak.lock();
            n += e && !e->isRemoved() && e->type == game::UnitType::spider && e->spawnType;
        }
        return n;
    }
};

// Two spiders at 100 and 300 ms, 35 to 70 units to a side of the boss and within 20 of its
// height; then the summon says it is done. A boss that died meanwhile still summons; there is no
// reset.
TEST_F(CagedTest, TheSummonPlacesItsSpidersBesideTheBossOneAfterAnother) {
    auto b = caged();
    run(*b, MoveId::bossCagedSummonSpiders, {.count = 2});
    to(80);
    EXPECT_EQ(spiders(), 0);
    to(125);
    EXPECT_EQ(spiders(), 1);
    b->isDead = true;
    to(340);
    EXPECT_EQ(spiders(), 2);
    to(560);
    EXPECT_EQ(h.log().count("Summon sequence stopped: count=2"), 1);
    EXPECT_EQ(h.log().count("Summon #2 starting"), 1);
    for (const auto& weak : w().screen.enemyList) {
        auto e = weak.lock();
        if (!e || e->type != game::UnitType::spider || !e->spawnType) continue;
        const double side = std::abs(e->x - b->x);
        EXPECT_GE(side, 30);
        EXPECT_LE(side, 75);
        EXPECT_LE(std::abs(e->y - b->y), 25);  // placed within 20; it has begun to move
        EXPECT_TRUE(e->aggressive);
    }
    EXPECT_EQ(b->stateAnim, game::AnimState::attack);
}

// The electric cage: one cage 20 above the boss for 700 ms, reset at 800. The cage heal: the same
// cage, then at 900 ms 35 to 41 health (a heal, capped at the maximum) and four more cages 60
// The third turn's summon counts its spiders by the phase when the cast ends. A boss that gave up
// the chase and was engaged again takes a first turn (busy for only 200 ms) beside its old chain
// of turns, so a turn of the old chain can bring phase 2 inside the cast of the new one.
TEST_F(CagedTest, TheThirdTurnsSummonCountsByThePhaseWhenTheCastEnds) {
    auto b = caged();
    b->attackKind = 1;
    start();
    game::bossAttackStart(w(), *b);  // its second turn at 300, the next due at 2500
    to(1900);
    b->isAttacking = false;  // it gave up and walked home; now it is engaged again
    game::bossAttackStart(w(), *b);
    to(2210);  // the third turn, at 2200: the cast, its move at 2600
    EXPECT_EQ(b->attackKind, 3);
    EXPECT_FALSE(b->phase2);
    b->health = 0.4 * b->maxHealth;
    to(2510);  // the old chain's turn at 2500 finds it at 40%
    EXPECT_TRUE(b->phase2);
    to(3200);
    EXPECT_EQ(h.log().count("Summon #2 starting"), 1);
}

// round the point above it; reset at 1700. It heals every time it comes.
TEST_F(CagedTest, TheCageHealHealsEveryTimeWithItsCages) {
    auto b = caged();
    run(*b, MoveId::bossCagedElectricCage);
    auto cage = one(kCage);
    ASSERT_NE(cage, nullptr);
    EXPECT_DOUBLE_EQ(cage->y, b->y - 20);
    to(720);
    EXPECT_TRUE(cage->isRemoved());
    to(830);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);

    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        game::setEnemyAttackState(w(), *b);
        b->health = b->maxHealth - 100;
        run(*b, MoveId::bossCagedCageHeal);
        EXPECT_EQ(all(kCage).size(), 1u);
        to(925);
        const double healed = b->health - (b->maxHealth - 100);
        EXPECT_GE(healed, 35);
        EXPECT_LE(healed, 41);
        EXPECT_EQ(all(kCage).size(), 4u);  // the first has gone
        EXPECT_FALSE(b->bossState.alreadyHealed);
        to(1730);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
    }
    b->health = b->maxHealth - 10;
    run(*b, MoveId::bossCagedCageHeal);
    to(925);
    EXPECT_DOUBLE_EQ(b->health, b->maxHealth);
    // A cage hurts with the boss's blow.
    const double full = hero().health;
    touchHero(*one(kCage));
    EXPECT_LT(hero().health, full);
}

// The slash when the hero is farther to the side than above or below: its box 50 toward him at
// 400 ms for 500 ms. Otherwise (exactly diagonal too) the lightning at once, its box from the
// middle of the way to him, 30 up, turned toward him.
TEST_F(CagedTest, ItSlashesAHeroToTheSideAndStrikesAnyOtherWithLightning) {
    auto b = caged(-100, 30);
    run(*b, MoveId::bossCagedSlashOrShock);
    EXPECT_EQ(one(kSlash), nullptr);
    to(425);
    auto slash = one(kSlash);
    ASSERT_NE(slash, nullptr);
    EXPECT_DOUBLE_EQ(slash->x, b->x + 50);
    EXPECT_DOUBLE_EQ(slash->y, b->y - 6);
    to(830);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
    EXPECT_FALSE(slash->isRemoved());
    to(940);
    EXPECT_TRUE(slash->isRemoved());
    b->removeSelf();

    for (double d : {80.0, 120.0}) {
        SCOPED_TRACE(d);
        auto c = caged(d == 80 ? 80 : 20, d == 80 ? 80 : -120);
        const double dx = hero().x - c->x, dy = hero().y - c->y;
        run(*c, MoveId::bossCagedSlashOrShock);
        auto bolt = one(kBolt);
        ASSERT_NE(bolt, nullptr);
        EXPECT_NEAR(bolt->x, c->x + dx / 2, 1e-9);
        EXPECT_NEAR(bolt->y, c->y + dy / 2 - 30, 1e-9);
        EXPECT_NEAR(bolt->rotation, std::atan2(dy, dx) * 180 / 3.14159265358979323846, 1e-9);
        EXPECT_DOUBLE_EQ(bolt->anchorX, 0);
        to(420);
        EXPECT_TRUE(bolt->isRemoved());
        c->removeSelf();
        h.advanceMs(600);
    }
}

}  // namespace
