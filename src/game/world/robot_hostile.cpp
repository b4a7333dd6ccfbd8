/*
 * Switches the robot between companion and opponent and handles its shots. `angryRobot` starts a
 * repeating timer, each tick of it runs `shootHero`, and `normalRobot` cancels it. A shot is a
 * sensor body whose collision listener deals the damage and ends it, while two timers of its own
 * first let it hit walls and later remove it. Steps that run after a delay test again whether the
 * hero lives and the stage is not being left, except for the plain removal of a shot.
 */
#include "game/world/robot_hostile.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/world/hero.hpp"
#include "game/world/robot.hpp"
#include "game/world/world_object.hpp"
#include "game/world/world_state.hpp"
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
    using WorldObject::kind;  // the game's kind, not the display kind
    // Set 30 ms after firing. At speed 350 the shot has then flown about 10 units, so a robot
    // standing against a wall can still fire.
    bool wallable = false;
};

bool shotsMayGoOn() {
    auto hero = worldHero();
    return hero && !hero->isDead && !appState().leavingStage;
}

// floor(power + laser upgrade + 2..luck - half the hero's defence), at least 1.
double shotDamage(const WorldState& w, const Robot& robot, const Hero& hero) {
    double roll = platform::random(2, robot.luck);
    // Power 5, upgrade 2, roll 3 and defence 7 give 10 - 3.5 = 6.5, so 6 damage; with defence 30
    // the sum is -5 and the hit still costs 1.
    double damage = std::floor(robot.power + w.robotUpgrade + roll - hero.def * 0.5);
    return std::max(1.0, damage);
}

void burst(RobotShot& shot) {
    createExplosion(shot.x, shot.y);
    shot.removeSelf();
}

// The shot strikes the hero's hurt box unless he dodges through it, and bursts on walls and
// solid props once it has cleared the robot.
void onShotCollision(const platform::CollisionEvent& e) {
    if (!e.began()) return;
    auto* shot = dynamic_cast<RobotShot*>(e.self);
    // A shot that has already burst can still be reported in another contact, which is ignored
    // here.
    if (!shot || shot->isRemoved()) return;
    WorldState* w = world();
    auto* hero = dynamic_cast<Hero*>(e.other);
    if (w && hero && hero->name == "Hero" && !hero->isDead && e.otherElement == Hero::kHurtBox &&
        !hero->dashing) {
        auto robot = worldRobot();
        if (robot) heroTakeDamage(*hero, shotDamage(*w, *robot, *hero));
        // The shot ends even if the robot is gone; only the damage, which needs its values, is
        // left out.
        burst(*shot);
        return;
    }
    const WorldObject* other = worldObject(e.other);
    if (other && (other->wall || other->objectCollider) && shot->wallable) burst(*shot);
}

}  // namespace

void angryRobot() {
    WorldState* w = world();
    auto robot = worldRobot();
    // The test for `angry` keeps it at one timer: a second would overwrite the stored handle, and
    // the first could no longer be cancelled.
    if (!w || !robot || robot->angry) return;
    robot->angry = true;
    robot->distanToHero = 0.008;
    robot->setFillColor(1, 0.4f, 0.4f);
    w->robotShootingHero = platform::timers().performWithDelay(
        *robot, kShotInterval, [] { shootHero(); }, 0);
}

void normalRobot() {
    WorldState* w = world();
    if (!w) return;
    if (auto hero = worldHero()) hero->isMoving = false;
    if (auto robot = worldRobot()) {
        robot->angry = false;
        robot->distanToHero = 0.04;
        robot->setFillColor(1, 1, 1);
    }
    // Stands outside the robot's own block, so the shooting ends even when the robot no longer
    // exists.
    if (w->robotShootingHero) {
        platform::timers().cancel(w->robotShootingHero);
        w->robotShootingHero = {};
    }
}

void shootHero() {
    WorldState* w = world();
    auto robot = worldRobot();
    auto hero = worldHero();
    platform::Group* layer = worldGroup(&WorldState::worldLayer);
    if (!w || !robot || !hero || !layer || !shotsMayGoOn() || !robot->angry) return;
    // An empty supply does not stop the timer; shooting resumes at a later tick once
    // `currentBullets` is above zero.
    if (w->currentBullets <= 0) return;
    w->currentBullets -= 1;

    // Aims 5 units above the hero's position, as y grows downwards.
    double vx = hero->x - robot->x, vy = hero->y - robot->y - 5;
    double len = std::hypot(vx, vy);
    // If the aim point coincides with the robot, the length is 0 and the shot goes to the right,
    // which avoids a division by zero.
    double ux = len > 0 ? vx / len : 1, uy = len > 0 ? vy / len : 0;

    auto shot = platform::newImageRect<RobotShot>(*layer, "Background/photon2.png", 12, 3);
    shot->debugName = "robotShot";
    shot->x = robot->x;
    shot->y = robot->y;
    // The image lies along its flight: straight down (0, 1) gives 90 degrees.
    shot->rotation = std::atan2(uy, ux) * 180 / std::numbers::pi;
    shot->setFillColor(1, 0.5f, 0.5f);
    audioManager().playSound("phaser");
    platform::FixtureDef body = platform::FixtureDef::box(12, 3);
    body.isSensor = true;
    auto& physics = platform::physics();
    physics.addBody(*shot, platform::BodyType::Dynamic, {body});
    physics.setLinearVelocity(*shot, kShotSpeed * ux, kShotSpeed * uy);
    physics.addCollisionListener(*shot, onShotCollision);

    // Recoil pushes the robot against the shot's direction. As a sensor it passes through
    // obstacles meanwhile, about 10 units in the 100 ms until the timer below stops it and makes
    // it solid again.
    physics.setLinearVelocity(*robot, -kRecoilSpeed * ux, -kRecoilSpeed * uy);
    physics.setSensor(*robot, true);
    std::weak_ptr<Robot> robotRef = robot;
    platform::timers().performWithDelay(*robot, 100, [robotRef] {
        auto r = robotRef.lock();
        if (!r || r->isRemoved() || !shotsMayGoOn()) return;
        platform::physics().setLinearVelocity(*r, 0, 0);
        platform::physics().setSensor(*r, false);
    });

    std::weak_ptr<RobotShot> shotRef = shot;
    platform::timers().performWithDelay(*shot, 30, [shotRef] {
        auto s = shotRef.lock();
        if (s && shotsMayGoOn()) s->wallable = true;
    });
    // Limits a shot that hits nothing to one second, or about 350 units of flight.
    platform::timers().performWithDelay(*shot, 1000, [shotRef] {
        if (auto s = shotRef.lock()) s->removeSelf();
    });
}

}  // namespace game
