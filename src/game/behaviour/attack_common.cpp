/*
 * Gives enemy attacks their common parts: tests of whether a step may still run, the roll and
 * delivery of a blow, aim vectors, delays, contact listeners, and the bodies and sprites of shots
 * and hit areas. A blow flows from a contact listener through the test for the hero to the damage
 * roll, then to the hero's damage and push. Delays and listeners go through the same visit
 * wrapper, and callbacks that need an enemy or object later hold it weakly and test it again when
 * they run.
 */
#include "game/behaviour/attack_common.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "game/behaviour/enemy_animation.hpp"
#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

bool techniqueMayRun(const World& w, const EnemyUnit& enemy) {
    auto hero = w.hero();
    return !enemy.isRemoved() && !enemy.isDead && hero && !hero->isRemoved() &&
           !w.ctx.app.leavingStage;
}

// Neither the hero nor the enemy's removal is tested here, so a caller that goes on to touch the
// sprite has to test for removal itself.
bool mayStrike(const World& w, const EnemyUnit& e) {
    return !e.isDead && !e.isFrozen && !e.isPull && !w.ctx.app.leavingStage;
}

bool present(const std::shared_ptr<platform::DisplayObject>& obj) {
    return obj && !obj->isRemoved();
}

Hero* heroStruck(const platform::CollisionEvent& e) {
    if (!e.began() || e.otherElement != kHurt) return nullptr;
    auto* hero = recordAs<Hero>(e.other);
    return hero && hero->isHittable ? hero : nullptr;
}

// The result is also kept in the enemy's dps. With str 10, power 2, a roll of 3, gear 4 and def 6
// the blow is 15 - 10 = 5, or 11 without defence; a guard of 20 would give -5, raised to 1. A luck
// below 1 counts as 1, so the roll's range is never empty.
int rollContactDamage(EnemyUnit& enemy, const Hero& hero, bool withDefence) {
    const int roll = platform::random(1, std::max(1, enemy.luck));
    const int guard = hero.gear + (withDefence ? hero.def : 0);
    enemy.dps = std::max(1, static_cast<int>(std::floor(enemy.str + enemy.power + roll - guard)));
    return enemy.dps;
}

void hurtHero(World& w, EnemyUnit& enemy, Hero& hero, const platform::DisplayObject* source,
              double pushSpeed) {
    heroTakeDamage(w, hero, rollContactDamage(enemy, hero));
    pushBackHero(w, source, pushSpeed);
}

void hurtsHeroWhileAlive(World& w, EnemyUnit& enemy, platform::DisplayObject& area, double pushBack,
                         bool pushFromEnemy) {
    std::weak_ptr<EnemyUnit> owner = enemy.as<EnemyUnit>();
    onContactBegan(w, area,
                   [owner, pushBack, pushFromEnemy](World& w, const platform::CollisionEvent& e) {
                       auto enemy = owner.lock();
                       Hero* hero = heroStruck(e);
                       // A contact that begins during a dash is spent: only beginnings are heard,
                       // so this area cannot hurt the hero until he touches it anew.
                       if (!enemy || enemy->isDead || !hero || hero->dashing()) return;
                       const platform::DisplayObject* from = e.self;
                       if (pushFromEnemy) from = enemy.get();
                       hurtHero(w, *enemy, *hero, from, pushBack);
                   });
}

void endOfAttackReset(World& w, EnemyUnit& enemy) {
    // A round above half health adds one to the kind, so a reset from 3 makes the next one 1,
    // while 1 and 2 are kept and go on counting.
    if (enemy.attackKind >= 3) enemy.attackKind = 0;
    plainReset(w, enemy);
}

void plainReset(World& w, EnemyUnit& enemy) {
    enemy.attackAnimation = false;
    setEnemyWalkState(w, enemy);
}

// (3, 4) has length 5 and gives (0.6, 0.8). A zero or non-finite length returns zero before the
// division could produce NaN.
platform::Point unitOrZero(double dx, double dy) {
    const double d = std::hypot(dx, dy);
    if (d == 0 || !std::isfinite(d)) return {0, 0};
    return {dx / d, dy / d};
}

platform::Point aimOrFacing(const EnemyUnit& enemy, double dx, double dy) {
    const platform::Point u = unitOrZero(dx, dy);
    if (u.x != 0 || u.y != 0) return u;
    switch (enemy.facing) {
        case Facing::left:
            return {-1, 0};
        case Facing::up:
            return {0, -1};
        case Facing::down:
            return {0, 1};
        case Facing::none:
        case Facing::right:
            break;
    }
    return {1, 0};
}

// 0 points right, 90 down and -90 up, since y grows downwards here; a zero vector gives 0.
double degreesOf(double dx, double dy) {
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

void afterDelay(World& w, platform::DisplayObject& owner, double ms,
                std::function<void(World&)> fn) {
    platform::timers().performWithDelay(owner, ms, whileVisiting(w, std::move(fn)));
}

void removeAfter(World& w, platform::DisplayObject& obj, double ms) {
    std::weak_ptr<platform::DisplayObject> ref = obj.shared_from_this();
    afterDelay(w, obj, ms, [ref](World&) {
        if (auto o = ref.lock(); present(o)) o->removeSelf();
    });
}

int onContactBegan(World& w, platform::DisplayObject& obj,
                   std::function<void(World&, const platform::CollisionEvent&)> fn) {
    return platform::physics().addCollisionListener(
        obj, whileVisiting(w, [fn = std::move(fn)](World& w, const platform::CollisionEvent& e) {
            // Drops a contact whose own object has been removed already, so the handler can use
            // e.self without testing it.
            if (e.began() && e.self && !e.self->isRemoved()) fn(w, e);
        }));
}

void addSensorBody(platform::DisplayObject& obj, bool bullet,
                   const platform::CollisionFilter& filter) {
    platform::FixtureDef material;
    material.isSensor = true;
    material.filter = filter;
    platform::physics().addBodyFromBounds(obj, platform::BodyType::Dynamic, material);
    if (bullet) platform::physics().setBullet(obj, true);
}

void addShotBody(platform::DisplayObject& shot, platform::DisplayObject& thrower, double radius,
                 double width, double height) {
    auto& physics = platform::physics();
    const auto throwerFeet = physics.element(thrower, kFeet);
    const platform::CollisionFilter filter =
        enemyShotFilter(throwerFeet ? throwerFeet->filter.groupIndex : 0);
    // A positive radius wins over a box. Only the width decides between box and bounds, so a
    // caller who gives a width must give a height as well, its default being 0.
    if (radius <= 0 && width <= 0) {
        addSensorBody(shot, true, filter);
        return;
    }
    platform::FixtureDef body = radius > 0 ? platform::FixtureDef::circle(radius)
                                           : platform::FixtureDef::box(width, height);
    body.isSensor = true;
    body.filter = filter;
    physics.addBody(shot, platform::BodyType::Dynamic, {body});
    physics.setBullet(shot, true);
}

std::shared_ptr<platform::DisplayObject> hitArea(platform::Group& layer, double x, double y,
                                                 double width, double height) {
    auto r = platform::newRect(layer, x, y, width, height);
    r->alpha = 0;
    return r;
}

void setRushing(EnemyUnit& enemy, bool on) {
    // The platform's switch gives every fixture back its own flag when it goes off, so the
    // hurt sensor stays a sensor and the feet solid.
    platform::physics().setSensor(enemy, on);
    enemy.isInvinsible = on;
}

void stopBody(platform::DisplayObject* obj) {
    if (obj && !obj->isRemoved()) platform::physics().setLinearVelocity(*obj, 0, 0);
}

// The velocity is set once, towards where the hero stands now; it does not follow him. Without a
// hero the body keeps the velocity it had, whereas a hero on the same spot stops it.
platform::Point rushAtHero(World& w, EnemyUnit& enemy, double speed) {
    auto hero = w.hero();
    if (!hero) return {0, 0};
    const platform::Point u = unitOrZero(hero->x - enemy.x, hero->y - enemy.y);
    platform::physics().setLinearVelocity(enemy, u.x * speed, u.y * speed);
    return u;
}

std::shared_ptr<platform::Sprite> redExplosion(platform::Group& layer, double x, double y,
                                               const char* sequence, double ms) {
    auto sheet = platform::newImageSheet("Characters/EnemyEffects/explotionRed.png",
                                         {.frameWidth = 106,
                                          .frameHeight = 83,
                                          .numFrames = 7,
                                          .sheetContentWidth = 742,
                                          .sheetContentHeight = 83});
    // Playing once does not remove the sprite: that is left to the caller.
    auto s = platform::newSprite(layer, sheet,
                                 {{.name = sequence, .count = 7, .time = ms, .loopCount = 1}});
    s->x = x;
    s->y = y;
    s->setSequence(sequence);
    s->play();
    return s;
}

}  // namespace game
