// The warlock: rings of bone bullets the sword can send back, and once in phase 2 a bone chase
// that raises an eruption where the hero stood, every two seconds or so, for the rest of the
// fight. From then on it shoots bone bullets every turn, whatever its counter.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_patterns.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using M = MoveId;

constexpr const char* kBoneShadow = "Characters/EnemyEffects/boneShadow.png";
constexpr EffectSheet kBones{.path = "Characters/EnemyEffects/bones.png",
                             .frameWidth = 78,
                             .frameHeight = 49,
                             .frames = 10,
                             .time = 600};
// One grey for all three channels, used on the eruption and on the warlock itself during the
// chase.
constexpr float kDarkGrey = 0.2F;
// How long the hero has to step off the shadow before the bones come up.
constexpr double kWarningMs = 700;

// ---- Bone chase

void eruptBones(World& w, EnemyUnit& boss, double x, double y) {
    // A picture that could not be made is skipped, but the hit box below is made all the same.
    if (auto bones = playEffect(w, Layer::world, kBones, x, y, 600)) {
        bones->setFillColor(kDarkGrey, kDarkGrey, kDarkGrey);
    }
    // As large as one frame of the sheet and as long-lived as the effect, so what hurts matches
    // what is seen. Change the sheet's size and this has to follow.
    bossHitBox(w, boss, {.x = x, .y = y, .width = 78, .height = 49}, 600);
}

// A shadow where the hero stands, and the bones out of it once it has darkened.
void warnOfBones(World& w, EnemyUnit& boss) {
    platform::Group* world = layerOf(w, Layer::world);
    auto hero = w.hero();
    // Nothing is shown and nothing erupts this time; the chase carries on with its next step.
    if (!world || !hero) return;
    auto shadow = platform::newImageRect(*world, kBoneShadow, 55, 25);
    shadow->debugName = kBoneShadow;
    shadow->x = hero->x;
    shadow->y = hero->y;
    shadow->alpha = 0;
    w.ctx.sounds.playSound("eruption");
    // The callback runs 700 ms later, when the shadow or the boss may be gone. Weak references let
    // it find that out without keeping either alive.
    std::weak_ptr<platform::DisplayObject> ref = shadow;
    std::weak_ptr<EnemyUnit> owner = boss.as<EnemyUnit>();
    platform::transitions().to(
        *shadow,
        {.alpha = 0.9, .time = kWarningMs, .onComplete = whileVisiting(w, [ref, owner](World& w) {
                                               auto s = ref.lock();
                                               if (!s || s->isRemoved()) return;
                                               // Copied before the shadow is removed, because the
                                               // eruption needs the place where the shadow lay and
                                               // not where the hero is now.
                                               const double x = s->x, y = s->y;
                                               s->removeSelf();
                                               auto b = owner.lock();
                                               // Tested after the shadow has been removed: a boss
                                               // that dies during the warning leaves no shadow
                                               // behind, and no bones come up.
                                               if (b && !b->isRemoved() && !b->isDead)
                                                   eruptBones(w, *b, x, y);
                                           })});
}

// One beat of the chase, which then schedules the next with the same interval and the same shared
// flag. With an interval of 1900, shadows appear 600, 2500 and 4400 ms after the move began, and
// the bones 700 ms after each.
void chaseStep(World& w, EnemyUnit& boss, double interval, std::shared_ptr<bool> over) {
    if (*over) return;
    auto hero = w.hero();
    // Returning here ends the chase for good, since only a completed beat schedules another.
    if (boss.isDead || !hero || hero->isDead) {
        platform::log("Chase stopped: boss dead or missing");
        return;
    }
    warnOfBones(w, boss);
    // Runs without a guard because each beat makes its own checks at the top.
    bossStep(
        w, boss, "warlock3", interval,
        [interval, over](World& w, EnemyUnit& b) { chaseStep(w, b, interval, over); }, kNoGuard);
}

void boneChase(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kStartGuard)) return;
    // Set at once, not when the chase starts 600 ms later, so that the turn table already leaves
    // this move out and goes over to the bullets.
    boss.bossState.boneChaseUsed = true;
    bossPose(boss, "attack_" + std::string(facingName(orRight(boss.facing))));
    boss.setFillColor(kDarkGrey, kDarkGrey, kDarkGrey);
    bossStep(
        w, boss, "warlock4", 600,
        [](World& w, EnemyUnit& b) {
            shakeCamera(w, 200, 2);
            // Drawn once for the whole chase, so the beat stays even from one eruption to the
            // next.
            const double interval = platform::random(1800, 2000);
            // Shared by the watcher, which sets it, and by each later beat, which reads it; the
            // heap copy outlives this lambda, where a local would not.
            auto over = std::make_shared<bool>(false);
            // The chase ends at the boss's death; the watcher goes with the boss and with the
            // screen.
            std::weak_ptr<EnemyUnit> ref = b.as<EnemyUnit>();
            // Looks at the boss every frame, so a death between two beats is noted straight away.
            // Returning true keeps the watcher going, and false ends it after the flag is set.
            watchEachFrame(w, b, [ref, over](World&) {
                auto boss = ref.lock();
                if (!boss || !boss->isDead) return true;
                *over = true;
                platform::log("BossBoneChase canceled due to boss death");
                return false;
            });
            chaseStep(w, b, interval, over);
        },
        kNoGuard);
    // Ends only the move. The chase runs on by its own steps: its first bones come up at 600 + 700
    // = 1300 ms, after this reset.
    bossResetAfter(w, boss, 1200, "warlock5");
}

// ---- Bone bullets

constexpr Guard kBulletGuard{.notLeaving = true};

void boneBullet(World& w, EnemyUnit& boss, double degrees, double speed) {
    // Asked again for every bullet, so a ring stops partway if the guard fails.
    if (!guardHolds(w, boss, kBulletGuard)) return;
    // Zero degrees points right and, with y growing downwards, 90 points down. At 30 degrees and
    // speed 250 the bullet gets about 216 across and 125 down.
    const double rad = degrees * std::numbers::pi / 180;
    auto bullet = launchBossShot(w, boss,
                                 {.image = "Characters/EnemyEffects/boneBullet.png",
                                  .width = 14,
                                  .height = 7,
                                  .x = boss.x,
                                  .y = boss.y - 35,
                                  .vx = speed * std::cos(rad),
                                  .vy = speed * std::sin(rad),
                                  .layer = Layer::effects,
                                  .bodyRadius = 5,
                                  .smackableAfter = 0,
                                  .lifetime = 1500,
                                  .afterHit = AfterHit::stays});
    if (bullet) {
        // The spin is done at 1400 ms, inside the bullet's 1500 ms life.
        platform::transitions().to(*bullet,
                                   {.rotation = double(platform::random(360, 720)), .time = 1400});
    }
}

void boneRing(World& w, EnemyUnit& boss, int which, double speed) {
    // In the first ring bullet 0 always flies at 0 degrees, as it multiplies its draw by zero,
    // while bullet 5 lands anywhere from 225 to 325. Any other ring is regular: 30, 90, 150, 210,
    // 270 and 330.
    for (int i = 0; i < 6; ++i) {
        // The first ring fans out unevenly, each bullet drawing its own spread.
        const double degrees = which == 0 ? i * platform::random(45, 65) : 30 + 60.0 * i;
        boneBullet(w, boss, degrees, speed);
    }
}

// Handed to ringCasts as its test before a cast. It also plays the cast's sound, so it should be
// called only when a cast is really due.
bool mayCastBones(World& w, EnemyUnit& boss) {
    if (!guardHolds(w, boss, kBulletGuard)) return false;
    w.ctx.sounds.playSound("soilBurst");
    return true;
}

void boneBullets(World& w, EnemyUnit& boss, const MoveArgs& args) {
    if (!guardHolds(w, boss, kBulletGuard)) return;
    // The argument named interval is passed on as a speed; the pause between casts is the fixed
    // restMs.
    ringCasts(w, boss,
              {.casts = args.count,
               .speed = args.interval,
               .restMs = 600,
               .firstRingKey = "warlock2",
               .secondRingKey = "warlock3",
               .nextCastKey = "warlock4",
               .mayCast = mayCastBones,
               .ring = boneRing});
    bossResetAfter(w, boss, 1000, "warlock5");
}

// The turns also name bossEruptions, which is not bound by this table.
constexpr MoveEntry kMoves[] = {
    {M::bossBoneChase, boneChase},
    {M::bossWarlockBoneBullets, boneBullets},
};

constexpr WindUp kBone{.sequence = "attackBone", .delay = 400};
// Its eruptions wind up with its attack pose towards where it faces.
constexpr WindUp kAttack{.sequence = "attack", .byFacing = true, .delay = 400};

// The bone bullets' `interval` is the bullets' speed.
constexpr BossTurn kTurns[] = {
    {.k = kAnyCount,
     .phase = Phase::two,
     .unless = BossFlag::boneChaseUsed,
     .move = M::bossBoneChase},
    {.k = kAnyCount,
     .phase = Phase::two,
     .when = BossFlag::boneChaseUsed,
     .windUp = kBone,
     .move = M::bossWarlockBoneBullets,
     .args = {.count = 1, .interval = 250}},
    {.k = atLeast(5),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossEruptions,
     .args = {.variant = Variant::simultaneous}},
    {.k = at(4),
     .phase = Phase::one,
     .windUp = kBone,
     .move = M::bossWarlockBoneBullets,
     .args = {.count = 1, .interval = 300}},
    {.k = at(3),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossEruptions,
     .args = {.variant = Variant::simultaneous}},
    {.k = between(1, 2),
     .phase = Phase::one,
     .windUp = kBone,
     .move = M::bossWarlockBoneBullets,
     .args = {.count = 1, .interval = 250}},
};

}  // namespace

// Both phase two rows accept any count, and the boneChaseUsed flag alone decides between them: one
// needs it unset, the other set, so exactly one fits. In phase one the rows cover 1 to 5 and up,
// and wrapAt follows that highest count.
extern const BossRow kWarlockFight{.type = "warlock",
                                   .turns = kTurns,
                                   .wrapAt = 5,
                                   .wrapTo = 0,
                                   .phase2IgnoresCounter = true,
                                   .moves = kMoves,
                                   .reward = {.item = "rope"}};

}  // namespace game
