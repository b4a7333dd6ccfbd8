// The guardian fights with blasts of energy: an aimed beam or ring, and ground beams on both
// sides of it. In phase 2 it only teleports and fires its barrage, once every 11 seconds: four
// passes in which it vanishes, comes back diagonally beside the hero on the side of its home, and
// fires, the last pass with the ground beams.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

using M = MoveId;

// ---- The aimed blast

constexpr const char* kRingBlast = "Characters/EnemyEffects/ringBlast.png";
// One sheet of two rows: the beam's 17 frames, then the ring's 11.
constexpr EffectSheet kBeamLook{.path = kRingBlast,
                                .frameWidth = 119,
                                .frameHeight = 26,
                                .frames = 28,
                                .time = 1200,
                                .sequence = "beam",
                                .count = 17,
                                .columns = 17};
// Frames count from 1: the beam fills 1 to 17, a full row of 17 columns, so the ring starts at 18
// and its 11 frames end at 28, the sheet's total.
constexpr EffectSheet kRingLook{.path = kRingBlast,
                                .frameWidth = 119,
                                .frameHeight = 26,
                                .frames = 28,
                                .time = 600,
                                .sequence = "ring",
                                .first = 18,
                                .count = 11,
                                .columns = 17};

// A guard with the default checks and no line to log when it fails.
constexpr Guard kSilently{.line = nullptr};

// Fires one blast from the boss towards the hero. The angle is taken once, here, so a hero who
// moves on is not followed. The teleport barrage uses this too, which is why the guard is inside
// and not in the move that calls it.
void aimedBlast(World& w, EnemyUnit& boss, Variant kind) {
    if (!guardHolds(w, boss, kSilently)) return;
    const bool ring = kind == Variant::ring;
    if (!ring && kind != Variant::beam) {
        platform::log("Invalid animation type. Use 'beam' or 'ring'.");
        return;
    }
    auto hero = w.hero();
    const double angle = degreesOf(hero->x - boss.x, hero->y - boss.y);
    const EffectSheet& look = ring ? kRingLook : kBeamLook;
    if (auto sprite = playEffect(w, Layer::effects, look, boss.x, boss.y, ring ? 600 : 1200)) {
        // The near end sits on the boss, so the turn swings the blast around it. The hit box has
        // the same anchor and angle, and the two must change together.
        sprite->anchorX = 0;
        sprite->rotation = angle;
    }
    w.ctx.sounds.playSound(ring ? "minionBeam" : "beamDown");
    const BossBox box{.x = boss.x,
                      .y = boss.y,
                      .width = ring ? 110.0 : 119.0,
                      .height = ring ? 18.0 : 10.0,
                      .rotation = angle,
                      .anchorX = 0,
                      .layer = Layer::effects};
    if (ring) {
        // The ring hurts only once it has opened.
        if (auto unarmed = unarmedBox(w, box, 600)) {
            // The step holds the box weakly: if it has gone before its time, there is nothing to
            // arm.
            std::weak_ptr<platform::DisplayObject> ref = unarmed;
            bossStep(
                w, boss, "caged3", 200,
                [ref](World& w, EnemyUnit& b) {
                    if (auto box = ref.lock()) armHitBox(w, b, *box);
                },
                kNoGuard);
        }
    } else {
        // The beam hurts from its first moment, for 900 of the 1200 ms its picture lasts. That
        // reaches 400 ms past the reset below.
        bossHitBox(w, boss, box, 900);
    }
    bossResetAfter(w, boss, 500, "caged5");
}

void beamMove(World& w, EnemyUnit& boss, const MoveArgs& args) {
    aimedBlast(w, boss, args.variant);
}

// ---- The ground beams

constexpr EffectSheet kGroundBeam{.path = "Characters/EnemyEffects/beamDown.png",
                                  .frameWidth = 12,
                                  .frameHeight = 98,
                                  .frames = 16,
                                  .time = 1000};

// Places one beam, the i-th outwards on its side. The spacing is drawn afresh for each: i = 0
// stands 10 units out, i = 1 at 45 to 60, i = 2 at 80 to 110, i = 3 at 115 to 160. The ranges do
// not overlap, so the beams keep their order outwards however the draws fall.
void groundBeam(World& w, EnemyUnit& boss, double baseX, double side, int i) {
    const double x = baseX + side * (10 + i * platform::random(35, 50)), y = boss.y - 20;
    playEffect(w, Layer::effects, kGroundBeam, x, y, 1000);
    w.ctx.sounds.playSound("beamDown");
    bossHitBox(w, boss, {.x = x, .y = y, .width = 12, .height = 98, .layer = Layer::effects}, 700);
}

void groundBeams(World& w, EnemyUnit& boss) {
    if (!guardHolds(w, boss, kSilently)) return;
    // The middle is fixed now, so the later beams line up with the first pair even if the boss
    // moves; the height is read as each beam comes.
    const double baseX = boss.x;
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 4; ++i) {
            auto beam = [baseX, side, i](World& w, EnemyUnit& b) {
                groundBeam(w, b, baseX, side, i);
            };
            // The innermost pair comes at once, without a timer. The others wait i times a random
            // 200 to 400 ms: 200 to 400, then 400 to 800, then 600 to 1200. An outer beam may
            // therefore come before the one inside it.
            if (i == 0) {
                beam(w, boss);
            } else {
                bossStep(w, boss, side < 0 ? "caged4" : "caged5", i * platform::random(200, 400),
                         beam, kSilently);
            }
        }
    }
    shakeCamera(w, 200, 2);
    // Counts from the first pair, not from the last beam, which may come as late as 1200 ms.
    bossResetAfter(w, boss, 800, "caged6");
}

void beamDownMove(World& w, EnemyUnit& boss, const MoveArgs&) {
    groundBeams(w, boss);
}

// ---- The teleport barrage

constexpr double kMinX = 50, kMaxX = 1570, kMinY = 50, kMaxY = 1030;
// The last pass is told from the others by this number, so it also decides which pass brings the
// ground beams.
constexpr int kPasses = 4;
// The order settles ties: right before left, above before below. With the home straight above the
// hero, both upper places are as near and the right one is taken.
constexpr std::array<platform::Point, 4> kDiagonals = {
    {{40, -40}, {-40, -40}, {40, 40}, {-40, 40}}};
// Two clocks: the return and the next pass count from the start of a pass, the pose and the blast
// from the return. A pass thus vanishes at 0, returns at 600, poses at 1200, fires at 1700 and
// gives way at 2500 ms.
constexpr double kTeleportMs = 600, kPoseAfterMs = 600, kBlastAfterMs = 1100, kPassMs = 2500;

// One barrage's own state: its passes, and the pose step of the pass under way, which is not in
// the boss's table (a dialogue does not hold it) and which the boss's death cancels.
struct Barrage {
    // Counts passes begun, so it already reads 1 during the first and 4 during the last.
    int passes = 0;
    double homeX = 0, homeY = 0;
    std::vector<platform::TimerHandle> own;
    // Raised where the barrage stops; the watcher reads it to end itself.
    bool over = false;
};

// Where the boss comes back for a hero at (hx, hy): the diagonal beside him nearest its home,
// held inside the map; of two as near, the first.
platform::Point teleportTarget(const Barrage& barrage, double hx, double hy) {
    platform::log("Hero map position: x=", hx, ", y=", hy);
    platform::Point best{};
    // Below zero means nothing measured yet, as a real distance cannot be negative.
    double bestD = -1;
    for (const platform::Point& d : kDiagonals) {
        const platform::Point c{std::clamp(hx + d.x, kMinX, kMaxX),
                                std::clamp(hy + d.y, kMinY, kMaxY)};
        // Measured after clamping, so the places compared are those where the boss would really
        // stand. For a hero at x 1560 the right-hand places are at 1570, not 1600.
        const double dist = std::hypot(c.x - barrage.homeX, c.y - barrage.homeY);
        if (bestD < 0 || dist < bestD) {
            best = c;
            bestD = dist;
        }
    }
    platform::log("Teleporting to map: x=", best.x, ", y=", best.y);
    return best;
}

void barragePass(World& w, EnemyUnit& boss, const std::shared_ptr<Barrage>& barrage);

// A coordinate of the hero for the log, "none" when there is no hero on the display.
std::string coordinateText(const double* value) {
    if (!value) return "none";
    std::ostringstream out;
    out << *value;
    return out.str();
}

// Second half of a pass: places the boss, makes it open to hits again, then books the pose and the
// blast. Its step has no guard, so it looks for a dead boss itself.
void comeBack(World& w, EnemyUnit& boss, const std::shared_ptr<Barrage>& barrage) {
    if (boss.isDead) {
        platform::log("Boss missing mid-teleport at count ", barrage->passes);
        return;
    }
    auto found = w.hero();
    // The raw pointer is good only while `found` holds the hero, so both stay in this scope. A
    // hero taken off the display counts as none.
    const Hero* hero = found && !found->isRemoved() ? found.get() : nullptr;
    // The finite test matters because std::clamp lets a NaN through, which would then become the
    // boss's position.
    if (hero && std::isfinite(hero->x) && std::isfinite(hero->y)) {
        const platform::Point at = teleportTarget(*barrage, hero->x, hero->y);
        boss.x = at.x;
        boss.y = at.y;
    } else {
        // Nowhere to come back to: it comes back where it vanished.
        platform::log("Hero position invalid: x=", coordinateText(hero ? &hero->x : nullptr),
                      ", y=", coordinateText(hero ? &hero->y : nullptr));
    }
    // The boss can be hurt from here until the next pass starts, 1900 of a pass's 2500 ms.
    boss.isInvinsible = false;
    // Copied, so that the pose and the blast agree on the pass they belong to.
    const int pass = barrage->passes;
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    // Made with the timers directly and not with bossStep, so the callback has to check the boss
    // and the stage itself, and the handle is kept for the watcher to cancel.
    barrage->own.push_back(platform::timers().performWithDelay(
        boss, kPoseAfterMs, whileVisiting(w, [ref, pass](World& w) {
            auto b = ref.lock();
            if (!b || b->isDead || w.ctx.app.leavingStage) return;
            setEnemyAttackState(w, *b);
            // The pose announces the blast 500 ms ahead: an attack pose before the aimed one, the
            // slam before the ground beams.
            bossPose(*b, pass < kPasses ? "attack_right" : "slam");
        })));
    bossStep(w, boss, "attack", kBlastAfterMs, [pass](World& w, EnemyUnit& b) {
        if (pass < kPasses) {
            aimedBlast(w, b, platform::random(0, 1) == 1 ? Variant::ring : Variant::beam);
        } else {
            groundBeams(w, b);
        }
    });
}

// First half of a pass: vanishes and books both the return and the next pass. It is called once by
// the move and then by its own timer, and the call after the fourth pass finds the count full and
// ends the barrage.
void barragePass(World& w, EnemyUnit& boss, const std::shared_ptr<Barrage>& barrage) {
    auto hero = w.hero();
    if (!hero || hero->isDead || barrage->passes >= kPasses || boss.isRemoved()) {
        platform::log("Teleport sequence stopped: count=", barrage->passes,
                      ", isDead=", boss.isDead ? "true" : "false");
        barrage->over = true;
        return;
    }
    ++barrage->passes;
    platform::log("Teleport #", barrage->passes, " starting");
    bossPose(boss, "teleport");
    w.ctx.sounds.playSound("teleOut");
    boss.isInvinsible = true;
    bossStep(
        w, boss, "teleportMove", kTeleportMs,
        [barrage](World& w, EnemyUnit& b) { comeBack(w, b, barrage); }, kNoGuard);
    // Booked beside the return, not from inside it, so the rhythm of 2500 ms does not depend on
    // how the return goes.
    bossStep(
        w, boss, "nextTeleport", kPassMs,
        [barrage](World& w, EnemyUnit& b) {
            auto hero = w.hero();
            if (b.isDead || !hero || hero->isDead || w.ctx.app.leavingStage) {
                platform::log("Boss not found for next teleport");
                barrage->over = true;
                return;
            }
            // The aimed blast books a reset of its own, due at 2200 ms of the pass, so the attack
            // state is set again before the next one.
            setEnemyAttackState(w, b);
            barragePass(w, b, barrage);
        },
        kNoGuard);
}

void teleportBarrage(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (boss.isRemoved()) {
        platform::log("Boss invalid at start");
        return;
    }
    if (auto hero = w.hero(); !hero || hero->isRemoved()) {
        platform::log("Hero invalid at start");
        return;
    }
    auto barrage = std::make_shared<Barrage>();
    barrage->homeX = boss.initialX;
    barrage->homeY = boss.initialY;
    platform::log("Map bounds: minX=", kMinX, ", maxX=", kMaxX, ", minY=", kMinY, ", maxY=", kMaxY);
    setEnemyAttackState(w, boss);
    // May end the barrage at once, if the hero is dead. The watcher made after it then finds
    // `over` set and stops in its first frame.
    barragePass(w, boss, barrage);
    // The watcher goes with its barrage, the boss and the screen; at the boss's death it takes
    // the pass's pose step with it.
    std::weak_ptr<EnemyUnit> ref = boss.as<EnemyUnit>();
    // The watcher shares the barrage but holds the boss weakly. It tests `over` before death, so a
    // finished barrage cancels nothing.
    watchEachFrame(w, boss, [ref, barrage](World&) {
        auto b = ref.lock();
        if (!b || barrage->over) return false;
        if (!b->isDead) return true;
        // The list also holds handles of passes already played, one for each return, so four at
        // most.
        for (const platform::TimerHandle& t : barrage->own) platform::timers().cancel(t);
        barrage->own.clear();
        platform::log("Timers canceled due to boss death");
        return false;
    });
}

constexpr MoveEntry kMoves[] = {
    {M::bossGuardianTeleportBarrage, teleportBarrage},
    {M::bossBeam, beamMove},
    {M::bossBeamDown, beamDownMove},
};

constexpr WindUp kSlam{.sequence = "slam", .delay = 500};
// Its beams wind up with its attack pose towards where it faces.
constexpr WindUp kAttack{.sequence = "attack", .byFacing = true, .delay = 500};

// The phase-two row takes any count and stands first, which leaves the rows for 5 and up, naming
// no phase, to phase one. There hard mode tosses a coin between two rows that cover both sides,
// and normal mode has a row of its own.
constexpr BossTurn kTurns[] = {
    {.k = kAnyCount,
     .phase = Phase::two,
     .windUp = {.state = AttackState::none, .delay = 300},
     .move = M::bossGuardianTeleportBarrage},
    {.k = atLeast(5),
     .mode = Mode::hard,
     .coin = Coin::heads,
     .windUp = kAttack,
     .move = M::bossBeam,
     .args = {.variant = Variant::beam}},
    {.k = atLeast(5),
     .mode = Mode::hard,
     .coin = Coin::tails,
     .windUp = kSlam,
     .move = M::bossBeamDown},
    {.k = atLeast(5), .mode = Mode::normal, .windUp = kSlam, .move = M::bossBeamDown},
    {.k = at(4), .phase = Phase::one, .windUp = kSlam, .move = M::bossBeamDown},
    {.k = at(3),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossBeam,
     .args = {.variant = Variant::beam}},
    {.k = between(1, 2),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossBeam,
     .args = {.variant = Variant::ring}},
};

}  // namespace

// The 11000 ms leave room for a whole barrage: 300 ms of wind-up and four passes of 2500 make
// 10300. Longer passes, or more of them, need this raised too.
extern const BossRow kGuardianFight{.type = "guardian",
                                    .turns = kTurns,
                                    .wrapAt = 5,
                                    .wrapTo = 0,
                                    .phase2IgnoresCounter = true,
                                    .phase2AttackSpeed = 11000,
                                    .moves = kMoves,
                                    .reward = {.item = "beam"}};

}  // namespace game
