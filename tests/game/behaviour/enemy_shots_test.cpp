// Enemy shots: the aimed shot's rows, its ends (hero, shooter, walls), the laser's window, the
// shard rings and what the sword's deflect makes of them.
#include "game/behaviour/enemy_shots.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fight_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "platform/core/engine.hpp"

namespace {

using behaviour_test::FightTest;
using game::EnemyProjectile;
using platform::physics;

class EnemyShotTest : public FightTest {
  protected:
    // Held, so that a removed shot can still be asked whether it is removed.
    std::shared_ptr<EnemyProjectile> shotNamed(const std::string& image) {
        auto* shot = game::recordAs<EnemyProjectile>(one(image).get());
        return shot ? std::static_pointer_cast<EnemyProjectile>(shot->shared_from_this()) : nullptr;
    }
    std::shared_ptr<game::MapProp> wall(double x, double y) {
        game::PropRow row;
        row.image = "Test/prop.png";
        row.body = {game::PropElement::box(6, 4)};
        return game::spawnProp(w(), row, x, y);
    }
};

// A row's image, speed and direction; the hunter's big shot uses up the kind of 3 at once, so a
// second shot of the round is a small one.
TEST_F(EnemyShotTest, AnAimedShotFliesAtItsRowsSpeedParallelToTheLineToTheHeroPlusItsAimOffset) {
    const struct {
        const char* type;
        int kind;
        const char* image;
        double speed, aimOffset;
        int kindAfter;
    } rows[] = {
        {"hunter", 3, "Background/bulletBig.png", 270, 2, 0},
        {"hunter", 0, "Background/bullet2.png", 230, 2, 0},
        {"spitter", 1, "Background/orb.png", 215, 15, 1},
        {"mech", 3, "Background/bullet3.png", 250, 20, 3},
        {"toad", 3, "Characters/EnemyEffects/flame.png", 180, 20, 3},
        {"archer", 3, "Background/arrow.png", 250, 1, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " kind " << r.kind);
        auto e = fighter(r.type, 120, -40);
        e->attackKind = r.kind;
        game::shootEnemyProjectile(w(), *e, "attack_left");
        auto shot = shotNamed(r.image);
        ASSERT_NE(shot, nullptr);
        EXPECT_DOUBLE_EQ(*e->speedBox, r.speed);
        EXPECT_DOUBLE_EQ(shot->speedBox, r.speed);
        EXPECT_EQ(e->attackKind, r.kindAfter);
        const platform::Point v = physics().linearVelocity(*shot);
        const double dx = hero().x - e->x, dy = hero().y - e->y + r.aimOffset;
        EXPECT_NEAR(std::hypot(v.x, v.y), r.speed, 1e-3);
        EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(dy, dx), 1e-5);  // parallel
        EXPECT_LT(v.x, 0);
        EXPECT_FALSE(shot->smackable);
        h.advanceMs(120);
        EXPECT_TRUE(shot->smackable);
        EXPECT_TRUE(shot->wallCollider);
        e->removeSelf();
        h.step();
    }
}

TEST_F(EnemyShotTest, TheMechAndTheShotgunsPlaceTheirMuzzleByTheRoundsSequence) {
    auto mech = fighter(game::UnitType::mech, 100);
    game::shootEnemyProjectile(w(), *mech, "attack2_down");
    EXPECT_DOUBLE_EQ(shotNamed("Background/bullet3.png")->y, mech->y + 5);
    one("Background/bullet3.png")->removeSelf();
    game::shootEnemyProjectile(w(), *mech, "attack_left");
    EXPECT_DOUBLE_EQ(shotNamed("Background/bullet3.png")->y, mech->y - 27);

    auto gun = fighter(game::UnitType::shotGun, 100, 30);
    game::shootEnemyProjectile(w(), *gun, "attack_right");
    auto ball = shotNamed("Background/ball.png");
    EXPECT_DOUBLE_EQ(ball->x, gun->x + 17);
    EXPECT_DOUBLE_EQ(ball->xScale, 1);  // the shotguns' balls are not mirrored
}

// A hero standing on the aim point gives no direction: the shot goes the enemy's way instead of
// dividing by zero.
TEST_F(EnemyShotTest, AZeroLengthAimSendsTheShotAlongTheEnemysFacing) {
    const struct {
        const char* facing;
        double vx, vy;
    } rows[] = {{"left", -210, 0}, {"up", 0, -210}, {"down", 0, 210}, {"", 210, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.facing);
        auto e = fighter(game::UnitType::trash, 0, 0);  // aim offset 0: the hero stands on its spot
        e->x = hero().x;
        e->y = hero().y;
        e->facing = *game::facingNamed(r.facing);
        game::shootEnemyProjectile(w(), *e, "attack_up");
        auto shot = shotNamed("Characters/EnemyEffects/cross.png");
        ASSERT_NE(shot, nullptr);
        const platform::Point v = physics().linearVelocity(*shot);
        EXPECT_DOUBLE_EQ(v.x, r.vx);
        EXPECT_DOUBLE_EQ(v.y, r.vy);
        EXPECT_TRUE(std::isfinite(shot->rotation));
        shot->removeSelf();
        e->removeSelf();
        h.step();
    }
}

// What the first contact of a shot does: it hurts the hero (not while he dodges), its own
// shooter once struck back, and ends at walls once armed.
TEST_F(EnemyShotTest, AShotEndsOnTheHeroOnItsShooterWhenDeflectedAndOnWallsAfter100Ms) {
    hero().health = 1000;
    auto e = fighter(game::UnitType::archer, 150);
    game::shootEnemyProjectile(w(), *e, "attack_left");
    auto shot = shotNamed("Background/arrow.png");
    std::weak_ptr<platform::DisplayObject> ref = shot->shared_from_this();

    hero().isDashing = true;
    touchHero(*shot);
    EXPECT_FALSE(ref.expired() || shot->isRemoved());  // flies on through a dodge
    auto block = wall(shot->x, shot->y);
    touch(*shot, *block, 1);
    EXPECT_FALSE(shot->isRemoved());  // not yet armed against walls

    // Struck back, it passes other enemies and hurts its shooter by its own blow less its
    // defence (not its gear): 20 + 18 + 1..5 - 9.
    shot->smacked = true;
    auto other = fighter(game::UnitType::guard, 300);
    touch(*shot, *other, game::kHurt);
    EXPECT_EQ(other->health, other->maxHealth);
    const double before = e->health;
    touch(*shot, *e, game::kHurt);
    EXPECT_TRUE(shot->isRemoved());
    EXPECT_GE(before - e->health, 30);
    EXPECT_LE(before - e->health, 34);

    game::shootEnemyProjectile(w(), *e, "attack_left");
    shot = shotNamed("Background/arrow.png");
    h.advanceMs(120);
    touch(*shot, *block, 1);
    EXPECT_TRUE(shot->isRemoved());

    // A shot whose shooter has died still hurts the hero with its statistics.
    hero().isDashing = false;
    game::shootEnemyProjectile(w(), *e, "attack_left");
    shot = shotNamed("Background/arrow.png");
    e->isDead = true;
    const double full = hero().health;
    touchHero(*shot);
    EXPECT_LT(hero().health, full);
    EXPECT_TRUE(shot->isRemoved());
}

TEST_F(EnemyShotTest, RingShardsLeaveInTheirDirectionsAndAStruckShardHurtsItsThrowerByItsPower) {
    const struct {
        const char* type;
        const char* image;
        std::size_t count;
        double releaseAfter, speed;
        bool smackableAtOnce;
    } rows[] = {
        {"warden", "Characters/EnemyEffects/card.png", 6, 0, 260, false},
        {"tooth", "Characters/EnemyEffects/tooth.png", 8, 100, 220, true},
        {"storm", "Characters/EnemyEffects/blueBall.png", 6, 0, 270, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        auto e = fighter(r.type, 150);
        game::fireRadialBurst(w(), *e);
        if (r.releaseAfter > 0) {
            EXPECT_TRUE(all(r.image).empty());
            h.advanceMs(r.releaseAfter + 20);
        }
        auto shards = all(r.image);
        ASSERT_EQ(shards.size(), r.count);
        auto* first = game::recordAs<EnemyProjectile>(shards.front().get());
        const platform::Point v = physics().linearVelocity(*first);
        EXPECT_NEAR(v.x, r.speed * std::cos(-M_PI / 4), 1e-4);  // -45 degrees: up and right
        EXPECT_NEAR(v.y, r.speed * std::sin(-M_PI / 4), 1e-4);
        EXPECT_EQ(first->smackable, r.smackableAtOnce);
        first->smacked = true;
        const double before = e->health;
        touch(*first, *e, game::kHurt);
        EXPECT_DOUBLE_EQ(before - e->health, e->power);
        // A dodging hero makes a shard vanish unhurt.
        hero().isDashing = true;
        const double full = hero().health;
        auto last = shards.back();
        touchHero(*last);
        EXPECT_TRUE(last->isRemoved());
        EXPECT_EQ(hero().health, full);
        hero().isDashing = false;
        for (const auto& s : all(r.image)) s->removeSelf();
        e->removeSelf();
        h.advanceMs(600);
    }
}

TEST_F(EnemyShotTest, AToothThatDiesBeforeItsReleaseLetsNoTeethOut) {
    auto e = fighter(game::UnitType::tooth, 150);
    game::fireRadialBurst(w(), *e);
    e->isDead = true;
    h.advanceMs(150);
    EXPECT_TRUE(all("Characters/EnemyEffects/tooth.png").empty());
    EXPECT_EQ(h.log().count("Boss or hero invalid at start"), 1);
    EXPECT_EQ(played("punch"), 1);
}

// The beam grows for 100 ms from 300 ms after the call and hurts only while it thins, for
// 200 ms: it is made in a timer, and its growth starts from that frame, not a frame before.
TEST_F(EnemyShotTest, TheLaserHurtsOnlyFromItsFullLengthUntilItHasThinnedAway) {
    auto e = fighter(game::UnitType::spitter, 100);
    hero().health = 1000;
    hero().isDashing = true;  // first unhurt: no hit-stop holds the beam up
    start();
    game::fireEnemyLaser(w(), *e);
    to(380);  // the last frame before 400 ms
    auto beam = one("enemyLaser");
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(physics().hasBody(*beam));
    EXPECT_LT(beam->width, 150);
    to(400);
    ASSERT_TRUE(physics().hasBody(*beam));
    EXPECT_DOUBLE_EQ(beam->width, 150);
    to(580);
    EXPECT_FALSE(beam->isRemoved());
    to(600);
    EXPECT_TRUE(beam->isRemoved());
    h.advanceMs(200);
    EXPECT_EQ(e->stateAnim, game::AnimState::walk);

    hero().isDashing = false;
    start();
    game::fireEnemyLaser(w(), *e);
    to(380);
    EXPECT_EQ(hero().health, 1000);
    to(400);  // it reaches him: he stands where it aims
    beam = one("enemyLaser");
    ASSERT_NE(beam, nullptr);
    EXPECT_LT(hero().health, 1000);
    EXPECT_FALSE(beam->isRemoved());  // a hit does not end it
    h.advanceMs(300);
    EXPECT_EQ(one("enemyLaser"), nullptr);
}

// The caster's lightning lands on the spot the hero stood on and can hurt from 300 to 700 ms.
TEST_F(EnemyShotTest, TheCastersStrikeLandsWhereTheHeroStoodAndArmsAfter300Ms) {
    auto e = fighter(game::UnitType::caster, 100);
    const platform::Point spot{hero().x, hero().y};
    game::fireRadialBurst(w(), *e);
    auto area = one("lightningArea");
    ASSERT_NE(area, nullptr);
    EXPECT_DOUBLE_EQ(area->x, spot.x);
    EXPECT_DOUBLE_EQ(area->y, spot.y + 4 - 12.5);
    h.advanceMs(280);
    EXPECT_FALSE(physics().hasBody(*area));
    h.advanceMs(40);
    EXPECT_TRUE(physics().hasBody(*area));
    h.advanceMs(420);
    EXPECT_EQ(one("lightningArea"), nullptr);
}

}  // namespace
