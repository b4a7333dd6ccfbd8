// The dark hunter, an archer that never leaves its spot. Like the panda's, its turns leave its
// pose alone but for the first of a cycle, and its own moves end by standing "idle" rather than
// by the reset.
#include <cmath>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/shared_moves.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

// Asked at the start of a move. The delayed steps below use looser guards of their own, so a shot
// already under way does not depend on this one.
constexpr Guard kBothAlive{.bossAlive = true, .heroAlive = true};
// Asked again when a delayed shot falls due, since the boss may have died or the screen begun to
// close after the move started.
constexpr Guard kShooting{.bossAlive = true, .notLeaving = true};
// Long enough for the last shot of the moves that use it: the volley looses its third arrow at
// 1500 ms and the second arrow bomb leaves at 1300. Adding a shot or widening the spacing means
// raising this as well.
constexpr double kIdleAfterMs = 1500;

// Units a second, shared by the arrows and the arrow bombs.
constexpr double kArrowSpeed = 300;
constexpr EffectSheet kRedExplosion{.path = "Characters/EnemyEffects/explotionRed.png",
                                    .frameWidth = 106,
                                    .frameHeight = 83,
                                    .frames = 7,
                                    .time = 700,
                                    .sequence = "explode"};
constexpr EffectSheet kBigBeam{.path = "Characters/EnemyEffects/hunterBeamBig.png",
                               .frameWidth = 146,
                               .frameHeight = 21,
                               .frames = 13,
                               .time = 1200,
                               .sequence = "laser"};
// The heavy knock of the bomb's burst and the beam; a plain arrow has a light one of its own.
constexpr Knock kThrown{.hurl = Throw::wayBack2};

// ---- Summon

void summonTank(World& w, EnemyUnit& boss, const MoveArgs&) {
    // Nothing here asks whether a tank is already standing. The turn table does that through
    // `oneMini` before it picks this move.
    if (!guardHolds(w, boss, kBothAlive)) return;
    bossStep(w, boss, "darkHunter2", 500,
             [](World& w, EnemyUnit& b) {
                 spawnNamed(w, "createEnemyBallTankMini", b.x + 50, b.y - 10, {.aggressive = true});
                 rememberSummoner(w, b);
                 // Counted from the spawn, so the boss stands idle 1400 ms after the move began.
                 bossIdleAfter(w, b, 900, "darkHunter1");
             },
             {.line = nullptr});
}

// ---- Missiles

void doubleMissile(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kBothAlive)) return;
    // The launches drop the hero from what is asked and keep the living boss, which can fall
    // between the two missiles.
    constexpr Guard launch{
        .hero = false, .bossAlive = true, .line = "Boss missing or dead during missile launch"};
    auto fire = [](World& w, EnemyUnit& b) { bossLaunchMissile(w, b); };
    bossStep(w, boss, "tarnished2", 300, fire, launch);
    // 700 ms after the first. Each launch checks its own guard, so the second does not depend on
    // the first having gone off.
    bossStep(w, boss, "tarnished3", 1000, fire, launch);
}

// ---- Arrows

void loose(World& w, EnemyUnit& boss) {
    const double x = boss.x + 5, y = boss.y - 10;
    // Aimed from the arrow's starting point rather than the boss's centre, and at the moment of
    // release. The arrow then flies straight, so a hero who moves on can leave its path. Its 2000
    // ms of life carry it about 600 units.
    const Aim aim = aimAtHero(*w.hero(), x, y, kArrowSpeed);
    launchBossShot(w, boss,
                   {.image = "Characters/EnemyEffects/darkArrow.png",
                    .width = 18,
                    .height = 4,
                    .x = x,
                    .y = y,
                    .vx = aim.vx,
                    .vy = aim.vy,
                    .rotation = aim.degrees,
                    .layer = Layer::effects,
                    .smackableAfter = 150,
                    .lifetime = 2000,
                    .knock = {.speed = 40},
                    .afterHit = AfterHit::stays});
    w.ctx.sounds.playSound("arrow");
}

// Three draws at 400, 800 and 1200 ms, each loosing its arrow 300 later, at 700, 1100 and 1500.
// All three are scheduled at once and each aims afresh, so the volley follows a moving hero from
// arrow to arrow.
void arrowVolley(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    // `loose` starts its arrow on the right whatever the facing, so the pose is turned to match.
    // The aim can still point left.
    boss.facing = Facing::right;
    for (int i = 1; i <= 3; ++i) {
        bossStep(
            w, boss, "darkHunter6", 400.0 * i,
            [](World& w, EnemyUnit& b) {
                bossPose(b, "attack");
                // The inner step has its own check because the boss can die between drawing and
                // loosing.
                bossStep(w, b, "darkHunter3", 300, loose, {.bossAlive = true, .line = nullptr});
            },
            kShooting);
    }
    bossIdleAfter(w, boss, kIdleAfterMs, "darkHunter7");
}

// ---- Arrow bombs

void explodeBomb(World& w, EnemyUnit& boss, platform::DisplayObject& bomb) {
    // Reads the position off the bomb, so it must run before the bomb is removed. The picture
    // lasts 700 ms but the hit box 400, so the last of the smoke does no harm.
    const double x = bomb.x, y = bomb.y - 10;
    playEffect(w, Layer::effects, kRedExplosion, x, y, 700);
    w.ctx.sounds.playSound("explode");
    bossHitBox(w, boss, {.x = x, .y = y, .width = 70, .height = 50, .layer = Layer::effects}, 400,
               kThrown);
}

// The bomb flies where the hero stood, hurting nobody on the way, and bursts where it lands.
void flyBomb(World& w, EnemyUnit& boss) {
    platform::Group* effects = layerOf(w, Layer::effects);
    if (!effects) return;
    const double s = boss.facing == Facing::right ? 1 : -1;
    auto bomb =
        platform::newImageRect(*effects, "Characters/EnemyEffects/darkArrowBomb.png", 25, 6);
    bomb->debugName = "Characters/EnemyEffects/darkArrowBomb.png";
    bomb->x = boss.x + 20 * s;
    bomb->y = boss.y - 10;
    if (boss.facing == Facing::left) bomb->xScale = -1;
    auto hero = w.hero();
    // The target is fixed as the bomb leaves: it lands here even if the hero walks away, which is
    // his way to avoid it.
    const double tx = hero->x, ty = hero->y;
    // The bomb's own position must already be set, as both this angle and the flight time below
    // are measured from it.
    bomb->rotation = degreesOf(tx - bomb->x, ty - bomb->y);
    platform::FixtureDef body = platform::FixtureDef::box(30, 15);
    body.isSensor = true;
    platform::physics().addBody(*bomb, platform::BodyType::Dynamic, {body});
    // Weak references, because the bomb or the boss may be gone before the flight ends, and the
    // pending callback should not keep either alive.
    std::weak_ptr<platform::DisplayObject> ref = bomb;
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    // The time grows with the distance to keep the speed constant: 150 units take 500 ms, 300
    // units take 1000.
    const double ms = std::hypot(tx - bomb->x, ty - bomb->y) / kArrowSpeed * 1000;
    platform::transitions().to(
        *bomb, {.x = tx,
                .y = ty,
                .time = ms,
                .onComplete = whileVisiting(w, [ref, owner](World& w) {
                    auto bomb = ref.lock();
                    // Something else may have cleared the bomb in flight; then there is neither a
                    // burst nor a second removal.
                    if (!bomb || bomb->isRemoved()) return;
                    auto b = owner.lock();
                    // A bomb landing after its archer fell, or once the screen is being left,
                    // bursts no more; it is cleared all the same.
                    if (b && guardHolds(w, *b, {.bossAlive = true, .notLeaving = true})) {
                        explodeBomb(w, *b, *bomb);
                    }
                    // Last, after the burst has read the bomb's position.
                    bomb->removeSelf();
                })});
}

// Pose and sound at once, the bomb 300 ms later. The caller has already checked the boss and names
// the key the delay is kept under.
void arrowBomb(World& w, EnemyUnit& boss, const char* delayKey) {
    bossPose(boss, "attack");
    w.ctx.sounds.playSound("arrow");
    bossStep(w, boss, delayKey, 300, flyBomb, kShooting);
}

void arrowBombs(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, {.bossAlive = true, .heroAlive = true, .notLeaving = true})) return;
    // Counted from the start of the move. The draws at 500 and 1000 release their bombs at 800 and
    // 1300, both before the boss goes idle.
    bossIdleAfter(w, boss, kIdleAfterMs, "darkHunter1");
    for (int i = 1; i <= 2; ++i) {
        bossStep(
            w, boss, "darkHunter4", 500.0 * i,
            [](World& w, EnemyUnit& b) { arrowBomb(w, b, "darkHunter1"); }, kShooting);
    }
}

// ---- Beam or arrow bomb

void beam(World& w, EnemyUnit& boss) {
    auto sprite = playEffect(w, Layer::effects, kBigBeam, boss.x + 5, boss.y - 10, 1200);
    // Without the picture there is no hit box either, so nothing unseen can strike.
    if (!sprite) return;
    sprite->anchorX = 0;
    // Stretches the 21 high frame to 73.5. The hit box below is 46 high and ends 141 from the
    // beam's start, against 146 drawn, so the outer glow does not hurt.
    sprite->yScale = 3.5;
    // Copied out now, so the later step needs neither the sprite nor the boss's position.
    const double x = sprite->x + 3, y = sprite->y - 4;
    // The beam is seen for 300 ms before it can hurt, which puts the first harm 600 ms after the
    // pose.
    bossStep(w, boss, "darkHunter4", 300, [x, y](World& w, EnemyUnit& b) {
        bossHitBox(
            w, b,
            {.x = x, .y = y, .width = 138, .height = 46, .anchorX = 0, .layer = Layer::effects},
            500, kThrown);
    });
}

void beamOrArrowBomb(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, {.bossAlive = true, .notLeaving = true})) return;
    // Scheduled before the probe answers, so the boss returns to idle whichever attack follows.
    // The 1500 ms run from here, not from the answer.
    bossIdleAfter(w, boss, kIdleAfterMs, "darkHunter1");
    // Turned before the probe looks ahead. The beam is drawn to the right, so the space that is
    // probed has to be the space it will fill.
    boss.facing = Facing::right;
    probeAhead(w, boss,
               {.dx = 50,
                .dy = -10,
                .width = 140,
                .height = 50,
                .notice = Notice::notDashing,
                .layer = Layer::effects},
               "darkHunter2",
               [](World& w, EnemyUnit& b, bool close) {
                   // A hero the probe does not report is out of the beam's reach, or dashing, and
                   // gets an arrow bomb, which flies to wherever he stands.
                   if (!close) {
                       arrowBomb(w, b, "darkHunter6");
                       return;
                   }
                   bossPose(b, "attack2");
                   w.ctx.sounds.playSound("beamDown");
                   bossStep(w, b, "darkHunter3", 300, beam, kShooting);
               },
               {.hero = false, .bossAlive = true, .line = "Boss missing or dead for attack"});
}

// The table also names `bossLaunchMissile`, which is not listed here: findMove falls back to the
// shared moves for it.
constexpr MoveEntry kMoves[] = {
    {M::bossDarkHunterSummonTank, summonTank},
    {M::bossDarkHunterDoubleMissile, doubleMissile},
    {M::bossDarkHunterArrowVolley, arrowVolley},
    {M::bossDarkHunterArrowBombs, arrowBombs},
    {M::bossDarkHunterBeamOrArrowBomb, beamOrArrowBomb},
};

// No state, no pose and no delay: the move starts at once and sets whatever pose it needs itself.
constexpr WindUp kStill{.state = AttackState::none};
// For the first turn of each cycle, whichever of its rows is picked.
constexpr WindUp kStateOnly{.state = AttackState::stateOnly};

// A cycle of five. Phase 1 runs beam or bomb twice, volley, missile, beam or bomb; phase 2 runs
// summon, volley, two bombs, two missiles, beam or bomb. The two phase 2 rows for counter 1 test
// the same flag in opposite ways, so exactly one of them holds.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(5), .windUp = kStill, .move = M::bossDarkHunterBeamOrArrowBomb},
    {.k = at(4), .phase = Phase::two, .windUp = kStill, .move = M::bossDarkHunterDoubleMissile},
    {.k = at(4), .phase = Phase::one, .windUp = kStill, .move = M::bossLaunchMissile},
    {.k = at(3), .phase = Phase::two, .windUp = kStill, .move = M::bossDarkHunterArrowBombs},
    {.k = at(3), .phase = Phase::one, .windUp = kStill, .move = M::bossDarkHunterArrowVolley},
    {.k = at(2), .phase = Phase::two, .windUp = kStill, .move = M::bossDarkHunterArrowVolley},
    {.k = at(2), .phase = Phase::one, .windUp = kStill, .move = M::bossDarkHunterBeamOrArrowBomb},
    // One summoned tank at a time: while it lives the summon turn shoots instead.
    {.k = at(1),
     .phase = Phase::two,
     .when = BossFlag::oneMini,
     .windUp = kStateOnly,
     .move = M::bossDarkHunterBeamOrArrowBomb},
    {.k = at(1),
     .phase = Phase::two,
     .unless = BossFlag::oneMini,
     .windUp = kStateOnly,
     .move = M::bossDarkHunterSummonTank},
    {.k = at(1),
     .phase = Phase::one,
     .windUp = kStateOnly,
     .move = M::bossDarkHunterBeamOrArrowBomb},
};

}  // namespace

// The turn that reaches 5 sets the counter to 0 and still runs its beam or bomb, so the next one
// is 1. No gates are listed, so this death opens none and just leaves the gift, on the default
// left side.
extern const BossRow kDarkHunterFight{.type = "darkHunter",
                                      .turns = kTurns,
                                      .wrapAt = 5,
                                      .wrapTo = 0,
                                      .moves = kMoves,
                                      .reward = {.item = "deflectLv2"}};

}  // namespace game
