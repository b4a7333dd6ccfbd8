/*
 * Makes the robot turn on the hero and back. angryRobot() starts a repeating timer that calls
 * shootHero(), and normalRobot() cancels it through the handle kept in w.party. Each shot is a
 * sensor body with its own collision listener and lifetime, and it costs a bullet from the party's
 * count. The delayed steps ask shotsMayGoOn() first, so they stop acting once the hero is dead or
 * the scene is being left.
 */
#include "game/combat/robot_hostile.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/core/world_object.hpp"
#include "game/hero/hero.hpp"
#include "game/hero/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

constexpr double kShotInterval = 800;
constexpr double kShotSpeed = 350, kRecoilSpeed = 100;

// A shot of the angry robot; it may hit walls once `wallable`.
struct RobotShot : platform::Image, WorldObject {
    using Image::Image;
    static constexpr Category kCategory = Category::shot;
    bool wallable = false;
};

bool shotsMayGoOn(const World& w) {
    auto hero = w.hero();
    return hero && !hero->isDead && !w.ctx.app.leavingStage;
}

// floor(power + laser upgrade + 2..luck - half the hero's defence), at least 1.
double shotDamage(const World& w, const Robot& robot, const Hero& hero) {
    // With power 10, upgrade 2, a roll of 3 and defence 7 the sum is 11.5 and the damage 11; with
    // defence 40 it is -5 and the damage 1. The roll needs a luck of at least 2.
    double roll = platform::random(2, robot.luck);
    double damage = std::floor(robot.power + w.party.robotUpgrade + roll - hero.def * 0.5);
    return std::max(1.0, damage);
}

void burst(World& w, RobotShot& shot) {
    createExplosion(w, shot.x, shot.y);
    shot.removeSelf();
}

// The shot strikes the hero's hurt box unless he dodges through it, and bursts on walls and
// solid props once it has cleared the robot.
void onShotCollision(World& w, const platform::CollisionEvent& e) {
    if (!e.began()) return;
    auto* shot = recordAs<RobotShot>(e.self);
    // A shot that touches two things at once may be reported again after it has burst; the second
    // report ends here.
    if (!shot || shot->isRemoved()) return;
    auto* hero = recordAs<Hero>(e.other);
    if (hero && hero->name == "Hero" && !hero->isDead && e.otherElement == kHurt &&
        !hero->dashing()) {
        // A shot can outlast the robot. It then bursts on the hero without hurting him, as the
        // damage is worked out from the robot's values.
        if (auto robot = w.robot()) heroTakeDamage(w, *hero, shotDamage(w, *robot, *hero));
        burst(w, *shot);
        return;
    }
    const WorldObject* other = worldObject(e.other);
    // A dodging hero falls through to this test, so he does not stop the shot himself.
    if (other && (other->wall || other->objectCollider) && shot->wallable) burst(w, *shot);
}

}  // namespace

void angryRobot(World& w) {
    auto robot = w.robot();
    // The second test keeps a repeated call from starting another timer, whose handle would
    // replace the first and leave that one running.
    if (!robot || robot->angry) return;
    robot->angry = true;
    robot->distanToHero = 0.008;
    robot->setFillColor(1, 0.4f, 0.4f);
    // The first shot comes 800 ms after the change, not at once.
    w.party.robotShootingHero =
        platform::timers().performWithDelay(*robot, kShotInterval, whileVisiting(w, shootHero), 0);
}

void normalRobot(World& w) {
    if (auto hero = w.hero()) hero->isMoving = false;
    if (auto robot = w.robot()) {
        robot->angry = false;
        robot->distanToHero = 0.04;
        robot->setFillColor(1, 1, 1);
    }
    // Outside the robot's block, so the timer is stopped even when the robot is gone. Clearing the
    // handle makes a second call harmless.
    if (w.party.robotShootingHero) {
        platform::timers().cancel(w.party.robotShootingHero);
        w.party.robotShootingHero = {};
    }
}

void shootHero(World& w) {
    auto robot = w.robot();
    auto hero = w.hero();
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!robot || !hero || !layer || !shotsMayGoOn(w) || !robot->angry) return;
    // An empty count skips this shot but leaves the timer running, so the shooting resumes when
    // there are bullets again.
    if (w.party.currentBullets <= 0) return;
    w.party.currentBullets -= 1;

    // Aims 5 units above the hero's own position. For a hero 30 to the right and 45 below, the
    // vector is (30, 40), its length 50 and the direction (0.6, 0.8), which gives the shot a
    // velocity of (210, 280) and the robot a recoil of (-60, -80).
    double vx = hero->x - robot->x, vy = hero->y - robot->y - 5;
    double len = std::hypot(vx, vy);
    // With both at the same point there is no direction to divide out, so the shot flies to the
    // right.
    double ux = len > 0 ? vx / len : 1, uy = len > 0 ? vy / len : 0;

    auto shot = platform::newImageRect<RobotShot>(*layer, "Background/photon2.png", 12, 3);
    shot->debugName = "robotShot";
    setCategory(*shot, Category::shot);
    shot->x = robot->x;
    shot->y = robot->y;
    shot->rotation = std::atan2(uy, ux) * 180 / std::numbers::pi;
    shot->setFillColor(1, 0.5f, 0.5f);
    w.ctx.sounds.playSound("phaser");
    platform::FixtureDef body = platform::FixtureDef::box(12, 3);
    body.isSensor = true;
    auto& physics = platform::physics();
    physics.addBody(*shot, platform::BodyType::Dynamic, {body});
    physics.setLinearVelocity(*shot, kShotSpeed * ux, kShotSpeed * uy);
    physics.addCollisionListener(*shot, whileVisiting(w, onShotCollision));

    physics.setLinearVelocity(*robot, -kRecoilSpeed * ux, -kRecoilSpeed * uy);
    // As a sensor the robot is not stopped by what the recoil pushes it into; after 100 ms it is
    // halted and made solid again.
    physics.setSensor(*robot, true);
    std::weak_ptr<Robot> robotRef = robot;
    platform::timers().performWithDelay(*robot, 100, whileVisiting(w, [robotRef](World& w) {
        auto r = robotRef.lock();
        if (!r || r->isRemoved() || !shotsMayGoOn(w)) return;
        platform::physics().setLinearVelocity(*r, 0, 0);
        platform::physics().setSensor(*r, false);
    }));

    std::weak_ptr<RobotShot> shotRef = shot;
    platform::timers().performWithDelay(*shot, 30, whileVisiting(w, [shotRef](World& w) {
        auto s = shotRef.lock();
        if (s && shotsMayGoOn(w)) s->wallable = true;
    }));
    // Ends a shot that has hit nothing. At one shot every 800 ms, two can be in flight for a
    // while.
    platform::timers().performWithDelay(*shot, 1000, [shotRef] {
        if (auto s = shotRef.lock()) s->removeSelf();
    });
}

}  // namespace game
