// The caged one: spiders summoned to its side, electric cages (one that heals it every time it
// comes), and a slash or a bolt of lightning by where the hero stands. Its casts are silent.
#include <cmath>
#include <memory>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_motion.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"
#include "platform/display/shapes.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using M = MoveId;

// Every move asks for a living hero.
constexpr Guard kStart{.heroAlive = true};

// ---- Electric cage

const SheetLook kCage{"Characters/EnemyEffects/doubleElectric.png", 161, 95, 11};
// One life serves both the picture and the circle that hurts, so the danger ends when the cage
// vanishes.
constexpr double kCageRadius = 60, kCageLife = 700;

// A cage is two objects at one fixed point: the animated sheet, which is only seen, and an
// invisible circle, which does the hurting. Neither follows the boss once placed. Without an
// effects layer the sound and the shake still come, but no circle is made and nothing hurts.
void electricCage(World& w, EnemyUnit& boss, double x, double y) {
    sheetSprite(w, Layer::effects, kCage,
                {{.name = "cage", .count = 11, .time = 800, .loopCount = 1}}, x, y, kCageLife);
    w.ctx.sounds.playSound("electricBomb");
    if (platform::Group* layer = layerOf(w, Layer::effects)) {
        auto circle = platform::newCircle(*layer, x, y, kCageRadius);
        circle->debugName = "cagedCage";
        circle->alpha = 0;
        platform::FixtureDef body = platform::FixtureDef::circle(kCageRadius);
        // A sensor reports the hero's touch without pushing him or the boss, which stands inside
        // the circle.
        body.isSensor = true;
        platform::physics().addBody(*circle, platform::BodyType::Dynamic, {body});
        hurtsHero(w, boss, *circle);
        removeAfterLife(w, *circle, kCageLife);
    }
    shakeCamera(w, 400, 2);
}

void bossCagedElectricCage(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    // Centred 20 above the boss's own point. The cage is gone at 700 ms, so the reset at 800 comes
    // after the danger has ended.
    electricCage(w, boss, boss.x, boss.y - 20);
    bossResetAfter(w, boss, 800, "caged2");
}

// A cage over it, then the heal with four cages round it. It heals every time: no one-time flag.
void bossCagedCageHeal(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    electricCage(w, boss, boss.x, boss.y - 20);
    // The first cage has been gone for 200 ms when this step runs. The four that follow start at
    // 900 and end at 1600, which is why the reset waits until 1700: shorten one of these times and
    // the others must follow.
    bossStep(
        w, boss, "caged_quad", 900,
        [](World& w, EnemyUnit& b) {
            b.isHealing = true;
            // 35 plus a draw from 0 to 6, as a plain amount that does not depend on `maxHealth`.
            enemyHeal(w, b, 35 + platform::random(0, 6));
            w.ctx.sounds.playSound("buff");
            // Read when the step runs, not when the move began, so the ring closes round the boss
            // where it stands now.
            const double x = b.x, y = b.y - 20;
            // Left, right, above and below by 60, which is also the radius: all four circles touch
            // at the centre, and neighbours, about 85 apart, overlap. The ring therefore has no
            // gap between two cages next to each other.
            for (const platform::Point d : {platform::Point{-60, 0}, {60, 0}, {0, -60}, {0, 60}}) {
                electricCage(w, b, x + d.x, y + d.y);
            }
        },
        {.bossAlive = true,
         .heroAlive = true,
         .line = "Boss is dead or invalid, skipping second batch"});
    bossResetAfter(w, boss, 1700, "caged2");
}

// ---- Spiders

void summonSpider(World& w, EnemyUnit& boss, int count, int done) {
    // Spawns one spider, then schedules itself with `done` one higher. With a count of 2, spiders
    // come at 100 and 300 ms after the move starts, and the call at 500 finds `done` at 2 and
    // stops. As the steps carry no guard, the hero must be looked up again here before his
    // position is read.
    auto hero = w.hero();
    if (done >= count || !hero) {
        platform::log("Summon sequence stopped: count=", done);
        return;
    }
    platform::log("Summon #", done + 1, " starting");
    const int heroSide = hero->x > boss.x ? 1 : -1;
    // Four times in five the spider comes on the hero's side, otherwise behind the boss. A hero at
    // exactly the boss's x counts as on the left.
    const int side = platform::random() < 0.8 ? heroSide : -heroSide;
    // From 35 to 70 units out to that side, and up to 20 above or below the boss.
    const double x = boss.x + side * (35 + 35 * platform::random());
    const double y = boss.y + (platform::random() - 0.5) * 40;
    createEnemyMiniSpider(w, x, y, true);
    // A dead boss still summons while its sprite stands: only its removal ends the summon.
    bossStep(
        w, boss, "caged1", 200,
        [count, done](World& w, EnemyUnit& b) { summonSpider(w, b, count, done + 1); }, kNoGuard);
}

// No reset of its own: the next move's ends the attack state.
void bossCagedSummonSpiders(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kStart)) return;
    w.ctx.sounds.playSound("shock");
    // A count of 0 means the move's own default of 3; the turns below pass 1 or 2.
    const int count = args.count > 0 ? args.count : 3;
    // The count is copied into the step because `args` belongs to the caller and need not live
    // until the step runs.
    bossStep(
        w, boss, "caged2", 100, [count](World& w, EnemyUnit& b) { summonSpider(w, b, count, 0); },
        kNoGuard);
}

// ---- Slash or shock

const SheetLook kShock{"Characters/EnemyEffects/shock.png", 103, 25, 6};

void lightning(World& w, EnemyUnit& boss) {
    // Used without a test: bossCagedSlashOrShock has checked for a living hero in the same call,
    // and any other caller must do so too.
    auto hero = w.hero();
    const double dx = hero->x - boss.x, dy = hero->y - boss.y;
    // The same angle twice: radians for the sine and cosine that place the hit box, degrees for
    // the rotation of bolt and box.
    const double theta = std::atan2(dy, dx), degrees = degreesOf(dx, dy);
    // With the hero 100 to the right, half is 50 and the box runs from 50 to 120 out from the
    // boss. Its far end reaches as far as the hero while he is within 140, since half the way plus
    // 70 then covers the whole of it.
    const double half = std::hypot(dx, dy) / 2;
    if (auto bolt = sheetSprite(w, Layer::effects, kShock,
                                {{.name = "strike", .count = 6, .time = 400, .loopCount = 1}},
                                boss.x, boss.y - 30, 400)) {
        // Anchored at its near end, the bolt turns about the boss's side and points at the hero;
        // anchored in the middle it would stretch out behind the boss as well.
        bolt->anchorX = 0;
        bolt->rotation = degrees;
    }
    w.ctx.sounds.playSound("tesla");
    // From the middle of the way to the hero, 70 units on.
    auto box = bossHitBox(w, boss,
                          {.x = boss.x + half * std::cos(theta),
                           .y = boss.y + half * std::sin(theta) - 30,
                           .width = 70,
                           .height = 15,
                           .rotation = degrees,
                           .anchorX = 0,
                           .layer = Layer::effects},
                          400);
    if (box) box->debugName = "cagedBolt";
    shakeCamera(w, 200, 2);
}

void slash(World& w, EnemyUnit& boss) {
    // Its sheet has no plain "attack": it strikes the way it faces.
    const std::string pose =
        "attack_" + std::string(boss.facing == Facing::none ? "down" : facingName(boss.facing));
    bossPose(boss, boss.hasSequence("attack") ? std::string("attack") : pose);
    w.ctx.sounds.playSound("katana");
    // The pose gives the hero 400 ms of warning before the blow lands.
    bossStep(
        w, boss, "caged5", 400,
        [](World& w, EnemyUnit& b) {
            auto hero = w.hero();
            // The side is chosen as the blow lands, so a hero who has crossed over during the
            // warning is struck on his new side, whichever way the pose faces.
            const double side = hero->x > b.x ? 50 : -50;
            auto box = bossHitBox(
                w, b,
                {.x = b.x + side, .y = b.y - 6, .width = 60, .height = 22, .layer = Layer::effects},
                500);
            if (box) box->debugName = "cagedSlash";
            w.ctx.sounds.playSound("katana");
            shakeCamera(w, 200, 2);
        },
        {.hero = true, .line = nullptr});
}

void bossCagedSlashOrShock(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStart)) return;
    // This test, like both branches, reads the hero, so the guard above has to come first. A hero
    // to the side gets the close slash; otherwise the bolt is aimed at him.
    if (heroToTheSide(boss, *w.hero())) {
        slash(w, boss);
    } else {
        lightning(w, boss);
    }
    // One reset for both branches, as neither schedules its own.
    bossResetAfter(w, boss, 800, "caged6");
}

// findMove looks here before the shared moves. Each id the turns below name has its entry here.
constexpr MoveEntry kMoves[] = {
    {M::bossCagedSummonSpiders, bossCagedSummonSpiders},
    {M::bossCagedCageHeal, bossCagedCageHeal},
    {M::bossCagedElectricCage, bossCagedElectricCage},
    {M::bossCagedSlashOrShock, bossCagedSlashOrShock},
};
// The cast pose shows for 400 ms before the move starts. The hero can die in that time, so the
// moves check their guard themselves when they start.
constexpr WindUp kCast{.sequence = "cast", .delay = 400};

// A cycle of six. Phase 1 runs strike, strike, one spider, cage, strike, cage; phase 2 runs
// strike, heal, two spiders, heal, strike, two spiders. Where a counter has a row for one phase it
// has one for the other too, so no turn from 1 up is left without a row.
constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .windUp = kCast,
     .move = M::bossCagedSummonSpiders,
     .args = {.count = 2}},
    {.k = atLeast(6), .phase = Phase::one, .windUp = kCast, .move = M::bossCagedElectricCage},
    {.k = at(5), .move = M::bossCagedSlashOrShock},
    {.k = at(4), .phase = Phase::two, .windUp = kCast, .move = M::bossCagedCageHeal},
    {.k = at(4), .phase = Phase::one, .windUp = kCast, .move = M::bossCagedElectricCage},
    // Two waves in phase 2, one before, as the phase stands when the cast ends.
    {.k = at(3),
     .windUp = kCast,
     .move = M::bossCagedSummonSpiders,
     .args = {.count = 1},
     .phase2Args = MoveArgs{.count = 2}},
    {.k = at(2), .phase = Phase::two, .windUp = kCast, .move = M::bossCagedCageHeal},
    {.k = at(2), .phase = Phase::one, .move = M::bossCagedSlashOrShock},
    {.k = at(1), .move = M::bossCagedSlashOrShock},
};

}  // namespace

// The turn that reaches 6 sets the counter to 0 and still runs its own row, so the next turn is 1.
// Phase 2 keeps the default share and begins at half health.
extern const BossRow kCagedFight{.type = "caged",
                                 .turns = kTurns,
                                 .wrapAt = 6,
                                 .wrapTo = 0,
                                 .moves = kMoves,
                                 .reward = {.gates = {unlockArea}, .item = "emerald"}};

}  // namespace game
