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
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_unit.hpp"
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
    if (Hero* hero = heroStruck(e)) {
        const bool thrownAlive = !thrower->isDead;
        if (rules.needsLiveThrower && !thrownAlive) return;
        if (hero->dashing()) {
            if (rules.goneOnDash) shot.removeSelf();
            return;
        }
        if (rules.explodesOnHero) createExplosion(w, shot.x, shot.y);
        const platform::DisplayObject* from = &shot;
        if (rules.pushFromThrower) from = thrower.get();
        hurtHero(w, *thrower, *hero, from, rules.pushBack);
        shot.removeSelf();
        return;
    }
    if (shot.smacked && e.other == thrower.get() && !thrower->isDead) {
        double amount = thrower->power;
        if (rules.rolledRevenge) {
            const int roll = platform::random(1, std::max(1, thrower->luck));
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
    if (rules.wallsEnd && other && other->wall && shot.wallCollider) {
        createExplosion(w, shot.x, shot.y);
        shot.removeSelf();
    }
}

// ---- Aimed shots

enum class MuzzleBy { xScale, facing, sequence };

// Muzzle offsets: left, right, up (mirrored), up, down (mirrored), down. Mirrored means the
// enemy's `xScale` is -1; by `xScale` only the first two count.
using Muzzle = std::array<platform::Point, 6>;
constexpr Muzzle fixedMuzzle(platform::Point p) {
    return {p, p, p, p, p, p};
}

struct ShotImage {
    const char* path;
    double width, height;
};

struct AimedShotRow {
    std::array<std::string_view, 2> types;
    ShotImage image;
    ShotImage bigImage;  // width 0: the small one
    bool inEffects = false;
    MuzzleBy muzzleBy = MuzzleBy::facing;
    Muzzle muzzle;
    double aimOffset = 0;
    double speed = 0, bigSpeed = 0;  // bigSpeed 0: always `speed`
    const char* sound;
    bool mirrored = true;
    bool bigShotResetsKind = false;
    bool flame = false;  // the toad's animated flame: a small circle, never turned
};

constexpr ShotImage kBullet{"Background/bullet2.png", 8, 3};
constexpr ShotImage kBulletBig{"Background/bulletBig.png", 10, 3};
constexpr ShotImage kBall{"Background/ball.png", 6, 6};

const std::array<AimedShotRow, 17> kAimedShots = {{
    {.types = {"archer"},
     .image = {"Background/arrow.png", 12, 3},
     .muzzleBy = MuzzleBy::xScale,
     .muzzle = {{{-3, -10}, {3, -10}}},
     .aimOffset = 1,
     .speed = 210,
     .bigSpeed = 250,
     .sound = "arrow"},
    {.types = {"scifiArcher", "scifiArcherDark"},
     .image = {"Background/arrow.png", 12, 4},
     .muzzle = {{{-6, -6}, {6, -6}, {0, -23}, {0, -23}, {1, 0}, {1, 0}}},
     .speed = 200,
     .bigSpeed = 240,
     .sound = "arrow"},
    {.types = {"hunter"},
     .image = kBullet,
     .bigImage = kBulletBig,
     .muzzle = {{{-16, -13}, {16, -13}, {-3, -21}, {3, -21}, {2, 3}, {-2, 3}}},
     .aimOffset = 2,
     .speed = 230,
     .bigSpeed = 270,
     .sound = "gunShot",
     .bigShotResetsKind = true},
    {.types = {"gunner"},
     .image = kBullet,
     .bigImage = kBulletBig,
     .muzzle = {{{-9, -5}, {9, -5}, {0, -8}, {0, -8}, {0, 4}, {0, 4}}},
     .aimOffset = 2,
     .speed = 230,
     .bigSpeed = 280,
     .sound = "gunShot",
     .bigShotResetsKind = true},
    {.types = {"wheel"},
     .image = kBall,
     .muzzle = {{{-15, -12}, {15, -12}, {0, -21}, {0, -21}, {-3, 2}, {3, 2}}},
     .aimOffset = 5,
     .speed = 200,
     .bigSpeed = 250,
     .sound = "shotGun"},
    {.types = {"shotGun"},
     .image = kBall,
     .inEffects = true,
     .muzzleBy = MuzzleBy::sequence,
     .muzzle = {{{-17, -7}, {17, -7}, {0, -16}, {0, -16}, {-5, 7}, {5, 7}}},
     .speed = 210,
     .bigSpeed = 250,
     .sound = "shotGun",
     .mirrored = false},
    {.types = {"shotGunDark"},
     .image = kBall,
     .inEffects = true,
     .muzzleBy = MuzzleBy::sequence,
     .muzzle = {{{-17, -7}, {17, -7}, {0, -16}, {0, -16}, {-5, 7}, {5, 7}}},
     .speed = 260,
     .bigSpeed = 250,
     .sound = "shotGun",
     .mirrored = false},
    {.types = {"mech"},
     .image = {"Background/bullet3.png", 10, 5},
     .inEffects = true,
     .muzzleBy = MuzzleBy::sequence,
     .muzzle = {{{0, -27}, {0, -27}, {0, -27}, {0, -27}, {0, 5}, {0, 5}}},
     .aimOffset = 20,
     .speed = 250,
     .sound = "shotGun"},
    {.types = {"spitter"},
     .image = {"Background/orb.png", 6, 6},
     .inEffects = true,
     .muzzle = fixedMuzzle({0, -20}),
     .aimOffset = 15,
     .speed = 215,
     .bigSpeed = 255,
     .sound = "pewpew"},
    {.types = {"summoner"},
     .image = {"Characters/EnemyEffects/fireGlow.png", 6, 6},
     .inEffects = true,
     .muzzle = fixedMuzzle({0, -20}),
     .aimOffset = 15,
     .speed = 210,
     .bigSpeed = 260,
     .sound = "pewpew"},
    {.types = {"ballTank"},
     .image = {"Characters/EnemyEffects/glow.png", 10, 10},
     .muzzle = fixedMuzzle({0, -7}),
     .aimOffset = 5,
     .speed = 230,
     .bigSpeed = 270,
     .sound = "minionBeam"},
    {.types = {"toad"},
     .image = {"Characters/EnemyEffects/flame.png", 17, 16},
     .inEffects = true,
     .muzzle = fixedMuzzle({0, -25}),
     .aimOffset = 20,
     .speed = 180,
     .sound = "fireBall",
     .flame = true},
    {.types = {"tick"},
     .image = {"Background/soil.png", 9, 8},
     .muzzle = fixedMuzzle({0, -5}),
     .aimOffset = 2,
     .speed = 220,
     .sound = "spit"},
    {.types = {"blob"},
     .image = {"Background/soil.png", 10, 8},
     .muzzle = fixedMuzzle({0, -5}),
     .aimOffset = 2,
     .speed = 230,
     .sound = "spit"},
    {.types = {"trash"},
     .image = {"Characters/EnemyEffects/cross.png", 16, 7},
     .muzzle = fixedMuzzle({0, -5}),
     .speed = 210,
     .sound = "spit"},
    {.types = {"ball"},
     .image = {"Characters/EnemyEffects/throwBall.png", 6, 6},
     .muzzle = fixedMuzzle({0, -5}),
     .speed = 210,
     .sound = "throwRock"},
    {.types = {"eyeBall"},
     .image = {"Characters/EnemyEffects/eyeBall.png", 6, 6},
     .muzzle = fixedMuzzle({0, -5}),
     .speed = 200,
     .sound = "throwRock"},
}};

template <class Row, std::size_t N>
const Row* rowOf(const std::array<Row, N>& rows, std::string_view type) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
        return std::find(r.types.begin(), r.types.end(), type) != r.types.end();
    });
    return it == rows.end() ? nullptr : &*it;
}

platform::Point muzzleOf(const AimedShotRow& row, const EnemyUnit& e, const std::string& seq) {
    const bool mirrored = e.xScale < 0;
    if (row.muzzleBy == MuzzleBy::xScale) return row.muzzle[mirrored ? 0 : 1];
    const std::string_view dir = row.muzzleBy == MuzzleBy::sequence ? strikeDirection(seq)
                                 : e.facing.empty()                 ? std::string_view("right")
                                                                    : std::string_view(e.facing);
    if (dir == "left") return row.muzzle[0];
    if (dir == "up") return row.muzzle[mirrored ? 2 : 3];
    if (dir == "down") return row.muzzle[mirrored ? 4 : 5];
    return row.muzzle[1];
}

std::shared_ptr<EnemyProjectile> newMissileSprite(platform::Group& layer, const char* image,
                                                  double width, double height, int frames = 1) {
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

// ---- Laser

struct LaserRow {
    std::array<std::string_view, 2> types;
    double x, y;
    float r, g, b;
};
const std::array<LaserRow, 3> kLasers = {{
    {{"spitter"}, 8, 0, 1, 0, 0},
    {{"wheel"}, 2, -5, 1, 1, 1},
    {{""}, 5, -5, 1, 0, 0},  // any other: the mech's
}};

// ---- Rings

struct RingRow {
    std::array<std::string_view, 2> types;
    ShotImage image;
    double above;  // the release point above the thrower
    std::vector<double> directions;
    double speed;
    bool spins;  // else turned to its direction + 180, fixed
    double smackableAfter;
    bool wallsEnd;
    double releaseAfter;  // 0: at once; else under `blast`
    const char* sound;
    bool soundWithRelease;
    double resetAfter;
};

const std::array<RingRow, 3> kRings = {{
    {{"warden"},
     {"Characters/EnemyEffects/card.png", 9, 14},
     0,
     {-45, 45, 135, -135, -180, 0},
     260,
     true,
     200,
     true,
     0,
     "kunai",
     false,
     400},
    {{"tooth"},
     {"Characters/EnemyEffects/tooth.png", 9, 6},
     15,
     {-45, 45, 135, -135, -180, 0, 90, 270},
     220,
     false,
     0,
     true,
     100,
     "punch",
     true,
     500},
    {{"storm"},
     {"Characters/EnemyEffects/blueBall.png", 12, 12},
     52,
     {-45, 45, 135, -135, -180, 0},
     270,
     true,
     0,
     false,
     0,
     "ballBeam",
     false,
     200},
}};

void releaseRing(World& w, EnemyUnit& e, const RingRow& ring) {
    // The sound goes with the release whether or not it lets shards out.
    if (ring.soundWithRelease) w.ctx.sounds.playSound(ring.sound);
    if (!techniqueMayRun(w, e)) {
        platform::log("Boss or hero invalid at start");
        return;
    }
    for (double deg : ring.directions) {
        const double rad = deg * std::numbers::pi / 180;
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
    dropLightning(w, e, hero->x, hero->y, *effects, *world);
    armEnemyTimer(w, e, "resetAnim3", 300, endOfAttackReset);
}

}  // namespace

std::shared_ptr<EnemyProjectile> launchMissile(World& w, EnemyUnit& thrower,
                                               const MissileLaunch& m) {
    platform::Group* layer = w.layer(m.inEffects ? &Layers::main2Group : &Layers::worldLayer);
    if (!layer) return nullptr;
    auto shot = newMissileSprite(*layer, m.image, m.width, m.height);
    shot->x = m.x;
    shot->y = m.y;
    shot->rotation = m.rotation;
    shot->speedBox = std::hypot(m.vx, m.vy);
    shot->isBullet = true;
    auto& physics = platform::physics();
    const auto throwerFeet = physics.element(thrower, kFeet);
    const platform::CollisionFilter filter =
        enemyShotFilter(throwerFeet ? throwerFeet->filter.groupIndex : 0);
    if (m.bodyRadius > 0) {
        platform::FixtureDef body = platform::FixtureDef::circle(m.bodyRadius);
        body.isSensor = true;
        body.filter = filter;
        physics.addBody(*shot, platform::BodyType::Dynamic, {body});
        physics.setBullet(*shot, true);
    } else {
        addSensorBody(*shot, true, filter);
    }
    physics.setLinearVelocity(*shot, m.vx, m.vy);
    std::weak_ptr<EnemyProjectile> ref = shot;
    std::shared_ptr<EnemyUnit> owner = thrower.as<EnemyUnit>();
    onContactBegan(w, *shot,
                   [ref, owner, rules = m.rules](World& w, const platform::CollisionEvent& e) {
                       if (auto s = ref.lock(); present(s)) missileContact(w, *s, owner, rules, e);
                   });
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
    if (m.wallColliderAfter == 0) {
        shot->wallCollider = true;
    } else if (m.wallColliderAfter > 0) {
        afterDelay(w, *shot, m.wallColliderAfter, arm(&EnemyProjectile::wallCollider));
    }
    removeAfter(w, *shot, m.lifetime);
    return shot;
}

void shootEnemyProjectile(World& w, EnemyUnit& e, const std::string& sequence) {
    const AimedShotRow* row = rowOf(kAimedShots, e.type);
    if (!row || !techniqueMayRun(w, e)) return;
    auto hero = w.hero();
    const bool big = e.attackKind >= 3 && row->bigSpeed > 0;
    const double speed = big ? row->bigSpeed : row->speed;
    const ShotImage& image = big && row->bigImage.width > 0 ? row->bigImage : row->image;
    e.speedBox = speed;
    w.ctx.sounds.playSound(row->sound);
    if (big && row->bigShotResetsKind) e.attackKind = 0;
    const platform::Point muzzle = muzzleOf(*row, e, sequence);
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
        auto hero = w.hero();
        platform::Group* layer = w.layer(&Layers::worldLayer);
        if (!present(e) || !hero || hero->isRemoved() || !layer) return;
        const LaserRow* row = rowOf(kLasers, e->type);
        if (!row) row = &kLasers.back();
        const double sx = e->xScale < 0 ? -row->x : row->x;
        auto beam = platform::newRect(*layer, e->x + sx, e->y + row->y - 10, 1, 3);
        beam->anchorX = 0;
        beam->setFillColor(row->r, row->g, row->b);
        beam->rotation = degreesOf(hero->x - e->x, hero->y - e->y);
        beam->debugName = "enemyLaser";
        w.ctx.sounds.playSound("pewpew");
        std::weak_ptr<platform::DisplayObject> beamRef = beam->shared_from_this();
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
        armEnemyTimer(w, *e, "resetAnim3", 400, endOfAttackReset);
    });
}

void fireRadialBurst(World& w, EnemyUnit& e) {
    auto hero = w.hero();
    if (e.isRemoved() || !hero || hero->isRemoved()) return;
    if (e.type == "caster") {
        casterStrike(w, e);
        return;
    }
    const RingRow* ring = rowOf(kRings, e.type);
    if (!ring) return;
    if (ring->releaseAfter > 0) {
        armEnemyTimer(w, e, "blast", ring->releaseAfter,
                      [ring](World& w, EnemyUnit& e) { releaseRing(w, e, *ring); });
    } else {
        w.ctx.sounds.playSound(ring->sound);
        releaseRing(w, e, *ring);
    }
    armEnemyTimer(w, e, "resetAnim3", ring->resetAfter, endOfAttackReset);
}

void dropLightning(World& w, EnemyUnit& striker, double x, double y, platform::Group& spriteLayer,
                   platform::Group& areaLayer) {
    auto sheet =
        platform::newImageSheet("Characters/EnemyEffects/blastoid.png", {.frameWidth = 17,
                                                                         .frameHeight = 37,
                                                                         .numFrames = 9,
                                                                         .sheetContentWidth = 153,
                                                                         .sheetContentHeight = 37});
    auto strike = platform::newSprite(
        spriteLayer, sheet, {{.name = "strike", .count = 9, .time = 700, .loopCount = 1}});
    strike->anchorY = 1;
    strike->x = x;
    strike->y = y + 7;
    strike->setSequence("strike");
    strike->play();
    w.ctx.sounds.playSound("blastoid");
    auto area = hitArea(areaLayer, x, y + 4 - 12.5, 12, 25);
    area->debugName = "lightningArea";
    std::weak_ptr<EnemyUnit> owner = striker.as<EnemyUnit>();
    std::weak_ptr<platform::DisplayObject> areaRef = area, strikeRef = strike->shared_from_this();
    afterDelay(w, *area, 300, [owner, areaRef, strikeRef](World& w) {
        auto a = areaRef.lock();
        auto s = owner.lock();
        if (!present(a)) return;
        if (s && techniqueMayRun(w, *s)) {
            addSensorBody(*a);
            hurtsHeroWhileAlive(w, *s, *a, 60);
        }
        removeAfter(w, *a, 400);
        if (auto st = strikeRef.lock(); present(st)) removeAfter(w, *st, 400);
    });
}

}  // namespace game
