// The ancient: a wave of beams running ahead of it, rock hands falling round the hero, a spin
// dash at him, and a flame when he stands to its side or falling rocks when he does not.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_motion.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_patterns.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/props/area_locks.hpp"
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

using M = MoveId;

// Shared by the beam wave and the wide beam. Both give it a life of 800 ms, shorter than its
// `time` of 1000.
constexpr EffectSheet kBeamDown{.path = "Characters/EnemyEffects/beamDown.png",
                                .frameWidth = 12,
                                .frameHeight = 98,
                                .frames = 16,
                                .time = 1000};

// ---- Beam wave

constexpr BeamWave kBeamWave{
    .count = 5,
    .span = 200,
    .front = {.x = 75, .y = 17, .width = 85, .height = 25, .layer = Layer::effects},
    .frontLife = 300,
    .blast = kBeamDown,
    .blastXScale = 1.4,
    .blastAnchorY = 0.87,
    .blastDy = 17,
    .blastLife = 800,
    .sound = "beamDown",
    .box = {.x = 0, .y = 0, .width = 14, .height = 98, .anchorY = 0.87, .layer = Layer::effects},
    .boxLife = 800,
    .firstKey = "ancient4",
    .nextKey = "ancient3",
    .resetAt = 1100,
    .resetKey = "ancient5",
    .reportsEnd = true,
};

void beamDownWave(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    beamWave(w, boss, kBeamWave);
}

// ---- Falling rocks

constexpr const char* kRockHand = "Characters/EnemyEffects/rockHand.png";
// At this speed a drop of 300 units takes half a second, so the 2000 ms life is a limit for a rock
// that has not landed.
constexpr double kFallSpeed = 600;
constexpr double kRockLife = 2000, kAfterLandingMs = 250;

// The shadow where a rock will come down. It goes with its rock, and at the latest when its rock
// would be gone (`lifetime`), whatever became of the boss or the rock.
std::shared_ptr<platform::DisplayObject> rockShadow(World& w, Layer layer, double x, double y,
                                                    double lifetime) {
    return warningShadow(w, layer, x, y, 0.9, 300, lifetime, 26, 8);
}

// A rock that lands passes here twice, with 2000 ms at its release and 250 ms at its landing. The
// shadow may be null by then, and the rock goes alone.
void goTogether(World& w, platform::DisplayObject& rock, platform::DisplayObject* shadow,
                double ms) {
    removeAfterLife(w, rock, ms);
    if (shadow) removeAfterLife(w, *shadow, ms);
}

// A rock hand falling from `fromY` onto (x, y): it hurts on the way down and on its bounce,
// and it and its shadow go 250 ms after it lands, or 2000 ms after it fell.
void dropRock(World& w, EnemyUnit& boss, double x, double y, double fromY,
              const std::shared_ptr<platform::DisplayObject>& shadow, bool landsWithSound) {
    // Without the effects layer no rock falls, and the shadow still ends with its own lifetime.
    platform::Group* effects = layerOf(w, Layer::effects);
    if (!effects) return;
    auto rock = platform::newImageRect(*effects, kRockHand, 22, 26);
    rock->debugName = kRockHand;
    rock->x = x;
    rock->y = fromY;
    // With the anchor at the bottom edge, `rock->y` is the rock's lower end, which is what the
    // watcher compares with the landing height.
    rock->anchorY = 1;
    platform::FixtureDef body = platform::FixtureDef::circle(12);
    // A sensor reports its contacts without pushing anything, so the rock passes through what it
    // touches; the dynamic body is what lets its velocity carry it.
    body.isSensor = true;
    platform::physics().addBody(*rock, platform::BodyType::Dynamic, {body});
    platform::physics().setLinearVelocity(*rock, 0, kFallSpeed);
    hurtsHero(w, boss, *rock);
    w.ctx.sounds.playSound("rock");
    goTogether(w, *rock, shadow.get(), kRockLife);
    std::weak_ptr<platform::DisplayObject> ref = rock;
    std::weak_ptr<platform::DisplayObject> shadowRef = shadow;
    // The rock's watcher goes with the rock, with the screen, and once the rock has landed.
    watchEachFrame(w, *rock, [ref, shadowRef, y, landsWithSound](World& w) {
        auto r = ref.lock();
        // Returning true keeps the watcher for the next frame and false ends it. The landing below
        // therefore runs once, even though the bounce lifts the rock above `y` again.
        if (!r || r->isRemoved()) return false;
        if (r->y < y) return true;
        r->yScale = 0.8;
        // The negative vertical speed throws the rock back up at 200 to 300 units a second, while
        // it drifts up to 200 a second to either side.
        platform::physics().setLinearVelocity(*r, platform::random(-200, 200),
                                              -platform::random(200, 300));
        platform::transitions().to(*r, {.alpha = 0.1,
                                        .yScale = 1.1,
                                        .rotation = double(platform::random(-90, 90)),
                                        .time = kAfterLandingMs});
        shakeCamera(w, 200, 2);
        if (landsWithSound) w.ctx.sounds.playSound("drop");
        auto s = shadowRef.lock();
        goTogether(w, *r, s.get(), kAfterLandingMs);
        return false;
    });
}

// Releases the rocks together, 200 ms into the move, round the place where the hero stands at that
// moment. A count of zero or less means 5.
void rockHands(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    const int count = args.count > 0 ? args.count : 5;
    bossStep(w, boss, "ancient1", 200,
             [count](World& w, EnemyUnit& b) {
                 auto hero = w.hero();
                 for (int i = 0; i < count; ++i) {
                     // A random direction and a distance below 100 give the spot: angle 0 and
                     // distance 50 land 50 units to the hero's right. As the distance itself is
                     // drawn evenly, the rocks bunch towards him rather than spreading evenly over
                     // the circle.
                     const double angle = platform::random() * 2 * std::numbers::pi;
                     const double dist = platform::random() * 100;
                     const double x = hero->x + dist * std::cos(angle);
                     const double y = hero->y + dist * std::sin(angle);
                     auto shadow = rockShadow(w, Layer::world, x, y, kRockLife);
                     // The height is taken from the boss, not from the landing spot, so rocks
                     // aimed lower on the screen fall longer. The random 300 to 400 also staggers
                     // the landings.
                     dropRock(w, b, x, y, b.y - platform::random(300, 400), shadow, false);
                 }
             },
             {.bossAlive = true, .notLeaving = true});
    bossResetAfter(w, boss, 800, "ancient4");
}

// ---- Spin dash

constexpr double kDashSpeed = 500, kDashReach = 120, kDashMs = 600;
constexpr Guard kDashGuard{
    .hero = false, .bossAlive = true, .heroAlive = true, .line = "Boss missing or dead for dash"};

// Ends what motion the dash leaves behind, the boss's own as well as any push on the hero or the
// robot.
void stopEveryone(World& w, EnemyUnit* boss) {
    stopBody(boss);
    stopBody(w.hero().get());
    stopBody(w.robot().get());
}

// Sends the boss at the hero with an unseen hit box that follows it. The layer is tested first, so
// that without it neither the invincibility nor the rush begins. The boss stays invincible until
// the `ancient2` step of `spinDash` clears the flag.
void dash(World& w, EnemyUnit& boss) {
    platform::Group* effects = layerOf(w, Layer::effects);
    if (!effects) return;
    boss.isInvinsible = true;
    rushAtHero(w, boss, kDashSpeed);
    auto box = platform::newRect(*effects, boss.x, boss.y, 40, 50);
    box->debugName = "ancientDashBox";
    box->alpha = 0;
    addSensorBody(*box);
    removeAfterLife(w, *box, kDashMs);
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    // The blow stops the hero dead after its hit-stop: of the push only its mark remains.
    onContactBegan(w, *box, [owner](World& w, const platform::CollisionEvent& e) {
        auto b = owner.lock();
        // A null result means that this contact is no hit on the hero, and it is ignored.
        Hero* hero = heroHitBy(b.get(), e);
        if (!hero) return;
        applyLagEffect(w, 150, 0.05);
        hitOnHero(w, *b, e, *e.self);
        stopBody(hero);
        stopBody(w.robot().get());
    });
    // The reach is measured in a straight line from this starting point. At 500 units a second,
    // 120 units take 0.24 s, well within the 600 ms life of the box.
    const double fromX = boss.x, fromY = boss.y;
    std::weak_ptr<platform::DisplayObject> boxRef = box;
    watchEachFrame(w, *box, [owner, boxRef, fromX, fromY](World&) {
        auto b = owner.lock();
        auto bx = boxRef.lock();
        // If the box's life runs out first, the watcher ends without stopping the boss; the
        // `ancient2` step, set for the same 600 ms after the dash, does that.
        if (!b || b->isRemoved() || !bx || bx->isRemoved()) return false;
        bx->x = b->x;
        bx->y = b->y;
        if (std::hypot(b->x - fromX, b->y - fromY) < kDashReach) return true;
        stopBody(b.get());
        // Removing the box with the stop keeps a boss that has come to rest from hurting the hero
        // through it.
        bx->removeSelf();
        return false;
    });
}

// Times from the call: the boss tilts over 200 ms, dashes at 300, is stopped and vulnerable again
// at 900 (300 + 600), and resets at 1200.
void spinDash(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, {.bossAlive = true, .notLeaving = true})) return;
    platform::transitions().to(boss,
                               {.rotation = boss.rotation + 10 * facingSign(boss), .time = 200});
    bossPose(boss, "spin");
    w.ctx.sounds.playSound("spin");
    bossStep(w, boss, "ancient1", 300, dash, kDashGuard);
    bossStep(
        w, boss, "ancient2", 300 + kDashMs,
        [](World& w, EnemyUnit& b) {
            b.isInvinsible = false;
            stopEveryone(w, &b);
        },
        kDashGuard);
    bossStep(
        w, boss, "ancient3", 1200,
        [](World& w, EnemyUnit& b) {
            // Set to 0 rather than turned back by 10, so repeated dashes cannot add up to a
            // lasting tilt.
            b.rotation = 0;
            bossReset(w, b);
        },
        kNoGuard);
}

// ---- Flame or rocks

constexpr Guard kAliveWithHero{.bossAlive = true, .heroAlive = true, .line = nullptr};

// The 12-unit frame at four times its width shows 48 units, slightly more than the 44-unit hit
// box. Both use anchor 0.9, so picture and box stand on the same line. The sound and the box come
// even when the effect could not be made.
void wideBeam(World& w, EnemyUnit& boss, double x, double y) {
    if (auto beam = playEffect(w, Layer::effects, kBeamDown, x, y, 800)) {
        beam->xScale = 4;
        beam->anchorY = 0.9;
    }
    w.ctx.sounds.playSound("beamDown");
    bossHitBox(w, boss,
               {.x = x, .y = y, .width = 44, .height = 98, .anchorY = 0.9, .layer = Layer::effects},
               800);
}

// The flame's hit box comes 600 ms after the pose and the wide beam 300 ms later, in the same
// place.
void flame(World& w, EnemyUnit& boss) {
    bossPose(boss, "shoot");
    w.ctx.sounds.playSound("flameThrow");
    bossStep(w, boss, "ancient5", 600,
             [](World& w, EnemyUnit& b) {
                 shakeCamera(w, 200, 2);
                 // The spot is worked out once and captured by the beam's step, so the beam rises
                 // where the flame was even if the boss has since moved or turned.
                 const double x = b.x + 75 * facingSign(b), y = b.y + 17;
                 bossHitBox(w, b,
                            {.x = x, .y = y, .width = 80, .height = 25, .layer = Layer::effects},
                            300);
                 bossStep(w, b, "ancient1", 300,
                          [x, y](World& w, EnemyUnit& b) { wideBeam(w, b, x, y); },
                          {.hero = false,
                           .bossAlive = true,
                           .heroAlive = true,
                           .line = "Boss missing or dead for beam spawn"});
             },
             {.hero = false, .bossAlive = true, .line = nullptr});
}

constexpr double kRockDelayMs = 100, kRockIntervalMs = 500;

// Drops rock `n` of `count`, with `n` starting at 1, and schedules the next. With a count of 2,
// the shadows appear at 0 and 500 ms and the rocks start to fall at 100 and 600 ms.
void fallingRock(World& w, EnemyUnit& boss, int n, int count) {
    if (boss.isDead) {
        // Rock `n` is not coming, so `n - 1` is the number already begun.
        platform::log("Rock spawn stopped: count=", n - 1);
        return;
    }
    auto hero = w.hero();
    // The hero's place is fixed now and not read again when the rock is released, which leaves him
    // time to step away.
    const double x = hero->x, y = hero->y;
    // The life covers the 100 ms wait as well as the rock's 2000 ms, so the shadow does not vanish
    // before a rock that is still falling.
    auto shadow = rockShadow(w, Layer::effects, x, y, kRockDelayMs + kRockLife);
    bossLater(
        w, boss, kRockDelayMs,
        [x, y, n, shadow](World& w, EnemyUnit& b) {
            auto hero = w.hero();
            if (b.isDead || !hero || hero->isDead) {
                // Its shadow goes at its own end all the same.
                platform::log("Boss missing or dead for rock spawn #", n);
                return;
            }
            dropRock(w, b, x, y, b.y - 300, shadow, true);
        },
        kNoGuard);
    // The next rock is scheduled without waiting for this one to be released or to land; the chain
    // ends when `n` reaches `count`.
    if (n < count) {
        bossStep(w, boss, "ancient4", kRockIntervalMs,
                 [n, count](World& w, EnemyUnit& b) { fallingRock(w, b, n + 1, count); },
                 {.line = nullptr});
    }
}

void slam(World& w, EnemyUnit& boss, int count) {
    bossPose(boss, "slam");
    w.ctx.sounds.playSound("drop");
    bossStep(
        w, boss, "ancient5", 400,
        [count](World& w, EnemyUnit& b) {
            shakeCamera(w, 300, 2);
            fallingRock(w, b, 1, count);
        },
        kAliveWithHero);
}

// The guard has to come before the choice, because the hero is dereferenced to make it.
void flameOrRocks(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, {.heroAlive = true})) return;
    if (heroToTheSide(boss, *w.hero())) {
        flame(w, boss);
    } else {
        slam(w, boss, args.count > 0 ? args.count : 2);
    }
    // Counted from the start of the move, not from the end of the attack: the flame's beam is set
    // for 900 ms (600 + 300), later than this reset.
    bossResetAfter(w, boss, 800, "ancient7");
}

// Ties the move ids to the functions above; a new move of the ancient's own needs a row here as
// well as its turn in `kTurns`.
constexpr MoveEntry kMoves[] = {
    {M::bossAncientSpinDash, spinDash},
    {M::bossAncientFlameOrRocks, flameOrRocks},
    {M::bossAncientBeamDownWave, beamDownWave},
    {M::bossAncientRockHands, rockHands},
};

constexpr WindUp kBuff{.sequence = "buff", .delay = 600};
constexpr WindUp kSlam{.sequence = "slam", .sound = "drop", .delay = 400};
constexpr Shake kSlamShake{300, 2};

// Phase one uses the flame or rocks at 1, 2, 3 and 5. Phase two alternates hands, dash, hands at 1
// to 3, and at 5 heals, then powers up, then dashes. Those three rows share one condition apart
// from their flags, so their order matters: the plain dash must stay last. The beam wave at 4
// names no phase and serves both.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff,
     .move = M::bossHeal},
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .windUp = kBuff,
     .move = M::bossPowerUp},
    {.k = atLeast(5), .phase = Phase::two, .move = M::bossAncientSpinDash},
    {.k = atLeast(5),
     .phase = Phase::one,
     .move = M::bossAncientFlameOrRocks,
     .args = {.count = 2}},
    {.k = at(4),
     .windUp = {.sequence = "smoke", .sound = "flameThrow", .delay = 400},
     .move = M::bossAncientBeamDownWave},
    // Here the ground shakes as the hands rise, after the wind-up; in the first turn of a cycle
    // it shakes with the slam itself.
    {.k = at(3),
     .phase = Phase::two,
     .windUp = kSlam,
     .move = M::bossAncientRockHands,
     .shakeWithMove = kSlamShake},
    {.k = at(3), .phase = Phase::one, .move = M::bossAncientFlameOrRocks, .args = {.count = 2}},
    {.k = at(2), .phase = Phase::two, .move = M::bossAncientSpinDash},
    {.k = at(2), .phase = Phase::one, .move = M::bossAncientFlameOrRocks, .args = {.count = 2}},
    {.k = at(1),
     .phase = Phase::two,
     .windUp = {.sequence = "slam", .sound = "drop", .shake = kSlamShake, .delay = 400},
     .move = M::bossAncientRockHands},
    {.k = at(1), .phase = Phase::one, .move = M::bossAncientFlameOrRocks},
};

}  // namespace

// A const at namespace scope is local to its file by default; `extern` lets other files refer to
// this row. Wrapping from 5 to 0 makes 1 the next turn, where the table's cycle begins.
extern const BossRow kAncientFight{
    .type = "ancient",
    .turns = kTurns,
    .wrapAt = 5,
    .wrapTo = 0,
    .moves = kMoves,
    .reward = {.gates = {unlockBlockArea, unlockArea}, .item = "amethyst"}};

}  // namespace game
