/*
 * Turns an aim into a flying bolt and judges what the bolt meets. A shot starts in shotAim, which
 * yields a direction from a target or the hero's movement. fireRobotBolt then builds the bolt,
 * pushes the robot back and arms three timers: end of recoil, wallable, end of life. Contacts go
 * to the function named in the BoltKind, and stopBoltAtWall, struckEnemy and robotShotDamage are
 * the pieces such a function can use.
 */
#include "game/combat/robot_shot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/combat/hit_feedback.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

constexpr double kBoltSpeed = 350, kBoltRecoilSpeed = 100;
constexpr double kRecoilMs = 100, kBoltLifeMs = 1000;
constexpr double kAimAboveTarget = 5;
constexpr double kUnmovedAim = 2;

void endRecoil(World& w, const std::weak_ptr<Robot>& ref) {
    auto robot = ref.lock();
    if (!robot || robot->isRemoved() || !robotShotsMayGoOn(w)) return;
    platform::physics().setLinearVelocity(*robot, 0, 0);
    platform::physics().setSensor(*robot, false);
}

}  // namespace

ShotAim shotAim(const World& w, const EnemyUnit* target) {
    ShotAim aim;
    auto robot = w.robot();
    auto hero = w.hero();
    // A friendly, dead or removed target fails this test, and the shot then follows the hero's
    // movement as if no target had been given.
    if (target && target->isEnemy && !target->isDead && !target->isRemoved() && robot) {
        aim.dx = target->x - robot->x;
        aim.dy = target->y - robot->y - kAimAboveTarget;
    } else if (hero && (hero->dx != 0 || hero->dy != 0)) {
        aim.dx = hero->dx;
        aim.dy = hero->dy;
    } else {
        aim.dx = aim.dy = kUnmovedAim;
    }
    const double length = std::hypot(aim.dx, aim.dy);
    // With no length, as when the target is exactly 5 units below the robot, the default direction
    // (1, 0) stays and atan2 gives 0 degrees, so flight and picture still agree.
    if (length > 0) {
        aim.ux = aim.dx / length;
        aim.uy = aim.dy / length;
    }
    aim.degrees = std::atan2(aim.dy, aim.dx) * 180 / std::numbers::pi;
    return aim;
}

bool robotShotsMayGoOn(const World& w) {
    auto hero = w.hero();
    return hero && !hero->isDead && !w.ctx.app.leavingStage;
}

std::shared_ptr<RobotBolt> fireRobotBolt(World& w, const ShotAim& aim, const BoltKind& kind) {
    auto robot = w.robot();
    platform::Group* layer = w.layer(&Layers::worldLayer);
    // Leaves before anything is changed, so a null result also means no recoil and no timers.
    if (!robot || !layer) return nullptr;
    auto bolt = platform::newImageRect<RobotBolt>(*layer, kind.image, kind.width, kind.height);
    setCategory(*bolt, Category::shot);
    bolt->debugName = kind.debugName;
    bolt->x = robot->x;
    bolt->y = robot->y;
    bolt->rotation = aim.degrees;

    auto& physics = platform::physics();
    platform::FixtureDef body = platform::FixtureDef::box(kind.width, kind.height);
    body.isSensor = true;
    physics.addBody(*bolt, platform::BodyType::Dynamic, {body});
    // For the unmoved aim (2, 2) the unit vector is about (0.707, 0.707): the bolt flies at about
    // 247 on each axis, turned by 45 degrees.
    physics.setLinearVelocity(*bolt, kBoltSpeed * aim.ux, kBoltSpeed * aim.uy);
    std::weak_ptr<RobotBolt> boltRef = bolt;
    // The listener copies the contact function and holds the bolt weakly, so it neither needs
    // `kind` after this call nor keeps a removed bolt alive.
    physics.addCollisionListener(
        *bolt, whileVisiting(
                   w, [boltRef, hit = kind.onContact](World& w, const platform::CollisionEvent& e) {
                       auto b = boltRef.lock();
                       if (!e.began() || !b || b->isRemoved() || !hit) return;
                       hit(w, *b, e);
                   }));

    physics.setLinearVelocity(*robot, -kBoltRecoilSpeed * aim.ux, -kBoltRecoilSpeed * aim.uy);
    physics.setSensor(*robot, true);
    platform::timers().performWithDelay(
        *robot, kRecoilMs,
        whileVisiting(w, [ref = std::weak_ptr<Robot>(robot)](World& w) { endRecoil(w, ref); }));

    platform::timers().performWithDelay(*bolt, kind.wallableAfterMs,
                                        whileVisiting(w, [boltRef](World& w) {
                                            auto b = boltRef.lock();
                                            if (b && robotShotsMayGoOn(w)) b->wallable = true;
                                        }));
    // Unlike the other two timers this one does not ask robotShotsMayGoOn, so a bolt in flight is
    // still removed after the hero has died.
    platform::timers().performWithDelay(*bolt, kBoltLifeMs, [boltRef] {
        if (auto b = boltRef.lock()) b->removeSelf();
    });
    return bolt;
}

bool stopBoltAtWall(World& w, RobotBolt& bolt, const platform::CollisionEvent& e) {
    const WorldObject* other = worldObject(e.other);
    // `wallable` is read at the moment of the contact; false leaves the bolt flying and lets the
    // caller go on with other checks.
    if (!other || !(other->wall || other->objectCollider) || !bolt.wallable) return false;
    createExplosion(w, bolt.x, bolt.y);
    bolt.removeSelf();
    return true;
}

EnemyUnit* struckEnemy(const platform::CollisionEvent& e) {
    auto* unit = recordAs<EnemyUnit>(e.other);
    if (!unit || !unit->isEnemy || unit->isDead || e.otherElement != kHurt) return nullptr;
    return unit;
}

double robotShotDamage(const World& w, const EnemyUnit& enemy, double powerFactor, int luckFrom) {
    auto robot = w.robot();
    if (!robot) return 1;
    const double roll = platform::random(luckFrom, robot->luck);
    // Power 5, factor 1.5, upgrade 1, roll 2 and defence 3 give 7.5, floored to 7; with defence 20
    // the sum is negative and the result is 1.
    const double damage =
        std::floor(robot->power * powerFactor + w.party.robotUpgrade + roll - enemy.def);
    return std::max(1.0, damage);
}

}  // namespace game
