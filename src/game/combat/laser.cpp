/*
 * Turns the laser button into shots of the robot and decides what a plain bolt does when it lands.
 * Letting the button go picks beam or bolt by charge, bullets and ability, and takes the bullets
 * from the party's shared count. The bolt carries onLaserContact with it, which handles an enemy
 * first and then, if the bolt is still there, a wall.
 */
#include "game/combat/laser.hpp"

#include "game/behaviour/aggro.hpp"
#include "game/combat/beam.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/robot_shot.hpp"
#include "game/combat/targeting.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

constexpr double kShootLockMs = 130;
constexpr int kBeamBullets = 4;
constexpr double kAnimalLaserDamage = 99;
constexpr double kLaserWallableMs = 30;

// Bosses stand their ground, and so do the kinds whose rows say so.
bool pushedByLaser(const EnemyUnit& enemy) {
    // Both flags of the row are needed: a kind the robot cannot knock back is not pushed by its
    // laser either.
    const EnemyRow& row = rowOf(enemy);
    return !enemy.isBoss && row.knockedBackByRobot && row.pushedByLaser;
}

// Target and aggro are set before the damage, so they do not depend on the unit surviving it.
void strike(World& w, EnemyUnit& enemy, double damage) {
    setTarget(w, enemy.as<EnemyUnit>());
    setAggro(w, enemy, true);
    enemyTakeDamage(w, enemy, damage);
}

// A bolt on an enemy's hurt sensor. An animal lets it fly on; anything else spends it.
void laserHitsEnemy(World& w, RobotBolt& bolt, EnemyUnit& enemy) {
    // Returns with the bolt still in flight, so one bolt can hit several animals in a line. They
    // become neither target nor aggressive.
    if (enemy.kind == UnitKind::animal) {
        enemyTakeDamage(w, enemy, kAnimalLaserDamage);
        createExplosion(w, bolt.x, bolt.y);
        return;
    }
    const double damage = robotShotDamage(w, enemy, 1, 0);
    if (enemy.isBoss) {
        // A boss the hero has not provoked shrugs the bolt off.
        if (enemy.isAggro) {
            setTarget(w, enemy.as<EnemyUnit>());
            setAggro(w, enemy, true);
            if (!enemy.shielded) enemyTakeDamage(w, enemy, damage);
        }
    } else if (rowOf(enemy).conduct.activator != Conduct::Activator::rocket) {
        // A rocket activator skips this branch: it takes no damage and is not provoked, yet it
        // spends the bolt like the others.
        w.fight.enemyEngaged = true;
        strike(w, enemy, damage);
    }
    createExplosion(w, bolt.x, bolt.y);
    w.ctx.sounds.playSound(enemy.isFrozen ? "frozen" : enemyHitSound(enemy, true));
    if (pushedByLaser(enemy)) knockBackFromRobot(w, &enemy);
    bolt.removeSelf();
    shakeCameraAll(w, 200, 2.5);
}

void onLaserContact(World& w, RobotBolt& bolt, const platform::CollisionEvent& e) {
    if (EnemyUnit* enemy = struckEnemy(e); enemy && !enemy->isInvinsible) {
        laserHitsEnemy(w, bolt, *enemy);
        // A spent bolt must not reach the wall test; after an animal it is still flying and does.
        if (bolt.isRemoved()) return;
    }
    stopBoltAtWall(w, bolt, e);
}

void emptyCharge(Robot& robot) {
    robot.isCharging = false;
    robot.chargeLevel = 0;
    robot.chargeShot = false;
}

void release(World& w, Robot& robot) {
    auto hero = w.hero();
    if (!hero || !hero->canShoot || w.fight.enemyDying) return;
    // Locked before the shot is chosen, so a release with no bullets left also costs the 130 ms.
    hero->canShoot = false;
    platform::timers().performWithDelay(*hero, kShootLockMs, whileVisiting(w, [](World& w) {
        if (auto h = w.hero()) h->canShoot = true;
    }));
    // Held as a shared pointer so that the target stays alive while the raw pointer is in use
    // below.
    const std::shared_ptr<EnemyUnit> target = w.fight.currentTarget.lock();
    // With 6 bullets a charged beam leaves 2. With 3, or without the ability, the same full charge
    // fires a plain bolt for one bullet.
    if (robot.chargeShot && w.party.currentBullets >= kBeamBullets &&
        w.gameData.flag("ability", "beam")) {
        w.party.currentBullets -= kBeamBullets;
        fireRobotBeam(w, target.get());
    } else {
        fireRobotLaser(w, target.get());
    }
}

}  // namespace

void onLaserButton(World& w, const platform::ButtonEvent& event) {
    auto robot = w.robot();
    if (!robot || robot->angry) return;
    switch (event.phase) {
        case ButtonPhase::Began:
            robot->isCharging = true;
            break;
        case ButtonPhase::Cancelled:
            emptyCharge(*robot);
            break;
        case ButtonPhase::Ended:
            // release reads `chargeShot`, so it must run before emptyCharge clears it. The charge
            // is lost even if the shot was refused.
            release(w, *robot);
            emptyCharge(*robot);
            break;
        case ButtonPhase::Moved:
            break;
    }
}

void fireRobotLaser(World& w, EnemyUnit* target) {
    // A refused shot costs no bullet and makes no sound.
    if (!robotShotsMayGoOn(w) || w.party.currentBullets <= 0) return;
    const ShotAim aim = shotAim(w, target);
    w.party.currentBullets -= 1;
    fireRobotBolt(w, aim,
                  {.image = "Background/photon.png",
                   .width = 12,
                   .height = 3,
                   .wallableAfterMs = kLaserWallableMs,
                   .debugName = "laserBolt",
                   .onContact = onLaserContact});
    w.ctx.sounds.playSound("phaser");
}

}  // namespace game
