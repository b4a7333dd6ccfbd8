/*
 * Fires the ranged attacks: missiles, shard rings, laser beams and lightning. Aimed shots and
 * rings both fill in a launch description for launchMissile, whose contact handler then follows
 * the rules given there. Laser and lightning show themselves first and get a body later, so the
 * hero has a moment to get away. The attack functions arm endOfAttackReset themselves, while
 * launchMissile and dropLightning leave the end of the attack to their caller.
 */
#include "game/behaviour/enemy_shots.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>
#include <vector>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_hit_box.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// ---- Missiles

void missileContact(World& w, EnemyProjectile& shot, const std::shared_ptr<EnemyUnit>& thrower,
                    const MissileRules& rules, const platform::CollisionEvent& e) {
    // Hero, thrower and wall are tried in this order. A contact with the hero is settled in this
    // branch even where the rules let the shot fly on.
    if (Hero* hero = heroStruck(e)) {
        const bool thrownAlive = !thrower->isDead;
        if (rules.needsLiveThrower && !thrownAlive) return;
        if (hero->dashing()) {
            // Without this rule the shot passes through a dashing hero and keeps flying.
            if (rules.goneOnDash) shot.removeSelf();
            return;
        }
        if (rules.explodesOnHero) createExplosion(w, shot.x, shot.y);
        // The point the hero is pushed away from: the shot itself, or the thrower for shots such
        // as ring shards.
        const platform::DisplayObject* from = &shot;
        if (rules.pushFromThrower) from = thrower.get();
        hurtHero(w, *thrower, *hero, from, rules.pushBack);
        shot.removeSelf();
        return;
    }
    // A shot can touch its own thrower as it leaves, so the thrower is hit only after the sword
    // has struck the shot back.
    if (shot.smacked && e.other == thrower.get() && !thrower->isDead) {
        double amount = thrower->power;
        if (rules.rolledRevenge) {
            // The upper bound is held at 1 or more, so that a luck of 0 still gives a valid range.
            const int roll = platform::random(1, std::max(1, thrower->luck));
            // A str of 10, a power of 5 and a roll of 3 against a def of 6 give 12; a def above
            // the sum still leaves 1.
            thrower->dps = std::max(1, static_cast<int>(std::floor(thrower->str + thrower->power +
                                                                   roll - thrower->def)));
            amount = thrower->dps;
        }
        enemyTakeDamage(w, *thrower, amount);
        knockBackFromRobot(w, thrower.get());
        createExplosion(w, shot.x, shot.y);
        shot.removeSelf();
        return;
    }
    const WorldObject* other = worldObject(e.other);
    // The flag is raised some time after an aimed shot's launch, so one fired close to a wall is
    // not ended by it at once.
    if (rules.wallsEnd && other && other->wall && shot.wallCollider) {
        createExplosion(w, shot.x, shot.y);
        shot.removeSelf();
    }
}

// ---- Aimed shots

platform::Point muzzleOf(const AimedShot& row, const EnemyUnit& e, const std::string& seq) {
    const bool mirrored = e.xScale < 0;
    // Muzzle entries are laid out as left, right, up mirrored, up, down mirrored, down. Rows that
    // go by xScale use just the first two.
    if (row.muzzleBy == MuzzleBy::xScale) return row.muzzle[mirrored ? 0 : 1];
    // By the round's sequence name, or the facing; an unknown ending counts as right.
    const Facing dir = row.muzzleBy == MuzzleBy::sequence
                           ? facingNamed(strikeDirection(seq)).value_or(Facing::right)
                           : e.facing;
    switch (dir) {
        case Facing::left:
            return row.muzzle[0];
        case Facing::up:
            return row.muzzle[mirrored ? 2 : 3];
        case Facing::down:
            return row.muzzle[mirrored ? 4 : 5];
        case Facing::none:
        case Facing::right:
            break;
    }
    return row.muzzle[1];
}

std::shared_ptr<EnemyProjectile> newMissileSprite(platform::Group& layer, const char* image,
                                                  double width, double height, int frames = 1) {
    // Sizes are cut to whole pixels, and the sheet is taken as a single row of frames: 4 frames of
    // 16 make a width of 64.
    const int fw = static_cast<int>(width), fh = static_cast<int>(height);
    auto sheet = platform::newImageSheet(image, {.frameWidth = fw,
                                                 .frameHeight = fh,
                                                 .numFrames = frames,
                                                 .sheetContentWidth = fw * frames,
                                                 .sheetContentHeight = fh});
    auto shot = platform::newSprite<EnemyProjectile>(
        layer, sheet, {{.name = "smoke", .count = frames, .time = 500, .loopCount = 5}});
    setCategory(*shot, Category::enemyShot);
    shot->debugName = image;
    return shot;
}

void releaseRing(World& w, EnemyUnit& e, const RadialBurst& ring) {
    // The sound goes with the release whether or not it lets shards out.
    if (ring.soundWithRelease) w.ctx.sounds.playSound(ring.sound);
    // Asked again here because a delayed release runs after the wind-up, when enemy or hero may be
    // gone.
    if (!techniqueMayRun(w, e)) {
        platform::log("Boss or hero invalid at start");
        return;
    }
    for (double deg : ring.directions) {
        // Angles run clockwise on screen because y grows downwards: 90 degrees gives a velocity of
        // (0, speed), straight down.
        const double rad = deg * std::numbers::pi / 180;
        // For wallColliderAfter, 0 arms the wall contact at once and -1 leaves it off for good, in
        // step with wallsEnd in the rules.
        auto shard = launchMissile(
            w, e,
            {.image = ring.image.path,
             .width = ring.image.width,
             .height = ring.image.height,
             .x = e.x,
             .y = e.y - ring.above,
             .vx = std::cos(rad) * ring.speed,
             .vy = std::sin(rad) * ring.speed,
             .rotation = ring.spins ? 0 : deg + 180,
             .smackableAfter = ring.smackableAfter,
             .wallColliderAfter = ring.wallsEnd ? 0.0 : -1.0,
             .lifetime = 1000,
             .rules = {.pushFromThrower = true, .goneOnDash = true, .wallsEnd = ring.wallsEnd}});
        // The shard is null if its layer is missing. One to two full turns in 900 ms fit within
        // its life of 1000.
        if (shard && ring.spins) {
            platform::transitions().to(
                *shard, {.rotation = static_cast<double>(platform::random(360, 720)), .time = 900});
        }
    }
}

void casterStrike(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    platform::Group* world = w.layer(&Layers::worldLayer);
    platform::Group* effects = w.layer(&Layers::main2Group);
    if (!hero || hero->isRemoved() || e.isRemoved() || !world || !effects) return;
    // Aimed at the spot where the hero stands now. The lightning becomes harmful 300 ms later, so
    // a hero who moves on can escape it.
    dropLightning(w, e, hero->x, hero->y, *effects, *world);
    armEnemyTimer(w, e, "resetAnim3", 300, endOfAttackReset);
}

}  // namespace

std::shared_ptr<EnemyProjectile> launchMissile(World& w, EnemyUnit& thrower,
                                               const MissileLaunch& m) {
    platform::Group* layer = w.layer(m.inEffects ? &Layers::main2Group : &Layers::worldLayer);
    // Callers have to allow for a null result, which means that no shot was made.
    if (!layer) return nullptr;
    auto shot = newMissileSprite(*layer, m.image, m.width, m.height);
    shot->x = m.x;
    shot->y = m.y;
    shot->rotation = m.rotation;
    // The length of the velocity, whatever its direction: (30, 40) gives 50.
    shot->speedBox = std::hypot(m.vx, m.vy);
    shot->isBullet = true;
    addShotBody(*shot, thrower, m.bodyRadius);
    auto& physics = platform::physics();
    physics.setLinearVelocity(*shot, m.vx, m.vy);
    std::weak_ptr<EnemyProjectile> ref = shot;
    // The contact handler holds the thrower strongly, because a shot may land after the thrower
    // has died and still reads its values. The shot is held weakly, so that its own handler does
    // not keep it alive.
    std::shared_ptr<EnemyUnit> owner = thrower.as<EnemyUnit>();
    onContactBegan(w, *shot,
                   [ref, owner, rules = m.rules](World& w, const platform::CollisionEvent& e) {
                       if (auto s = ref.lock(); present(s)) missileContact(w, *s, owner, rules, e);
                   });
    // Builds the delayed callback for either flag; the pointer to member says which one to raise.
    // A shot that is gone by then is skipped.
    auto arm = [ref](bool EnemyProjectile::*flag) {
        return [ref, flag](World&) {
            if (auto s = ref.lock()) (*s).*flag = true;
        };
    };
    if (m.smackableAfter <= 0) {
        shot->smackable = true;
    } else {
        afterDelay(w, *shot, m.smackableAfter, arm(&EnemyProjectile::smackable));
    }
    // Zero arms at once, a positive value after that many ms, and a negative one never.
    if (m.wallColliderAfter == 0) {
        shot->wallCollider = true;
    } else if (m.wallColliderAfter > 0) {
        afterDelay(w, *shot, m.wallColliderAfter, arm(&EnemyProjectile::wallCollider));
    }
    removeAfter(w, *shot, m.lifetime);
    return shot;
}

void shootEnemyProjectile(World& w, EnemyUnit& e, const std::string& sequence) {
    const AimedShot* row = rowOf(e).shot;
    if (!row || !techniqueMayRun(w, e)) return;
    // techniqueMayRun has ruled out a missing hero, so the pointer is used below without a test.
    auto hero = w.hero();
    // Kinds from 3 up are big shots, but just for rows that give a big speed. With a bigImage of
    // width 0 such a shot keeps the usual image.
    const bool big = e.attackKind >= 3 && row->bigSpeed > 0;
    const double speed = big ? row->bigSpeed : row->speed;
    const ShotImage& image = big && row->bigImage.width > 0 ? row->bigImage : row->image;
    e.speedBox = speed;
    w.ctx.sounds.playSound(row->sound);
    // Must follow the reading of attackKind above, or the shot would lose its big speed and image.
    if (big && row->bigShotResetsKind) e.attackKind = 0;
    const platform::Point muzzle = muzzleOf(*row, e, sequence);
    // Measured from the enemy and not from the muzzle, so the shot flies parallel to the line from
    // enemy to aim point, shifted by the muzzle offset.
    const double dx = hero->x - e.x, dy = hero->y - e.y + row->aimOffset;
    const platform::Point dir = aimOrFacing(e, dx, dy);
    auto shot = launchMissile(w, e,
                              {.image = image.path,
                               .width = image.width,
                               .height = image.height,
                               .x = e.x + muzzle.x,
                               .y = e.y + muzzle.y,
                               .vx = dir.x * speed,
                               .vy = dir.y * speed,
                               .rotation = row->flame ? 0 : degreesOf(dir.x, dir.y),
                               .inEffects = row->inEffects,
                               .bodyRadius = row->flame ? 4.0 : 0.0,
                               .smackableAfter = 100,
                               .wallColliderAfter = 100,
                               .lifetime = 1500,
                               .rules = {.rolledRevenge = true, .wallsEnd = true}});
    if (shot) {
        if (row->mirrored) shot->xScale = -1;
        if (row->flame) {
            shot->setSequence("smoke");
            shot->play();
        }
        shot->toFront();
    }
    // Armed even when no shot came out, so the attack still comes to its end.
    armEnemyTimer(w, e, "resetAnim2", 300, endOfAttackReset);
}

void fireEnemyLaser(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    if (e.isRemoved() || !hero || hero->isRemoved()) return;
    e.setSequence("laser");
    e.play();
    std::weak_ptr<EnemyUnit> ref = e.as<EnemyUnit>();
    afterDelay(w, e, 300, [ref](World& w) {
        auto e = ref.lock();
        // Looked up afresh after the 300 ms: the beam aims at where the hero is now, not where he
        // was when the attack began.
        auto hero = w.hero();
        platform::Group* layer = w.layer(&Layers::worldLayer);
        if (!present(e) || !hero || hero->isRemoved() || !layer) return;
        // A row that names no look fires the plain red beam.
        const LaserLook* named = rowOf(*e).laser;
        const LaserLook look = named ? *named : LaserLook{};
        // The muzzle x is mirrored with the enemy: 12 becomes -12 when it faces the other way.
        const double sx = e->xScale < 0 ? -look.x : look.x;
        auto beam = platform::newRect(*layer, e->x + sx, e->y + look.y - 10, 1, 3);
        // Anchored at its left end, so that the beam grows and turns about the muzzle and not
        // about its middle.
        beam->anchorX = 0;
        beam->setFillColor(look.r, look.g, look.b);
        beam->rotation = degreesOf(hero->x - e->x, hero->y - e->y);
        beam->debugName = "enemyLaser";
        w.ctx.sounds.playSound("pewpew");
        std::weak_ptr<platform::DisplayObject> beamRef = beam->shared_from_this();
        // The body comes once the beam has its full length, so the growing beam hurts nobody. It
        // can then hurt for the 200 ms in which it thins out, and is removed at the end.
        platform::transitions().to(
            *beam,
            {.width = 150, .time = 100, .onComplete = whileVisiting(w, [beamRef, ref](World& w) {
                                            auto b = beamRef.lock();
                                            auto e = ref.lock();
                                            if (!present(b)) return;
                                            addSensorBody(*b);
                                            if (e) hurtsHeroWhileAlive(w, *e, *b, 60);
                                            platform::transitions().to(
                                                *b,
                                                {.height = 0, .time = 200, .onComplete = [beamRef] {
                                                     if (auto b = beamRef.lock(); present(b))
                                                         b->removeSelf();
                                                 }});
                                        })});
        // Counted from the firing, so the attack ends 700 ms after it began.
        armEnemyTimer(w, *e, "resetAnim3", 400, endOfAttackReset);
    });
}

void fireRadialBurst(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    if (e.isRemoved() || !hero || hero->isRemoved()) return;
    const RadialBurst* ring = rowOf(e).radial;
    if (!ring) return;
    if (ring->lightning) {
        casterStrike(w, e);
        return;
    }
    // A delayed ring leaves its sound to releaseRing, whereas an immediate one sounds here.
    if (ring->releaseAfter > 0) {
        armEnemyTimer(w, e, "blast", ring->releaseAfter,
                      [ring](World& w, EnemyUnit& e) { releaseRing(w, e, *ring); });
    } else {
        w.ctx.sounds.playSound(ring->sound);
        releaseRing(w, e, *ring);
    }
    // Counts from this call and not from the release: with releaseAfter 400 and resetAfter 700 the
    // attack ends 300 ms after the shards are out.
    armEnemyTimer(w, e, "resetAnim3", ring->resetAfter, endOfAttackReset);
}

void dropLightning(World& w, EnemyUnit& striker, double x, double y, platform::Group& spriteLayer,
                   platform::Group& areaLayer) {
    // Nine frames of 17 make the width of 153; a change of frame count or size has to keep this
    // product.
    auto sheet =
        platform::newImageSheet("Characters/EnemyEffects/blastoid.png", {.frameWidth = 17,
                                                                         .frameHeight = 37,
                                                                         .numFrames = 9,
                                                                         .sheetContentWidth = 153,
                                                                         .sheetContentHeight = 37});
    auto strike = platform::newSprite(
        spriteLayer, sheet, {{.name = "strike", .count = 9, .time = 700, .loopCount = 1}});
    // Anchored at the bottom, so that y places the foot of the lightning and the rest rises above
    // it.
    strike->anchorY = 1;
    strike->debugName = "lightningStrike";
    strike->x = x;
    strike->y = y + 7;
    strike->setSequence("strike");
    strike->play();
    w.ctx.sounds.playSound("blastoid");
    // The centre lies at y - 8.5, so with a height of 25 the area runs from y - 21 to y + 4, round
    // the foot of the lightning.
    auto area = hitArea(areaLayer, x, y + 4 - 12.5, 12, 25);
    area->debugName = "lightningArea";
    std::weak_ptr<EnemyUnit> owner = striker.as<EnemyUnit>();
    std::weak_ptr<platform::DisplayObject> areaRef = area, strikeRef = strike->shared_from_this();
    afterDelay(w, *area, 300, [owner, areaRef, strikeRef](World& w) {
        auto a = areaRef.lock();
        auto s = owner.lock();
        if (!present(a)) return;
        // If the striker has died in the meantime the lightning plays on but gets no body, and so
        // hurts nobody.
        if (s && techniqueMayRun(w, *s)) {
            addSensorBody(*a);
            hurtsHeroWhileAlive(w, *s, *a, 60);
        }
        // 300 + 400 ms is the 700 ms the strike sequence takes, so area and sprite go as it ends.
        removeAfter(w, *a, 400);
        if (auto st = strikeRef.lock(); present(st)) removeAfter(w, *st, 400);
    });
}

}  // namespace game
