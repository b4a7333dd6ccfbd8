// The shoot button and the laser bolt: what a release fires, its cool-down, the bolt's damage by
// the robot's numbers, what it does to each kind of unit, and the walls it may pass.
#include "game/combat/laser.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/records/enemy_unit.hpp"
#include "platform/core/engine.hpp"
#include "shots_fixture.hpp"

namespace {

using platform::ButtonPhase;
using shots_test::ShotTest;

class LaserTest : public ShotTest {
  protected:
    // A bolt fired at the current target (or along the hero's way).
    std::shared_ptr<platform::DisplayObject> fire() {
        press(game::onLaserButton);
        return shot("laserBolt");
    }
    int beams() {
        int n = 0;
        for (const auto& c : w().layers.main2Group.lock()->children()) {
            n += c->debugName == "robotBeam" && !c->isRemoved();
        }
        return n;
    }
};

TEST_F(LaserTest, AReleaseFiresABoltOrTheBeamByItsChargeTheBulletsLeftAndTheBeamAbility) {
    const struct {
        const char* name;
        int holdFrames, bullets;
        bool beamOwned;
        int bulletsAfter, bolts, beams;
    } rows[] = {
        {"a short press", 1, 10, true, 9, 1, 0},
        {"a full charge with the beam", 16, 10, true, 6, 0, 1},
        {"a full charge with three bullets left", 16, 3, true, 2, 1, 0},
        {"a full charge without the beam", 16, 10, false, 9, 1, 0},
        {"a charge one frame short of full", 15, 10, true, 9, 1, 0},
        {"no bullets", 1, 0, true, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        w().party.currentBullets = r.bullets;
        w().gameData.set("ability", "beam", r.beamOwned);
        press(game::onLaserButton, r.holdFrames);
        EXPECT_EQ(w().party.currentBullets, r.bulletsAfter);
        EXPECT_EQ(static_cast<int>(shots("laserBolt").size()), r.bolts);
        EXPECT_EQ(beams(), r.beams);
        EXPECT_FALSE(hero().canShoot);  // the cool-down runs even when nothing could fire
        EXPECT_FALSE(robot().isCharging);
        EXPECT_DOUBLE_EQ(robot().chargeLevel, 0);
        EXPECT_FALSE(robot().chargeShot);
        h.advanceMs(1600);  // every shot gone, the button free again
        EXPECT_TRUE(hero().canShoot);
        EXPECT_TRUE(shots("laserBolt").empty());
        EXPECT_EQ(beams(), 0);
    }
}

TEST_F(LaserTest, TheButtonLocksFor130MsAndNothingFiresWhileAnEnemyDiesOrTheRobotIsAngry) {
    press(game::onLaserButton);
    EXPECT_EQ(w().party.currentBullets, 9);
    press(game::onLaserButton);  // 17 ms after the first: locked
    EXPECT_EQ(w().party.currentBullets, 9);
    h.advanceMs(100);
    EXPECT_FALSE(hero().canShoot);
    h.advanceMs(20);
    EXPECT_TRUE(hero().canShoot);
    press(game::onLaserButton);
    EXPECT_EQ(w().party.currentBullets, 8);
    h.advanceMs(200);

    // A dying enemy: no shot, no cool-down, and the charge is emptied all the same.
    w().fight.enemyDying = true;
    press(game::onLaserButton, 16);
    EXPECT_EQ(w().party.currentBullets, 8);
    EXPECT_TRUE(hero().canShoot);
    EXPECT_FALSE(robot().chargeShot);
    EXPECT_DOUBLE_EQ(robot().chargeLevel, 0);
    w().fight.enemyDying = false;

    // Sliding off the button empties the charge without firing.
    send(w(), game::onLaserButton, ButtonPhase::Began);
    h.step(16);
    EXPECT_TRUE(robot().chargeShot);
    send(w(), game::onLaserButton, ButtonPhase::Cancelled);
    EXPECT_FALSE(robot().chargeShot);
    EXPECT_FALSE(robot().isCharging);
    EXPECT_EQ(w().party.currentBullets, 8);

    robot().angry = true;
    press(game::onLaserButton);
    EXPECT_FALSE(robot().isCharging);
    EXPECT_EQ(w().party.currentBullets, 8);
}

TEST_F(LaserTest, ABoltDealsTheRobotsPowerAndUpgradeAndLuckLessTheDefenceAtLeastOne) {
    robot().power = 20;
    w().party.robotUpgrade = 3;
    const struct {
        const char* name;
        bool highest;
        int def;
        double damage;
    } rows[] = {
        {"the lowest luck roll", false, 5, 18},  // 20 + 3 + 0 - 5
        {"the highest luck roll", true, 5, 20},  // 20 + 3 + 2 - 5
        {"a defence above the power", true, 40, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        r.highest ? drawHighest() : drawLowest();
        auto e = target(kindOf(game::UnitType::guard));
        e->def = r.def;
        const double before = e->health;
        auto bolt = fire();
        ASSERT_TRUE(bolt);
        touch(*bolt, *e);
        EXPECT_DOUBLE_EQ(before - e->health, r.damage);
        EXPECT_TRUE(bolt->isRemoved());
        EXPECT_TRUE(e->isAggro);
        EXPECT_EQ(w().fight.currentTarget.lock(), e);
        EXPECT_TRUE(w().fight.enemyEngaged);
        e->removeSelf();
        h.advanceMs(200);
    }
}

TEST_F(LaserTest, WhatABoltDoesToEachKindOfUnit) {
    const struct {
        const char* name;
        game::EnemyRow row;
        std::function<void(game::EnemyUnit&)> setUp;
        bool hurt, spent, aggroAfter;
        const char* sound;
    } rows[] = {
        {"an animal takes 99 and the bolt flies on",
         kindOf(game::UnitType::deer, {.role = game::EnemyRow::Role::Animal}),
         {},
         true,
         false,
         false,
         nullptr},
        {"an unprovoked boss only flashes",
         kindOf(game::UnitType::guardian, {.isBoss = true}),
         {},
         false,
         true,
         false,
         "meat"},
        {"a provoked boss is hurt", kindOf(game::UnitType::guardian, {.isBoss = true}),
         [](game::EnemyUnit& e) { e.isAggro = true; }, true, true, true, "meat"},
        {"a provoked shielded boss is not hurt", kindOf(game::UnitType::guardian, {.isBoss = true}),
         [](game::EnemyUnit& e) {
             e.isAggro = true;
             e.shielded = true;
         },
         false, true, true, "meat"},
        {"a rocket activator only flashes",
         kindOf(game::UnitType::rocketActivator),
         {},
         false,
         true,
         false,
         "meat"},
        {"a machine sounds of metal", kindOf(game::UnitType::wheel), {}, true, true, true, "metal"},
        {"trash sounds of garbage",
         kindOf(game::UnitType::trashRed),
         {},
         true,
         true,
         true,
         "garbage"},
        {"a frozen enemy sounds frozen", kindOf(game::UnitType::guard),
         [](game::EnemyUnit& e) { e.isFrozen = true; }, true, true, true, "frozen"},
        {"an invincible enemy lets the bolt through", kindOf(game::UnitType::guard),
         [](game::EnemyUnit& e) { e.isInvinsible = true; }, false, false, false, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto e = target(r.row);
        if (r.setUp) r.setUp(*e);
        const double before = e->health;
        auto bolt = fire();
        ASSERT_TRUE(bolt);
        h.audio().clearCalls();
        touch(*bolt, *e);
        EXPECT_EQ(e->health < before, r.hurt);
        if (r.row.role == game::EnemyRow::Role::Animal) {
            // 99 against its 1 health: it dies at once.
            EXPECT_TRUE(e->isDead);
        }
        EXPECT_EQ(bolt->isRemoved(), r.spent);
        EXPECT_EQ(e->isAggro, r.aggroAfter);
        if (r.sound) {
            // The bolt's own sound; a unit the hit lands on sounds again through its damage
            // handler, except a frozen one, whose ice cracks instead.
            if (e->isFrozen) {
                EXPECT_EQ(played(r.sound), 1);
            } else {
                EXPECT_GE(played(r.sound), 1);
            }
        }
        // Only the units that spend the bolt (and the animal) flash.
        EXPECT_EQ(explosions() > 0, r.spent || r.hurt);
        e->removeSelf();
        h.advanceMs(1100);
    }
}

// A wall the robot stands against does not swallow the bolt: walls and solid props stop it only
// after its first 30 ms; a prop that is neither never does.
TEST_F(LaserTest, WallsAndSolidPropsStopTheBoltOnlyAfterItsFirst30Ms) {
    const struct {
        const char* name;
        game::PropRow def;
        bool stops;
    } rows[] = {
        {"a wall", {.type = propKind("wall"), .objectCollider = false, .wall = true}, true},
        {"a solid prop",
         {.type = game::PropType::rock, .objectCollider = true, .wall = false},
         true},
        {"a prop of neither kind",
         {.type = propKind("flowers"), .objectCollider = false, .wall = false},
         false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto p = prop(r.def, -300);
        auto bolt = fire();
        ASSERT_TRUE(bolt);
        touch(*bolt, *p, 1);  // 17 ms after firing
        EXPECT_FALSE(bolt->isRemoved());
        EXPECT_EQ(explosions(), 0);
        touch(*bolt, *p, 1);  // 33 ms
        EXPECT_EQ(bolt->isRemoved(), r.stops);
        EXPECT_EQ(explosions(), r.stops ? 1 : 0);
        h.advanceMs(1000);  // a bolt nothing stopped is gone after a second
        EXPECT_TRUE(bolt->isRemoved());
        p->removeSelf();
    }
}

}  // namespace
