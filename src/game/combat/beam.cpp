/*
 * Fires the robot's beam as three things started together: a ray that follows the robot, a still
 * sensor rectangle that finds enemies, and a recoil. A contact with the rectangle is sorted by the
 * kind of enemy; an ordinary one takes a first hit and then repeated ones from a timer whose
 * handle is kept on the enemy. That timer is cancelled once the enemy is dead or cannot be hurt.
 * The robot counts as beaming until the ray's own timer ends.
 */
#include "game/combat/beam.hpp"

#include <memory>

#include "game/behaviour/aggro.hpp"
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
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// The ray looks longer than it reaches: its 119 wide frame grows by 1.6 to about 190, while the
// hit area is 149 long.
constexpr double kBeamReach = 149, kBeamWidth = 10;
// The hit area goes 300 ms before the ray, so the fading end of the beam starts no new hits.
constexpr double kHitAreaMs = 1200, kBeamMs = 1500;
constexpr double kBeamGrowMs = 300;
constexpr double kBeamPowerFactor = 1.2;
constexpr double kBeamHitStopMs = 100, kTickHitStopMs = 30, kHitStopScale = 0.05;
constexpr double kTickMs = 250, kRepeatMs = 1000;

// The robot's recoil while the beam fires: a speed against the aim, then how long it lasts.
struct RecoilStep {
    double speed, ms;
};
// Hard, soft, hard: a 250 ms shudder in all.
constexpr RecoilStep kBeamRecoil[] = {{150, 100}, {10, 50}, {150, 100}};

// Recoil step `i`, then the next after its time; at the end the robot and the hero stand still.
void recoilStep(World& w, std::size_t i, double ux, double uy) {
    auto robot = w.robot();
    if (!robot || !robotShotsMayGoOn(w)) return;
    auto& physics = platform::physics();
    // One past the last step ends the chain. Zero speed has to be set here, as each step only sets
    // a speed and nothing else in the chain takes it away.
    if (i == std::size(kBeamRecoil)) {
        physics.setLinearVelocity(*robot, 0, 0);
        if (auto hero = w.hero()) physics.setLinearVelocity(*hero, 0, 0);
        return;
    }
    const RecoilStep& step = kBeamRecoil[i];
    // Against the aim: firing right, with (1, 0), the first step moves the robot at -150 across.
    physics.setLinearVelocity(*robot, -step.speed * ux, -step.speed * uy);
    platform::timers().performWithDelay(
        *robot, step.ms, whileVisiting(w, [i, ux, uy](World& w) { recoilStep(w, i + 1, ux, uy); }));
}

// One repeated hit, with the damage worked out at first contact and not anew.
void beamTick(World& w, const std::weak_ptr<EnemyUnit>& ref, double damage) {
    auto enemy = ref.lock();
    if (!enemy || enemy->isRemoved()) return;
    // Clears the handle as well as stopping the timer, so the enemy no longer holds a cancelled
    // one.
    if (enemy->isDead || enemy->isInvinsible) {
        platform::timers().cancel(enemy->damageTimer);
        enemy->damageTimer = {};
        return;
    }
    enemyTakeDamage(w, *enemy, damage);
    applyLagEffect(w, kTickHitStopMs, kHitStopScale, enemy.get());
    knockBackFromRobot(w, enemy.get());
    shakeCamera(w, 200, 2);
}

void beamHitsEnemy(World& w, EnemyUnit& enemy) {
    // Damage equal to its health, so power and factor do not matter. This comes before the shield
    // test, which an animal therefore never reaches.
    if (enemy.kind == UnitKind::animal) {
        applyLagEffect(w, kBeamHitStopMs, kHitStopScale, &enemy);
        enemyTakeDamage(w, enemy, enemy.health);
        shakeCameraAll(w, 220, 2);
        return;
    }
    // Feels like a hit, with the pause and the shake, but takes no damage and starts no timer.
    if (rowOf(enemy).conduct.activator == Conduct::Activator::rocket) {
        applyLagEffect(w, kBeamHitStopMs, kHitStopScale, &enemy);
        shakeCameraAll(w, 220, 2);
        return;
    }
    // A shield stops everything below, including becoming the target and being angered.
    if (enemy.shielded) return;
    const double damage = robotShotDamage(w, enemy, kBeamPowerFactor, 1);
    enemyTakeDamage(w, enemy, damage);
    startBeamHits(w, enemy, damage);
    setTarget(w, enemy.as<EnemyUnit>());
    setAggro(w, enemy, true);
    applyLagEffect(w, kBeamHitStopMs, kHitStopScale, &enemy);
    w.ctx.sounds.playSound(enemyHitSound(enemy));
    if (rowOf(enemy).knockedBackByRobot) knockBackFromRobot(w, &enemy);
    shakeCamera(w, 220, 2);
}

void onBeamContact(World& w, const platform::CollisionEvent& e) {
    if (!e.began()) return;
    // An enemy that cannot be hurt at this moment of contact is passed over, and staying inside
    // the area does not count as a new contact.
    if (EnemyUnit* enemy = struckEnemy(e); enemy && !enemy->isInvinsible) beamHitsEnemy(w, *enemy);
}

void makeBeamSprite(World& w, platform::Group& layer, Robot& robot, double degrees) {
    auto sheet = platform::newImageSheet("Characters/EnemyEffects/ringBlast.png",
                                         {.frameWidth = 119, .frameHeight = 26, .numFrames = 28});
    auto beam = platform::newSprite(
        layer, sheet, {{.name = "beam", .start = 1, .count = 17, .time = kBeamMs, .loopCount = 1}});
    beam->debugName = "robotBeam";
    // Anchored at its near end, so the ray turns about the robot and grows away from it.
    beam->anchorX = 0;
    beam->anchorY = 0.5;
    beam->x = robot.x;
    beam->y = robot.y;
    beam->rotation = degrees;
    beam->setSequence("beam");
    beam->play();
    platform::transitions().to(*beam,
                               {.alpha = 0.9, .xScale = 1.6, .yScale = 1.2, .time = kBeamGrowMs});

    // The listener belongs to the sprite, so holding it strongly would let the sprite keep itself
    // alive.
    std::weak_ptr<platform::Sprite> beamRef = beam;
    platform::frameListeners().add(*beam, whileVisiting(w, [beamRef](World& w) {
        auto b = beamRef.lock();
        auto r = w.robot();
        if (!b || !r) return;
        b->x = r->x;
        b->y = r->y;
    }));
    // Matches the single 1500 ms run of the animation, and also ends the robot's beaming state.
    platform::timers().performWithDelay(*beam, kBeamMs, whileVisiting(w, [beamRef](World& w) {
        if (auto b = beamRef.lock()) b->removeSelf();
        if (auto r = w.robot()) r->isBeaming = false;
    }));
}

// The hit area stays where it was fired while the ray follows the robot.
void makeHitArea(World& w, platform::Group& layer, const Robot& robot, double degrees) {
    auto area = platform::newRect(layer, robot.x, robot.y, kBeamReach, kBeamWidth);
    area->debugName = "beamHitArea";
    area->anchorX = 0;
    area->rotation = degrees;
    area->isVisible = false;
    platform::FixtureDef body = platform::FixtureDef::box(kBeamReach, kBeamWidth);
    // Finds enemies without pushing them.
    body.isSensor = true;
    auto& physics = platform::physics();
    physics.addBody(*area, platform::BodyType::Dynamic, {body});
    physics.addCollisionListener(*area, whileVisiting(w, onBeamContact));
    std::weak_ptr<platform::Rect> areaRef = area;
    platform::timers().performWithDelay(*area, kHitAreaMs, [areaRef] {
        if (auto a = areaRef.lock()) a->removeSelf();
    });
}

}  // namespace

void fireRobotBeam(World& w, EnemyUnit* target) {
    // Worked out once, so the ray, the hit area and the recoil share one direction.
    const ShotAim aim = shotAim(w, target);
    auto robot = w.robot();
    platform::Group* layer = w.layer(&Layers::main2Group);
    if (!robot || !layer || !robotShotsMayGoOn(w)) return;
    makeBeamSprite(w, *layer, *robot, aim.degrees);
    w.ctx.sounds.playSound("beamDown");
    robot->isBeaming = true;
    makeHitArea(w, *layer, *robot, aim.degrees);
    recoilStep(w, 0, aim.ux, aim.uy);
}

void startBeamHits(World& w, EnemyUnit& enemy, double damage) {
    auto& timers = platform::timers();
    // Stops an earlier run first, since the enemy has room for only one handle and overwriting it
    // would leave the old timer ticking out of reach.
    timers.cancel(enemy.damageTimer);
    std::weak_ptr<EnemyUnit> ref = enemy.as<EnemyUnit>();
    enemy.damageTimer = timers.performWithDelay(
        enemy, kTickMs, whileVisiting(w, [ref, damage](World& w) { beamTick(w, ref, damage); }), 0);
    timers.performWithDelay(enemy, kRepeatMs, [ref] {
        auto e = ref.lock();
        if (!e) return;
        platform::timers().cancel(e->damageTimer);
        e->damageTimer = {};
    });
}

}  // namespace game
