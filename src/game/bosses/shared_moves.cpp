/*
 * Carries out boss moves that come as timed sequences: a move checks its guard, acts at once or
 * books later steps with bossStep, and books the boss's reset with bossResetAfter. Later steps get
 * the world and boss handed to them again and reach other objects through weak references, since a
 * missile, shadow or box may be gone by then. Ground moves all funnel into groundBurst, which
 * makes a harmless box first and arms it later. The throws work on the hero instead, and end on a
 * delay tied to him. The small adapters near the end turn a turn's MoveArgs into calls to the
 * public moves and fill in defaults.
 */
#include "game/bosses/shared_moves.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "game/behaviour/attack_common.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/floating_text.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::Point;

constexpr double kDegrees = std::numbers::pi / 180;

// Offset from a centre for an angle in degrees; polar(50, 60) is about {25, 43.3}. Callers add it
// to the position of a boss or the hero.
Point polar(double radius, double degrees) {
    return {radius * std::cos(degrees * kDegrees), radius * std::sin(degrees * kDegrees)};
}

// ---- Multi-shot

struct ShotLook {
    // Only what differs between the two kinds of shot. The physics body is 12 by 3 for both, so
    // the clod's drawn height of 5 does not change what it hits.
    const char* image;
    double width, height;
    double speed;
    const char* sound;
};
constexpr ShotLook kPhoton{"Background/photon.png", 12, 3, 300, "phaser"};
constexpr ShotLook kClod{"Background/soil2.png", 11, 5, 350, "soilBurst"};

bool throwsClods(const EnemyUnit& boss) {
    return boss.type == UnitType::mediumGreen;
}

// Where a shot leaves the boss, by its facing (and its mirror for up and down).
Point muzzleOf(const EnemyUnit& boss) {
    const bool mirrored = boss.xScale < 0;
    if (throwsClods(boss)) {
        // A clod has only two muzzles. Facing up or down, the mirror decides: with xScale -1 the
        // clod leaves at x -15, otherwise at +15.
        const bool left = boss.facing == Facing::left || (boss.facing != Facing::right && mirrored);
        return {left ? -15.0 : 15.0, -11};
    }
    // Used for up and down only, where the bolt leaves 3 units off centre on the side the mirror
    // points to; left and right have fixed muzzles.
    const double side = mirrored ? -3 : 3;
    if (boss.facing == Facing::left) return {-12, -7};
    if (boss.facing == Facing::up) return {side, -16};
    if (boss.facing == Facing::down) return {side, -3};
    return {12, -7};
}

// Runs anew for each shot of a volley, so the muzzle and the aim follow where boss and hero are
// when that shot leaves, not where they were when the volley began.
void fireVolleyShot(World& w, EnemyUnit& boss) {
    auto hero = w.hero();
    const ShotLook& look = throwsClods(boss) ? kClod : kPhoton;
    const Point muzzle = muzzleOf(boss);
    const double x = boss.x + muzzle.x, y = boss.y + muzzle.y;
    // Aimed from the muzzle rather than from the boss's centre, since that is where the shot
    // starts its flight.
    const Aim aim = aimAtHero(*hero, x, y, look.speed);
    w.ctx.sounds.playSound(look.sound);
    launchBossShot(w, boss,
                   {.image = look.image,
                    .width = look.width,
                    .height = look.height,
                    .x = x,
                    .y = y,
                    .vx = aim.vx,
                    .vy = aim.vy,
                    .rotation = aim.degrees,
                    .bodyWidth = 12,
                    .bodyHeight = 3,
                    .mirrored = throwsClods(boss),
                    .lifetime = 2000});
}

// Asked again before each shot, the first one included, because the boss can die or the hero can
// leave between two shots of one volley.
constexpr Guard kVolleyShotGuard{.bossAlive = true, .notLeaving = true};

// ---- Missiles

const char* const kShadowImage = "Characters/EnemyEffects/boneShadow.png";
const char* const kMissileImage = "Characters/EnemyEffects/missile.png";

// Both points are offsets from the boss, added to its position when the missiles launch.
struct MissileStart {
    Point spawn, waypoint;
};
// All four leave from one point and fan out on the +x side. Each entry is paired by index with a
// speed, so the table has to stay as long as the array of speeds.
constexpr std::array<MissileStart, 4> kHunterMissiles = {{
    {{0, -10}, {40, -50}},
    {{0, -10}, {40, -30}},
    {{0, -10}, {40, 10}},
    {{0, -10}, {40, 30}},
}};
// These start at four different points round the boss and spread to both sides, from 90 units left
// to 90 units right.
constexpr std::array<MissileStart, 4> kMissiles = {{
    {{-15, -5}, {-90, -20}},
    {{15, -5}, {-50, -40}},
    {{-15, -45}, {50, -40}},
    {{15, -45}, {90, -20}},
}};

constexpr EffectSheet kMissileSmoke{.path = "Characters/EnemyEffects/explode.png",
                                    .frameWidth = 25,
                                    .frameHeight = 25,
                                    .frames = 8,
                                    .time = 500,
                                    .sequence = "smoke"};

// The missile's second leg, to where the hero stands now; at its end it explodes and goes, and
// the last of the four takes the shadow with it.
void homeIn(World& w, const std::weak_ptr<platform::DisplayObject>& ref, double speed,
            const std::weak_ptr<platform::DisplayObject>& shadow) {
    auto missile = ref.lock();
    // The missile may have been removed during its first leg; then there is nothing left to steer.
    if (!missile || missile->isRemoved()) return;
    // Used both as the normal arrival and as the early end when there is no hero. It holds weak
    // references only, so a pending flight keeps neither missile nor shadow alive.
    auto end = [ref, shadow](World& w) {
        if (auto m = ref.lock(); m && !m->isRemoved()) {
            createExplosionMissile(w, *m);
            m->removeSelf();
        }
        // The first three missiles carry an empty reference, which locks to null, so they leave
        // the shadow alone.
        if (auto s = shadow.lock(); s && !s->isRemoved()) removeAfterLife(w, *s, 100);
    };
    auto hero = w.hero();
    if (!hero) {
        end(w);
        return;
    }
    const double dx = hero->x - missile->x, dy = hero->y - missile->y;
    missile->rotation = degreesOf(dx, dy);
    // Distance over speed gives seconds; the random factor turns them into milliseconds and
    // stretches the flight by 1.2 to 1.4. For 210 units at speed 300 that is 0.7 times 1200 to
    // 1400, or 840 to 980 ms. The target is read once, so a hero who walks on is not followed.
    const double ms = std::hypot(dx, dy) / speed * platform::random(1200, 1400);
    platform::transitions().to(*missile, {.x = hero->x,
                                          .y = hero->y,
                                          .time = ms,
                                          .easing = platform::easing::inOutCirc,
                                          .onComplete = whileVisiting(w, end)});
}

void launchFourMissiles(World& w, EnemyUnit& boss, const std::array<double, 4>& speeds) {
    platform::Group* effects = layerOf(w, Layer::effects);
    auto hero = w.hero();
    // Checked before anything is made, so a launch without a layer or a hero leaves no stray
    // shadow or missile.
    if (!effects || !hero) return;
    platform::log("Spawning ", 4, " missiles");
    // Marks where the hero stands at launch and stays there; it fades in from invisible over 200
    // ms.
    auto shadow = platform::newImageRect(*effects, kShadowImage, 16, 6);
    shadow->debugName = kShadowImage;
    shadow->x = hero->x;
    shadow->y = hero->y + 12;
    shadow->alpha = 0;
    platform::transitions().to(*shadow, {.alpha = 0.7, .time = 200});
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;

    const auto& starts = boss.type == UnitType::darkHunter ? kHunterMissiles : kMissiles;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const double speed = speeds[i];
        auto missile = platform::newImageRect(*effects, kMissileImage, 12, 6);
        missile->debugName = kMissileImage;
        missile->x = boss.x + starts[i].spawn.x;
        missile->y = boss.y + starts[i].spawn.y;
        platform::log("Missile ", i + 1, " spawned at x=", missile->x, ", y=", missile->y);
        platform::FixtureDef body = platform::FixtureDef::circle(20.0 / 3);
        // A sensor reports contacts without colliding, so the missile passes through bodies
        // instead of being stopped or pushing them.
        body.isSensor = true;
        platform::physics().addBody(*missile, platform::BodyType::Dynamic, {body});
        hurtsHero(w, boss, *missile);

        const double tx = boss.x + starts[i].waypoint.x, ty = boss.y + starts[i].waypoint.y;
        const double dx = tx - missile->x, dy = ty - missile->y;
        missile->rotation = degreesOf(dx, dy);
        std::weak_ptr<platform::DisplayObject> ref = missile;
        // Only one missile is given the shadow, so that it is taken away once and not at the first
        // arrival.
        const bool last = i + 1 == starts.size();
        std::weak_ptr<platform::DisplayObject> takesShadow =
            last ? shadowRef : std::weak_ptr<platform::DisplayObject>{};
        // The first leg takes 1.1 times distance over speed. The first entry of kMissiles flies
        // from (-15, -5) to (-90, -20), about 76.5 units, which at speed 300 takes about 280 ms.
        // On arrival homeIn reads the hero's position afresh for the second leg.
        platform::transitions().to(
            *missile, {.x = tx,
                       .y = ty,
                       .time = std::hypot(dx, dy) / speed * 1100,
                       .easing = platform::easing::outQuad,
                       .onComplete = whileVisiting(w, [ref, speed, takesShadow](World& w) {
                           homeIn(w, ref, speed, takesShadow);
                       })});
    }
}

// ---- Ground bursts

constexpr EffectSheet kBigBurst{.path = "Characters/EnemyEffects/bigBurstOne2.png",
                                .frameWidth = 47,
                                .frameHeight = 38,
                                .frames = 10,
                                .time = 1100};
// The numbers are box width and height, armAt, and after the key endAt: the box exists from the
// start but hurts only from 700 to 1000 ms, which leaves the hero time to step away.
constexpr GroundBurst kEruption{kBigBurst, 25, 30, 700, "warlock", 1000, "eruption"};
constexpr GroundBurst kRingsBurst{
    {.path = kBigBurst.path, .frameWidth = 47, .frameHeight = 38, .frames = 10, .time = 900},
    25,
    30,
    500,
    "wizard",
    900,
    "eruption"};
// Quicker than kRingsBurst: armed at 200 ms and over at 500, against 500 and 900.
constexpr GroundBurst kRingBurst{kBigBurstOne, 25, 30, 200, "wizard", 500, "eruption"};
constexpr GroundBurst kLineBurst{{.path = "Characters/EnemyEffects/burstOne.png",
                                  .frameWidth = 24,
                                  .frameHeight = 35,
                                  .frames = 4,
                                  .time = 400},
                                 10,
                                 20,
                                 100,
                                 "medium",
                                 400,
                                 "blast"};

void erupt(World& w, EnemyUnit& boss) {
    auto hero = w.hero();
    if (!hero) return;
    // The burst lands 25 to 80 units from where the hero stands at this moment, in a random
    // direction, so its centre is never right on him. Radius 50 at 90 degrees puts it 50 units
    // along +y.
    const int radius = platform::random(25, 80);
    const int angle = platform::random(0, 359);
    const Point at = polar(radius, angle);
    groundBurst(w, boss, kEruption, hero->x + at.x, hero->y + at.y);
}

// Six bursts round where the boss stands now.
void burstRound(World& w, EnemyUnit& boss, const GroundBurst& burst, double radius) {
    // Stops short of 360, which would put a seventh burst on top of the one at 0 degrees.
    for (int deg = 0; deg < 360; deg += 60) {
        const Point at = polar(radius, deg);
        groundBurst(w, boss, burst, boss.x + at.x, boss.y + at.y);
    }
}

// ---- Throws

struct HeroThrow {
    std::optional<double> dx;  // none: away from the box
    // Scales the horizontal speed only. A negative value turns the direction towards the box into
    // one away from it.
    double factor;
    double lastsMs;
};

// Asked at both ends of a throw. A box without world object flags is no reason to refuse; one
// flagged dead is.
bool throwRefused(World& w, const Hero* hero, const platform::DisplayObject* box) {
    const WorldObject* flags = worldObject(box);
    return !hero || hero->isDead || (flags && flags->isDead) || w.ctx.app.leavingStage;
}

void throwHero(World& w, const platform::DisplayObject& box, const HeroThrow& how) {
    auto hero = w.hero();
    if (throwRefused(w, hero.get(), &box)) {
        platform::log(kInvalidAtStart);
        return;
    }
    const double dy = box.y - hero->y;
    const double dx = how.dx.value_or(box.x - hero->x);
    const double d = std::hypot(dx, dy);
    // Speed grows with the distance as well as the offset. With the box 6 right and 8 below the
    // hero, d is 10; factor -0.5 gives vx -30, and the fixed -0.1 gives vy -8.
    platform::physics().setLinearVelocity(*hero, dx * d * how.factor, dy * d * -0.1);
    hero->pushWayback = true;
    // A weak reference, so the pending end does not keep the box alive. shared_from_this needs the
    // box to be owned by a shared_ptr already.
    std::weak_ptr<const platform::DisplayObject> boxRef = box.shared_from_this();
    // The hero owns the end of his throw: it comes even when the box that threw him is gone.
    afterDelay(w, *hero, how.lastsMs, [boxRef](World& w) {
        auto hero = w.hero();
        auto box = boxRef.lock();
        // Only logs. The end of the throw below does not depend on the box.
        if (throwRefused(w, hero.get(), box.get())) platform::log(kInvalidAtStart);
        // A throw always ends for a living hero on a screen still played: left running, he
        // would fly on with the flag set until he met a wall.
        if (!hero || hero->isDead || w.ctx.app.leavingStage) return;
        stopBody(hero.get());
        if (auto robot = w.robot()) stopBody(robot.get());
        hero->pushWayback = false;
    });
}

// ---- As the turns start them

void multiShotMove(World& w, EnemyUnit& boss, const MoveArgs& a) {
    // A count or interval of zero or less means the turn gave none, and the default takes its
    // place.
    bossMultiShot(w, boss, a.count > 0 ? a.count : 3, a.interval > 0 ? a.interval : 200);
}
void launchMissileMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    bossLaunchMissile(w, boss);
}
void powerUpMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    bossPowerUp(w, boss);
}
void healMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    bossHeal(w, boss);
}
void eruptionsMove(World& w, EnemyUnit& boss, const MoveArgs& a) {
    bossEruptions(w, boss, a.variant, a.count > 0 ? a.count : 6);
}
void burstRingsMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    bossBurstRings(w, boss);
}
void burstRingMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    bossBurstRing(w, boss);
}
void burstLineMove(World& w, EnemyUnit& boss, const MoveArgs& a) {
    bossBurstLine(w, boss, a.interval > 0 ? a.interval : 100);
}

// Ties each move id to its adapter. A new shared move needs an adapter with this signature and an
// entry here, or sharedMoves does not offer it.
constexpr MoveEntry kSharedMoves[] = {
    {MoveId::bossMultiShot, multiShotMove}, {MoveId::bossLaunchMissile, launchMissileMove},
    {MoveId::bossPowerUp, powerUpMove},     {MoveId::bossHeal, healMove},
    {MoveId::bossEruptions, eruptionsMove}, {MoveId::bossBurstRings, burstRingsMove},
    {MoveId::bossBurstRing, burstRingMove}, {MoveId::bossBurstLine, burstLineMove},
};

}  // namespace

void bossMultiShot(World& w, EnemyUnit& boss, int count, double interval) {
    const Guard guard{.bossAlive = true,
                      .notFallen = true,
                      .line = "Boss or hero invalid at start of bossMultiShot"};
    // A refused volley takes no pose and books no reset either.
    if (!guardHolds(w, boss, guard)) return;
    if (!throwsClods(boss)) bossPose(boss, "throw", true);
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            // The first shot leaves within this call instead of through a step, so its guard has
            // to be asked by hand.
            if (guardHolds(w, boss, kVolleyShotGuard)) fireVolleyShot(w, boss);
        } else {
            bossStep(w, boss, "scavenger3", interval * i, fireVolleyShot, kVolleyShotGuard);
        }
    }
    // Three shots 200 ms apart leave at 0, 200 and 400 ms and the reset comes at 800, so the boss
    // keeps its pose for 400 ms after the last shot.
    bossResetAfter(w, boss, interval * count + 200, nullptr);
}

void bossLaunchMissile(World& w, EnemyUnit& boss, std::span<const double> speeds) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    bossPose(boss, boss.type == UnitType::darkHunter ? "attack" : "buff");
    w.ctx.sounds.playSound("tarnishedBeam");
    bossResetAfter(w, boss, 1000, "tarnished3");
    std::array<double, 4> four{};
    // Copied into an array because the step runs 500 ms later, when the caller's span may no
    // longer point to anything. Missing speeds become 900: {300, 350} gives 300, 350, 900, 900.
    // Extra ones are ignored.
    for (std::size_t i = 0; i < four.size(); ++i) four[i] = i < speeds.size() ? speeds[i] : 900;
    bossStep(w, boss, "tarnished1", 500,
             [four](World& w, EnemyUnit& b) { launchFourMissiles(w, b, four); },
             {.bossAlive = true, .line = "Boss missing or dead for missile launch"});
}

// Does not remove `obj`; homeIn does that after the call. The sound plays even when no smoke could
// be made.
void createExplosionMissile(World& w, const platform::DisplayObject& obj) {
    if (auto smoke = playEffect(w, Layer::effects, kMissileSmoke, obj.x, obj.y, 500)) {
        smoke->anchorY = 0.9;
    }
    w.ctx.sounds.playSound("explode");
}

void bossPowerUp(World& w, EnemyUnit& boss) {
    if (!guardHolds(w, boss, kNotFallenGuard)) return;
    // Set here but not tested here, so keeping the boost to one use is up to whoever picks the
    // move. A second call would compound it: strength 100 becomes 110, then 121.
    boss.bossState.alreadyBuffed = true;
    boss.str *= 1.1;
    boss.power *= 1.1;
    boss.def *= 1.1;
    showSpellMap(w, boss, "Power Up");
    w.ctx.sounds.playSound("buff");
    bossResetAfter(w, boss, 500, "empero10");
}

void bossHeal(World& w, EnemyUnit& boss) {
    if (boss.isDead) return;
    // Healed at its first fall, a story boss would outlive the final blow of its defeat scene.
    if (!guardHolds(w, boss, kNotFallenGuard)) return;
    boss.isHealing = true;
    boss.bossState.alreadyHealed = true;
    // Rounded down to whole points: a maximum of 255 gives 71.4, so 71.
    enemyHeal(w, boss, std::floor(0.28 * boss.maxHealth));
    w.ctx.sounds.playSound("buff");
    bossResetAfter(w, boss, 500, "empero10");
}

void groundBurst(World& w, EnemyUnit& boss, const GroundBurst& burst, double x, double y) {
    // The box is made unarmed and already knows its end, so if the arming step never runs it goes
    // away without having hurt anyone.
    auto box = unarmedBox(w, {.x = x, .y = y, .width = burst.boxWidth, .height = burst.boxHeight},
                          burst.endAt);
    playEffect(w, Layer::world, burst.sheet, x, y, burst.endAt);
    w.ctx.sounds.playSound(burst.sound);
    // Sprite and sound have already started by now; without a box the burst is only for show.
    if (!box) return;
    std::weak_ptr<platform::DisplayObject> ref = box;
    bossStep(
        w, boss, burst.armKey, burst.armAt,
        [ref](World& w, EnemyUnit& b) {
            if (auto box = ref.lock()) armHitBox(w, b, *box);
        },
        kNoGuard);
}

void bossEruptions(World& w, EnemyUnit& boss, Variant mode, int count) {
    if (boss.isRemoved()) return;
    const bool together = mode == Variant::simultaneous;
    if (together) {
        // Each call draws its own random spot, so eruptions may overlap.
        for (int i = 0; i < count; ++i) erupt(w, boss);
    } else if (mode == Variant::sequential) {
        // The first comes at once, whatever `count` says; six of them come at 0, 200, 400, 600,
        // 800 and 1000 ms, each round the hero's position at that time.
        erupt(w, boss);
        for (int i = 1; i < count; ++i) {
            bossStep(w, boss, "warlock2", 200.0 * i, erupt, {.line = nullptr});
        }
    } else {
        platform::log("Invalid variation specified. Use 'simultaneous' or 'sequential'.");
    }
    // Booked for either mode at the same 500 ms, so it does not wait for a sequential series to
    // finish. An unknown mode erupts nothing but still gets its reset and the shake.
    bossResetAfter(w, boss, 500, "warlock3");
    shakeCamera(w, together ? 500 : 1200, 2);
}

void bossBurstRings(World& w, EnemyUnit& boss) {
    if (boss.isRemoved()) return;
    burstRound(w, boss, kRingsBurst, 50);
    // The outer ring is centred on where the boss stands 300 ms later. Its boxes hurt from 800 to
    // 1200 ms after the start of the move, the inner ring's from 500 to 900.
    bossStep(w, boss, "wizard3", 300,
             [](World& w, EnemyUnit& b) { burstRound(w, b, kRingsBurst, 100); });
    bossResetAfter(w, boss, 600, "wizard4");
    shakeCamera(w, 400, 4);
}

void bossBurstRing(World& w, EnemyUnit& boss) {
    if (boss.isRemoved()) return;
    burstRound(w, boss, kRingBurst, 50);
    // The ring's boxes are gone at 500 ms, before this reset.
    bossResetAfter(w, boss, 600, "wizard3");
    shakeCamera(w, 300, 3);
}

void bossBurstLine(World& w, EnemyUnit& boss, double interval) {
    if (!guardHolds(w, boss, {.notLeaving = true, .line = nullptr})) return;
    auto hero = w.hero();
    // The direction is fixed once for the whole line; the hero can step out of it while it grows.
    const double theta = degreesOf(hero->x - boss.x, hero->y - boss.y);
    for (int i = 1; i <= 5; ++i) {
        // Captures by value because the later bursts run after this function has returned. Burst i
        // lands 35 times i units out, from 35 to 175.
        auto burst = [theta, i](World& w, EnemyUnit& b) {
            const Point at = polar(35.0 * i, theta);
            groundBurst(w, b, kLineBurst, b.x + at.x, b.y + at.y);
        };
        if (i == 1) {
            burst(w, boss);
        } else {
            bossStep(w, boss, "medium3", interval * (i - 1), burst,
                     {.notLeaving = true, .line = nullptr});
        }
    }
    bossResetAfter(w, boss, 600, "medium4");
    shakeCamera(w, 200, 2);
}

void pushWayBackHero(World& w, const platform::DisplayObject& box) {
    // With no fixed dx, the hero is thrown along the line between him and the box, harder the
    // farther apart they are.
    throwHero(w, box, {std::nullopt, -0.5, 350});
}
void pushWayBackHero2(World& w, const platform::DisplayObject& box) {
    // Both signs are negative, so the throw goes to +x whichever side the box is on: level with
    // the hero, -25 times 25 times -0.45 is 281.25.
    throwHero(w, box, {-25.0, -0.45, 400});
}
void pushWayBackHero3(World& w, const platform::DisplayObject& box) {
    // The mirror case: 25 times 25 times -0.55 gives -343.75, towards -x.
    throwHero(w, box, {25.0, -0.55, 400});
}

std::span<const MoveEntry> sharedMoves() {
    // A view of a table with static storage, so it stays valid after the call.
    return kSharedMoves;
}

}  // namespace game
