/*
 * Starts the timers, hit boxes, shots and probes that a boss's moves are built from, and holds the
 * rules for a blow landing on the hero. Boxes and shots are given a sensor body and a contact
 * listener, and the hero's side of each contact ends in hitOnHero, which checks, rolls, deals and
 * knocks. Delayed steps go through bossStep or bossLater, which test their guard when the timer
 * fires rather than when it is armed. Callbacks hold weak references to the boss and to shots, so
 * each locks its reference first and does nothing if the object has gone.
 */
#include "game/bosses/boss_moves.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/bosses/shared_moves.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/hero_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/core/fixtures.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// Used both as the probe box's lifetime and as the delay of the step that reads its result, so the
// two end together.
constexpr double kProbeMs = 100;

// A throw is always measured from the hurting object and returns early, so `speed` and `fromBoss`
// count only when `hurl` is none.
void knockHero(World& w, EnemyUnit& boss, const platform::DisplayObject& source,
               const Knock& knock) {
    switch (knock.hurl) {
        case Throw::wayBack:
            pushWayBackHero(w, source);
            return;
        case Throw::wayBack2:
            pushWayBackHero2(w, source);
            return;
        case Throw::wayBack3:
            pushWayBackHero3(w, source);
            return;
        case Throw::none:
            break;
    }
    const platform::DisplayObject* from = knock.fromBoss ? &boss : &source;
    pushBackHero(w, from, knock.speed);
}

// A smacked shot reaching the boss that fired it.
bool revengeOnBoss(World& w, EnemyProjectile& shot, EnemyUnit& boss, Revenge revenge,
                   const platform::CollisionEvent& e) {
    // Only a smacked shot touching the very boss that fired it counts; a dead boss is left alone
    // and the shot is not used up.
    if (revenge == Revenge::none || !shot.smacked || e.other != &boss || boss.isDead) return false;
    // The rolled form goes through rollBossBlow, so it also overwrites the boss's `dps`; the power
    // form leaves `dps` as it was.
    const double amount =
        revenge == Revenge::power ? boss.power : rollBossBlow(boss, boss.def + boss.gear);
    enemyTakeDamage(w, boss, amount);
    knockBackFromRobot(w, &boss);
    createExplosion(w, shot.x, shot.y);
    shot.removeSelf();
    return true;
}

// Sorts one contact in a fixed order: the hero first, then the firing boss, then a wall. The first
// match ends the handling, so one contact never both strikes the hero and bursts on a wall.
void shotContact(World& w, EnemyProjectile& shot, EnemyUnit& boss, const BossShot& def,
                 const platform::CollisionEvent& e) {
    if (Hero* hero = heroStruck(e)) {
        // A dodged shot is not removed: it flies on and can still strike later.
        if (boss.isDead || hero->dashing()) return;
        if (def.explodesOnHero) createExplosion(w, shot.x, shot.y);
        hitOnHero(w, boss, e, shot, def.knock);
        if (def.afterHit == AfterHit::goes) shot.removeSelf();
        return;
    }
    if (revengeOnBoss(w, shot, boss, def.revenge, e)) return;
    const WorldObject* other = worldObject(e.other);
    if (shot.wallCollider && other && other->wall) {
        createExplosion(w, shot.x, shot.y);
        shot.removeSelf();
    }
}

// Sets one of the shot's bool members through a member pointer, so the same code serves both
// deflecting and wall collision. Negative `ms` leaves the flag untouched, 0 sets it before the
// function returns, and a positive value sets it by a timer; for example -1, 0 and 250 mean not at
// all, at launch, and a quarter of a second later.
void armFlagAfter(World& w, EnemyProjectile& shot, double ms, bool EnemyProjectile::*flag) {
    if (ms < 0) return;
    if (ms == 0) {
        shot.*flag = true;
        return;
    }
    std::weak_ptr<EnemyProjectile> ref = shot.as<EnemyProjectile>();
    afterDelay(w, shot, ms, [ref, flag](World&) {
        if (auto s = ref.lock()) (*s).*flag = true;
    });
}

// The boss pointer may be null here, because the probe passes whatever its weak reference yields;
// only notDashing needs the boss, and it then answers false.
bool noticed(const platform::CollisionEvent& e, Notice notice, const EnemyUnit* boss) {
    switch (notice) {
        case Notice::hittable:
            return heroStruck(e) != nullptr;
        case Notice::notDashing: {
            // Reads the contact directly instead of through heroStruck, so a hero who cannot be
            // hit at the moment is still noticed.
            const Hero* hero =
                e.began() && e.otherElement == kHurt ? recordAs<Hero>(e.other) : nullptr;
            return hero && !hero->dashing() && boss && !boss->isDead;
        }
        case Notice::any:
            return e.began() && e.otherElement == kHurt && recordAs<Hero>(e.other) != nullptr;
    }
    return false;
}

}  // namespace

// A removed boss fails every guard, even kNoGuard. The hero's presence and his being alive are
// asked separately, so `heroAlive` also fails when there is no hero, whatever `hero` says.
bool guardHolds(World& w, const EnemyUnit& boss, const Guard& guard) {
    auto hero = w.hero();
    const bool holds = !boss.isRemoved() && (!guard.hero || (hero && !hero->isRemoved())) &&
                       (!guard.bossAlive || !boss.isDead) &&
                       (!guard.heroAlive || (hero && !hero->isDead)) &&
                       (!guard.notLeaving || !w.ctx.app.leavingStage) &&
                       (!guard.notFallen || !boss.bossState.hasFallenOnce());
    if (!holds && guard.line) platform::log(guard.line);
    return holds;
}

// The guard is copied into the timer along with the step, so the caller's guard may be a
// temporary. It judges the boss as it is when the timer fires: one that dies during the wait is
// refused under kStepGuard.
void bossStep(World& w, EnemyUnit& boss, const std::string& key, double ms, BossTask step,
              const Guard& guard) {
    armEnemyTimer(w, boss, key.c_str(), ms,
                  [step = std::move(step), guard](World& w, EnemyUnit& b) {
                      if (guardHolds(w, b, guard)) step(w, b);
                  });
}

// Unlike bossStep, this has to look at `leavingStage` itself, since it runs on a plain delay
// outside the boss's timer table.
void bossLater(World& w, EnemyUnit& boss, double ms, BossTask step, const Guard& guard) {
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    afterDelay(w, boss, ms, [ref, step = std::move(step), guard](World& w) {
        auto b = ref.lock();
        if (!b || w.ctx.app.leavingStage || !guardHolds(w, *b, guard)) return;
        step(w, *b);
    });
}

// The flag is cleared before the walk state is set, so the pose held by bossPose is already
// released when the walk state takes over.
void bossReset(World& w, EnemyUnit& boss) {
    boss.attackAnimation = false;
    setEnemyWalkState(w, boss);
}

// The null key must be caught here: bossStep takes a std::string, which cannot be built from a
// null pointer.
void bossResetAfter(World& w, EnemyUnit& boss, double ms, const char* key, const Guard& guard) {
    if (key) {
        bossStep(w, boss, key, ms, bossReset, guard);
    } else {
        bossLater(w, boss, ms, bossReset, guard);
    }
}

// The key must not be null. The default step guard is what keeps a dead boss out of "idle", and
// `attackAnimation` is left as it stands, unlike in bossReset.
void bossIdleAfter(World& w, EnemyUnit& boss, double ms, const char* key) {
    bossStep(w, boss, key, ms, [](World&, EnemyUnit& b) { bossPose(b, "idle"); });
}

// Passing false does not clear `attackAnimation`; it only leaves it alone, so a second pose within
// a move keeps the hold set by the first.
void bossPose(EnemyUnit& boss, const std::string& sequence, bool holdsPose) {
    if (holdsPose) boss.attackAnimation = true;
    boss.setSequence(sequence);
    boss.play();
}

// With str 10, power 5, luck 3 and guard 8 the roll is 1 to 3 and the blow 8 to 10; with guard 40
// the sum is negative and the blow is 1. Luck of 0 or less is raised to 1, which keeps the random
// range valid.
int rollBossBlow(EnemyUnit& boss, double guard) {
    const int roll = platform::random(1, std::max(1, boss.luck));
    boss.dps = std::max(1, static_cast<int>(std::floor(boss.str + boss.power + roll - guard)));
    return boss.dps;
}

Hero* heroHitBy(const EnemyUnit* boss, const platform::CollisionEvent& e) {
    Hero* hero = heroStruck(e);
    return hero && boss && !boss->isDead && !hero->dashing() ? hero : nullptr;
}

// Every condition is checked before anything changes, so a false return means no roll, no damage
// and no knock. The knock happens exactly once, on one side of the damage or the other, as
// `beforeBlow` chooses.
bool hitOnHero(World& w, EnemyUnit& boss, const platform::CollisionEvent& e,
               const platform::DisplayObject& source, const Knock& knock) {
    Hero* hero = heroHitBy(&boss, e);
    if (!hero) return false;
    if (knock.beforeBlow) knockHero(w, boss, source, knock);
    heroTakeDamage(w, *hero, rollBossBlow(boss, hero->def + hero->gear));
    if (!knock.beforeBlow) knockHero(w, boss, source, knock);
    return true;
}

void hurtsHero(World& w, EnemyUnit& boss, platform::DisplayObject& obj, const Knock& knock,
               AfterHit after) {
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    // Shared, because the flag must outlast this call and carry over from one contact to the next.
    auto spent = std::make_shared<bool>(false);
    onContactBegan(w, obj,
                   [owner, knock, after, spent](World& w, const platform::CollisionEvent& e) {
                       auto b = owner.lock();
                       // `spent` is set only after a blow that struck, so a contact the hero
                       // dodges does not use the object up.
                       if (!b || *spent || !hitOnHero(w, *b, e, *e.self, knock)) return;
                       if (after == AfterHit::goes) e.self->removeSelf();
                       if (after == AfterHit::spent) *spent = true;
                   });
}

platform::Group* layerOf(World& w, Layer layer) {
    return w.layer(layer == Layer::world ? &Layers::worldLayer : &Layers::main2Group);
}

void removeAfterLife(World& w, platform::DisplayObject& obj, double ms) {
    removeAfter(w, obj, ms);
}

std::shared_ptr<platform::Sprite> playEffect(World& w, Layer layer, const EffectSheet& s, double x,
                                             double y, double lifetime) {
    platform::Group* group = layerOf(w, layer);
    if (!group) return nullptr;
    // Zero columns means a single row. The row count rounds up: 10 frames in 4 columns give (10 +
    // 3) / 4 = 3 rows, the last one partly filled.
    const int columns = s.columns > 0 ? s.columns : s.frames;
    const int rows = (s.frames + columns - 1) / columns;
    auto sheet = platform::newImageSheet(s.path, {.frameWidth = s.frameWidth,
                                                  .frameHeight = s.frameHeight,
                                                  .numFrames = s.frames,
                                                  .sheetContentWidth = s.frameWidth * columns,
                                                  .sheetContentHeight = s.frameHeight * rows});
    auto sprite = platform::newSprite(*group, sheet,
                                      {{.name = s.sequence,
                                        .start = s.first,
                                        .count = s.count > 0 ? s.count : s.frames,
                                        .time = s.time,
                                        .loopCount = s.loops}});
    sprite->x = x;
    sprite->y = y;
    sprite->debugName = s.path;
    sprite->setSequence(s.sequence);
    sprite->play();
    if (lifetime > 0) removeAfterLife(w, *sprite, lifetime);
    return sprite;
}

// Has no body yet, so it touches nothing; a move can place it as a warning and call armHitBox
// later. Null when the layer is missing, so callers must check.
std::shared_ptr<platform::DisplayObject> unarmedBox(World& w, const BossBox& b, double lifetime) {
    platform::Group* group = layerOf(w, b.layer);
    if (!group) return nullptr;
    auto box = hitArea(*group, b.x, b.y, b.width, b.height);
    box->rotation = b.rotation;
    box->anchorX = b.anchorX;
    box->anchorY = b.anchorY;
    box->debugName = "bossHitBox";
    removeAfterLife(w, *box, lifetime);
    return box;
}

void armHitBox(World& w, EnemyUnit& boss, platform::DisplayObject& box, const Knock& knock,
               AfterHit after) {
    // The box runs on its own lifetime and may have ended before the move comes to arm it.
    if (box.isRemoved()) return;
    // The box's present bullet setting is read and handed on, so that arming does not change it.
    addSensorBody(box, platform::physics().isBullet(box));
    hurtsHero(w, boss, box, knock, after);
}

std::shared_ptr<platform::DisplayObject> bossHitBox(World& w, EnemyUnit& boss, const BossBox& b,
                                                    double lifetime, const Knock& knock,
                                                    AfterHit after) {
    auto box = unarmedBox(w, b, lifetime);
    if (!box) return nullptr;
    addSensorBody(*box, b.bullet);
    hurtsHero(w, boss, *box, knock, after);
    return box;
}

// Builds the shot in order: sprite, body, velocity, contact listener, then the timed flags and the
// end of its life. The body must exist before a velocity can be set on it. Null when the layer is
// missing.
std::shared_ptr<EnemyProjectile> launchBossShot(World& w, EnemyUnit& boss, const BossShot& def) {
    platform::Group* group = layerOf(w, def.layer);
    if (!group) return nullptr;
    // The sheet takes whole pixels, so a fractional width or height is cut down, and the image is
    // one frame filling the whole sheet.
    const int fw = static_cast<int>(def.width), fh = static_cast<int>(def.height);
    auto sheet = platform::newImageSheet(
        def.image,
        {.frameWidth = fw, .frameHeight = fh, .sheetContentWidth = fw, .sheetContentHeight = fh});
    auto shot = platform::newSprite<EnemyProjectile>(*group, sheet, {{.name = "shot"}});
    setCategory(*shot, Category::enemyShot);
    shot->debugName = def.image;
    shot->x = def.x;
    shot->y = def.y;
    shot->rotation = def.rotation;
    if (def.mirrored) shot->xScale = -1;
    // The speed without its direction: a velocity of (30, 40) gives 50.
    shot->speedBox = std::hypot(def.vx, def.vy);
    shot->isBullet = true;
    addShotBody(*shot, boss, def.bodyRadius, def.bodyWidth, def.bodyHeight);
    auto& physics = platform::physics();
    physics.setLinearVelocity(*shot, def.vx, def.vy);
    std::weak_ptr<EnemyProjectile> ref = shot;
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    // `def` is copied into the listener, since the caller's may be gone by the first contact.
    // Contacts do nothing once the boss object no longer exists, though the shot flies on to the
    // end of its lifetime.
    onContactBegan(w, *shot, [ref, owner, def](World& w, const platform::CollisionEvent& e) {
        auto s = ref.lock();
        auto b = owner.lock();
        if (s && !s->isRemoved() && b) shotContact(w, *s, *b, def, e);
    });
    armFlagAfter(w, *shot, def.smackableAfter, &EnemyProjectile::smackable);
    armFlagAfter(w, *shot, def.wallsAfter, &EnemyProjectile::wallCollider);
    removeAfterLife(w, *shot, def.lifetime);
    return shot;
}

// From (0, 0) to a hero at (30, 40) at speed 100, the unit vector is (0.6, 0.8) and the velocity
// (60, 80).
Aim aimAtHero(const Hero& hero, double x, double y, double speed) {
    platform::Point u = unitOrZero(hero.x - x, hero.y - y);
    // On the same spot there is no direction, and without this the shot would hang still.
    if (u.x == 0 && u.y == 0) u = {1, 0};
    return {u.x * speed, u.y * speed, degreesOf(u.x, u.y)};
}

// If the layer is missing, no step is armed and `decide` never runs, so a move must not count on
// being called back.
void probeAhead(World& w, EnemyUnit& boss, const Probe& probe, const std::string& key,
                std::function<void(World&, EnemyUnit&, bool)> decide, const Guard& guard) {
    auto box = unarmedBox(w,
                          {.x = boss.x + probe.dx,
                           .y = boss.y + probe.dy,
                           .width = probe.width,
                           .height = probe.height,
                           .rotation = probe.rotation,
                           .layer = probe.layer},
                          kProbeMs);
    if (!box) return;
    box->debugName = "bossProbe";
    addSensorBody(*box);
    // Written by the contact listener and read by the step; one touch is enough, and nothing sets
    // it back to false.
    auto touched = std::make_shared<bool>(false);
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    const Notice notice = probe.notice;
    onContactBegan(w, *box, [touched, owner, notice](World&, const platform::CollisionEvent& e) {
        if (noticed(e, notice, owner.lock().get())) *touched = true;
    });
    std::weak_ptr<platform::DisplayObject> boxRef = box;
    // The step is armed without a guard so that the box is cleared away even when the caller's
    // guard fails; that guard is tested inside, just before `decide`.
    bossStep(
        w, boss, key, kProbeMs,
        [touched, boxRef, guard, decide = std::move(decide)](World& w, EnemyUnit& b) {
            // The box's own lifetime ends at the same moment, so it may already be gone.
            if (auto p = boxRef.lock(); p && !p->isRemoved()) p->removeSelf();
            if (guardHolds(w, b, guard)) decide(w, b, *touched);
        },
        kNoGuard);
}

// Equal distances count as above or below: 50 across and 50 down gives false.
bool heroToTheSide(const EnemyUnit& boss, const Hero& hero) {
    return std::abs(hero.x - boss.x) > std::abs(hero.y - boss.y);
}

// The listener has to remove itself, but its handle is known only once `add` returns; the shared
// holder is filled then and read on a later frame. When the scene is being left, `fn` is not
// called again.
platform::FrameHandle watchEachFrame(World& w, platform::DisplayObject& owner,
                                     std::function<bool(World&)> fn) {
    auto handle = std::make_shared<platform::FrameHandle>();
    *handle = platform::frameListeners().add(
        owner, whileVisiting(w, [handle, fn = std::move(fn)](World& w) {
            if (w.ctx.app.leavingStage || !fn(w)) platform::frameListeners().remove(*handle);
        }));
    return *handle;
}

}  // namespace game
