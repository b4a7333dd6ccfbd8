// The duellists' two forms, the explosive arrow, the lobbed bomb's curve and the summons.
#include "game/behaviour/special_attacks.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fight_fixture.hpp"
#include "game/behaviour/enemy_projectile.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "platform/core/engine.hpp"

namespace {

using behaviour_test::FightTest;
using platform::physics;

class SpecialAttackTest : public FightTest {};

TEST_F(SpecialAttackTest, ADuellistStrikesUpCloseWhenTheHeroIsMoreToItsSideElseAtRange) {
    const struct {
        const char* type;
        void (*attack)(game::World&, game::EnemyUnit&, game::Hero&);
        double dx, dy;
        const char* made;  // what it has made 450 ms after the call
    } rows[] = {
        {"blaster", game::blasterAttack, 60, 20, "duelBlow"},
        {"blaster", game::blasterAttack, 40, 40, "lightningArea"},  // diagonal: at range
        {"assassin", game::assassinAttack, -80, 10, "duelBlow"},
        {"assassin", game::assassinAttack, 30, -60, "Characters/EnemyEffects/kunai.png"},
        {"dagger", game::daggerAttack, 10, 90, "Characters/EnemyEffects/spark.png"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.dx << "," << r.dy);
        hero().isDashing = true;  // nothing lands on him meanwhile
        auto e = fighter(r.type, r.dx, r.dy);
        r.attack(w(), *e, hero());
        h.advanceMs(420);
        EXPECT_NE(one(r.made), nullptr);
        h.advanceMs(1600);
        e->removeSelf();
        h.step();
    }
    hero().isDashing = false;
}

// The assassin rushes 40 units in 200 ms as an invincible sensor, then stands; it stays
// invincible until its blow box goes at 650 ms.
TEST_F(SpecialAttackTest, TheAssassinsRushAndInvincibilityLastAsLongAsTheirSteps) {
    auto e = fighter(game::UnitType::assassin, 120, 0);
    const double startX = e->x;
    start();
    game::assassinAttack(w(), *e, hero());
    EXPECT_TRUE(e->isInvinsible);
    EXPECT_TRUE(physics().element(*e, game::kFeet)->effectiveSensor);
    to(215);
    EXPECT_NEAR(startX - e->x, 40, 5);
    EXPECT_FALSE(physics().element(*e, game::kFeet)->effectiveSensor);
    EXPECT_TRUE(physics().element(*e, game::kHurt)->effectiveSensor);
    to(630);
    EXPECT_TRUE(e->isInvinsible);
    to(670);
    EXPECT_FALSE(e->isInvinsible);

    auto thrower = fighter(game::UnitType::assassin, 20, -100);
    game::assassinAttack(w(), *thrower, hero());
    h.advanceMs(420);
    EXPECT_DOUBLE_EQ(*thrower->speedBox, 300);
    auto* kunai =
        game::recordAs<game::EnemyProjectile>(one("Characters/EnemyEffects/kunai.png").get());
    ASSERT_NE(kunai, nullptr);
    kunai->smacked = true;
    const double before = thrower->health;
    touch(*kunai, *thrower, game::kHurt);
    EXPECT_DOUBLE_EQ(before - thrower->health, thrower->power);
}

// The arrow flies at 220 units a second to the spot the hero stood on and blows up there.
TEST_F(SpecialAttackTest, AnExplosiveArrowFliesToTheHerosSpotAndBlowsUpThere) {
    auto e = fighter(game::UnitType::archer, -126,
                     6);  // its muzzle 16 right and 6 up: 110 from the hero
    e->facing = game::Facing::right;
    const platform::Point spot{hero().x, hero().y};
    hero().isDashing = true;
    start();
    game::shootArrowBomb(w(), *e, hero());
    to(220);
    ASSERT_NE(one("arrowBomb"), nullptr);
    putHero(spot.x, spot.y + 60);
    to(660);
    ASSERT_NE(one("arrowBomb"), nullptr);
    to(760);
    EXPECT_EQ(one("arrowBomb"), nullptr);
    auto blast = one("arrowBlast");
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(blast->x, spot.x, 0.5);
    EXPECT_NEAR(blast->y, spot.y - 10, 0.5);
}

// Steps of 1/49 pass 1 at the 49th, which explodes the bomb where the 48th put it.
TEST_F(SpecialAttackTest, ALobbedBombEndsItsCurveOnThe49thStepJustShortOfTheHerosSpot) {
    auto e = fighter(game::UnitType::gunner, -80, -20);
    e->facing = game::Facing::right;
    hero().isDashing = true;  // it does not go off on a dodging hero
    game::lobEnemyBomb(w(), *e, hero());
    EXPECT_TRUE(e->attackAnimation);
    int frames = 0;
    while (!one("lobbedBomb") && frames++ < 40) h.step();
    auto bomb = std::dynamic_pointer_cast<game::LobbedBomb>(one("lobbedBomb"));
    ASSERT_NE(bomb, nullptr);
    const platform::Point s{e->x + 5, e->y + 10}, end{hero().x, hero().y};
    const platform::Point c{(s.x + end.x) / 2, (s.y + end.y) / 2 - 100};
    const double t = 48.0 / 49, u = 1 - t;
    int steps = 0;
    while (!bomb->isDead && steps < 80) {
        h.step();
        ++steps;
    }
    EXPECT_EQ(steps, 48);  // the first step was the throw's own
    EXPECT_NEAR(bomb->x, u * u * s.x + 2 * u * t * c.x + t * t * end.x, 1e-9);
    EXPECT_NEAR(bomb->y, u * u * s.y + 2 * u * t * c.y + t * t * end.y, 1e-9);
    h.advanceMs(400);
    EXPECT_FALSE(e->attackAnimation);
}

TEST_F(SpecialAttackTest, ABombThatTouchesTheHeroExplodesAtOnceAndItsBlastHurtsHimOnce) {
    auto e = fighter(game::UnitType::blob, -80, -20);
    hero().health = 1000;
    game::lobEnemyBomb(w(), *e, hero());
    h.advanceMs(520);
    auto bomb = std::dynamic_pointer_cast<game::LobbedBomb>(one("lobbedBomb"));
    ASSERT_NE(bomb, nullptr);
    touchHero(*bomb);
    EXPECT_TRUE(bomb->isDead);
    EXPECT_EQ(hero().health, 1000);  // the bomb itself does no harm
    auto blast = one("bombBlast");
    ASSERT_NE(blast, nullptr);
    h.advanceMs(120);
    touchHero(*blast);
    EXPECT_LT(hero().health, 1000);
    EXPECT_EQ(one("bombBlast"), nullptr);  // gone at its first hit
}

TEST_F(SpecialAttackTest, TheSummonersGhoulRisesBesideTheHeroOnTheSideItFaces) {
    for (const char* facing : {"right", "left", "up"}) {
        SCOPED_TRACE(facing);
        auto e = fighter(game::UnitType::summoner, 100);
        e->facing = *game::facingNamed(facing);
        game::summonGhoulMini(w(), *e);
        std::shared_ptr<game::EnemyUnit> ghoul;
        for (const auto& ref : w().screen.enemyList) {
            if (auto u = ref.lock(); u && u->type == game::UnitType::ghoulMini && !u->isRemoved())
                ghoul = u;
        }
        ASSERT_NE(ghoul, nullptr);
        EXPECT_DOUBLE_EQ(ghoul->x, hero().x + (std::string(facing) == "right" ? 30 : -30));
        EXPECT_DOUBLE_EQ(ghoul->y, hero().y);
        EXPECT_TRUE(ghoul->aggressive);
        EXPECT_EQ(ghoul->level, e->level);
        ghoul->removeSelf();
        e->removeSelf();
        h.step();
    }
}

}  // namespace
