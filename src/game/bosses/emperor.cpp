// The emperor, a ranged boss that chases the hero between its moves: a dash to where the hero
// stood ending in a cut, a stomp or a burst of electricity, and beams of light rising under the
// hero after a shadow has warned of them. His wind-ups are silent; hard mode makes his fourth
// turn a stomp.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_motion.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

using M = MoveId;

// ---- Dash strike

// The dash strike's blows stop the world for 100 ms at a tenth of its pace before they land.
void strikeBox(World& w, EnemyUnit& boss, double x, double y, double width, double height,
               double life) {
    // The box starts unarmed and gets a contact handler of its own, because the slowdown has to be
    // applied before the hit is dealt. Arming it in the usual way as well would add a second path
    // to the same blow.
    auto box = unarmedBox(
        w, {.x = x, .y = y, .width = width, .height = height, .layer = Layer::effects}, life);
    if (!box) return;
    box->debugName = "emperorStrike";
    addSensorBody(*box);
    // The handler holds the boss weakly, so a box still on the display does not keep a removed
    // boss alive.
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    onContactBegan(w, *box, [owner](World& w, const platform::CollisionEvent& e) {
        auto b = owner.lock();
        Hero* hero = heroHitBy(b.get(), e);
        if (!hero) return;
        applyLagEffect(w, 100, 0.1, hero);
        hitOnHero(w, *b, e, *e.self);
    });
}

// Frame width, frame height and frame count of the sheet. The count must agree with the 11 frames
// the stomp animation plays.
constexpr SheetLook kElectric{"Characters/EnemyEffects/doubleElectric.png", 161, 95, 11};

// Picture and blow are separate and end at different times: the sprite goes after 700 ms, a little
// before its 800 ms animation would finish, while the box is gone after 400. Both are centred 10
// units above the given point.
void stomp(World& w, EnemyUnit& boss, double x, double y) {
    sheetSprite(w, Layer::effects, kElectric,
                {{.name = "stomp", .count = 11, .time = 800, .loopCount = 1}}, x, y - 10, 700);
    w.ctx.sounds.playSound("thunder");
    shakeCamera(w, 400, 2);
    strikeBox(w, boss, x, y - 10, 90, 50, 400);
}

// Position and facing are read when the step fires, so the cut follows wherever the dash has
// brought the boss. At x 500 it stands at 525 facing right and at 475 facing left.
void katana(World& w, EnemyUnit& boss) {
    w.ctx.sounds.playSound("katana");
    strikeBox(w, boss, boss.x + (boss.facing == Facing::right ? 25 : -25), boss.y - 5, 40, 30, 300);
}

// Four stomps in the same instant, around the boss rather than under it. From (500, 300) they land
// at (440, 300), (560, 300), (500, 240) and (500, 360), which leaves the middle to the single
// stomp before them.
void fourStomps(World& w, EnemyUnit& boss) {
    const double x = boss.x, y = boss.y;
    for (const platform::Point d : {platform::Point{-60, 0}, {60, 0}, {0, -60}, {0, 60}}) {
        stomp(w, boss, x + d.x, y + d.y);
    }
}

// Plays the blow at the end of the dash. Every delay here counts from this call, which comes 200
// ms into the move, and each reset is set later than the last box of its mode: the stomp's second
// batch comes at 900 ms, its boxes go at 1300 and the reset follows at 1600.
void strike(World& w, EnemyUnit& boss, Variant mode) {
    if (mode == Variant::attack) {
        bossPose(boss, "attack");
        bossStep(w, boss, "emperor2", 300, katana, kNoGuard);
        bossResetAfter(w, boss, 800, "emperor7");
    } else if (mode == Variant::stomp) {
        bossPose(boss, "stomp");
        bossStep(
            w, boss, "emperor4", 300, [](World& w, EnemyUnit& b) { stomp(w, b, b.x, b.y); },
            kNoGuard);
        // Unlike the first stomp, the second batch also asks for a living hero, so it is dropped
        // if he dies in the 600 ms between them.
        bossStep(w, boss, "stomp_quad", 900, fourStomps,
                 {.bossAlive = true,
                  .heroAlive = true,
                  .line = "Boss is dead or invalid, skipping second batch"});
        bossResetAfter(w, boss, 1600, "emperor7");
    } else if (mode == Variant::electricity) {
        bossPose(boss, "electricity");
        w.ctx.sounds.playSound("thunder");
        bossStep(
            w, boss, "emperor6", 50,
            [](World& w, EnemyUnit& b) { strikeBox(w, b, b.x, b.y - 10, 80, 40, 400); }, kNoGuard);
        bossResetAfter(w, boss, 700, "emperor7");
    } else {
        platform::log("Invalid attack mode: ", variantName(mode),
                      ", expected 'attack', 'stomp', or 'electricity'");
    }
}

void bossEmperorDashStrike(World& w, EnemyUnit& boss, const MoveArgs& args) {
    // The hero's position is read below with no check of its own, so this guard has to come first.
    if (!guardHolds(w, boss, kStartGuard)) return;
    bossPose(boss, "dash");
    w.ctx.sounds.playSound("dash");
    auto hero = w.hero();
    glideTo(w, boss, hero->x, hero->y, 350);
    // The strike starts before the 350 ms glide has ended. The cut and the first stomp come 300 ms
    // later, at 500 ms, when the boss has arrived; the electricity comes 50 ms later, at 250 ms,
    // and is placed wherever the glide has brought the boss by then.
    bossLater(w, boss, 200, [mode = args.variant](World& w, EnemyUnit& b) { strike(w, b, mode); },
              {.hero = false, .bossAlive = true, .line = "Boss missing or dead after dash"});
}

// ---- Beam up

constexpr SheetLook kBeam{"Characters/EnemyEffects/beamUp.png", 52, 89, 7};

// The guard does without the hero because the place is already fixed by the arguments.
void beamAt(World& w, EnemyUnit& boss, double x, double y) {
    if (!guardHolds(
            w, boss,
            {.hero = false, .bossAlive = true, .line = "Boss missing or dead for beam spawn"})) {
        return;
    }
    // The warning, then the beam standing on it. A shadow whose beam never comes goes all the
    // same.
    auto shadow = warningShadow(w, Layer::effects, x, y + 12, 0.9, 300, 900);
    // No shadow, no beam: the hero is not to be struck without the warning.
    if (!shadow) return;
    // The place is captured, not read again, so the beam rises where the shadow lies and the hero
    // has 300 ms to step off it.
    bossStep(w, boss, "emperor1", 300, [x, y](World& w, EnemyUnit& b) {
        shakeCamera(w, 200, 2);
        if (auto beam = sheetSprite(w, Layer::effects, kBeam,
                                    {{.name = "blast", .count = 7, .time = 700, .loopCount = 1}}, x,
                                    y + 12, 600)) {
            // Anchored by its foot, like the hit box below, so both reach up from the shadow. For
            // y 300 the foot is at 312 and the 89 units of height end at 223. Changing one anchor
            // alone would part the blow from the picture.
            beam->anchorY = 1;
        }
        w.ctx.sounds.playSound("beam");
        bossHitBox(
            w, b,
            {.x = x, .y = y + 12, .width = 18, .height = 89, .anchorY = 1, .layer = Layer::effects},
            600);
    });
}

// State shared by the steps of one run, which hold it through a shared pointer. `done` counts
// steps, not beams: a run of four beams together ends with it at 1.
struct BeamRun {
    int wanted;
    bool together;
    int done = 0;
};

// Raises one beam and books itself again, or raises the whole set at once. Its steps are booked
// without a guard, so it checks the boss and the hero itself.
void beamStep(World& w, EnemyUnit& boss, const std::shared_ptr<BeamRun>& run) {
    if (boss.isDead) {
        platform::log("Beam up sequence stopped: count=", run->done);
        return;
    }
    auto hero = w.hero();
    if (!hero) return;
    ++run->done;
    const double px = hero->x, py = hero->y;
    if (run->together) {
        for (int i = 0; i < run->wanted; ++i) {
            // A random direction and a distance of up to 60 around the hero. Draws of 0.25 and 0.5
            // give a quarter turn and 30 units, so that beam stands at (px, py + 30).
            const double a = platform::random() * 2 * std::numbers::pi;
            const double d = platform::random() * 60;
            beamAt(w, boss, px + d * std::cos(a), py + d * std::sin(a));
        }
        return;
    }
    beamAt(w, boss, px, py);
    // The count was raised before this test, so a run of 3 books two further steps: shadows fall
    // at 500, 1200 and 1900 ms of the move, each under the hero's place at that moment.
    if (run->done < run->wanted) {
        bossStep(
            w, boss, "emperor3", 700, [run](World& w, EnemyUnit& b) { beamStep(w, b, run); },
            kNoGuard);
    }
}

void bossEmperorBeamUp(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    bossPose(boss, "beam");
    // A count of zero or less becomes 1, so a run has at least one beam.
    auto run =
        std::make_shared<BeamRun>(BeamRun{.wanted = args.count > 0 ? args.count : 1,
                                          .together = args.variant == Variant::simultaneous});
    bossStep(
        w, boss, "emperor4", 500, [run](World& w, EnemyUnit& b) { beamStep(w, b, run); }, kNoGuard);
    // The reset comes whether or not every beam has risen.
    bossResetAfter(w, boss, 1200, "emperor5");
}

constexpr MoveEntry kMoves[] = {
    {M::bossEmperorDashStrike, bossEmperorDashStrike},
    {M::bossEmperorBeamUp, bossEmperorBeamUp},
};
constexpr WindUp kBuff{.sequence = "buff", .delay = 600};

// Rows that overlap stand in order of need. At 5 and up in phase two the two heals, held back by
// their flags, come above the plain beam row, which has no condition left to fail; moved to the
// top, it would shut them out.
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
     .move = M::bossHeal,
     .then = markBuffed},
    {.k = atLeast(5), .phase = Phase::two, .move = M::bossEmperorBeamUp, .args = {.count = 3}},
    {.k = atLeast(5), .phase = Phase::one, .move = M::bossEmperorBeamUp, .args = {.count = 2}},
    {.k = at(4),
     .mode = Mode::hard,
     .move = M::bossEmperorDashStrike,
     .args = {.variant = Variant::stomp}},
    {.k = at(4),
     .mode = Mode::normal,
     .move = M::bossEmperorDashStrike,
     .args = {.variant = Variant::electricity}},
    {.k = at(3),
     .phase = Phase::two,
     .move = M::bossEmperorBeamUp,
     .args = {.count = 4, .variant = Variant::simultaneous}},
    {.k = at(3), .phase = Phase::one, .move = M::bossEmperorBeamUp},
    {.k = at(2), .phase = Phase::two, .move = M::bossEmperorBeamUp, .args = {.count = 3}},
    {.k = at(2),
     .phase = Phase::one,
     .move = M::bossEmperorDashStrike,
     .args = {.variant = Variant::attack}},
    {.k = at(1),
     .phase = Phase::two,
     .move = M::bossEmperorDashStrike,
     .args = {.variant = Variant::stomp}},
    {.k = at(1), .phase = Phase::one, .move = M::bossEmperorBeamUp},
};

}  // namespace

// `extern` gives the constant external linkage, which a namespace-scope const does not have by
// itself. Wrapping to 0 makes the next turn count 1, so the opening rows come round again.
extern const BossRow kEmperorFight{.type = "emperor",
                                   .turns = kTurns,
                                   .wrapAt = 5,
                                   .wrapTo = 0,
                                   .moves = kMoves,
                                   .reward = {.item = "moonstone", .side = RewardSide::right}};

}  // namespace game
