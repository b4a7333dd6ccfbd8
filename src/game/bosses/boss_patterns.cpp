/*
 * Runs two timed attack patterns as chains of boss steps, each step arming the next under a key
 * supplied by the pattern. beamWave strikes in front at once and hands over to blastStep, while
 * ringCasts settles its defaults and hands over to castStep. The steps are armed with kNoGuard, so
 * any early stop is decided inside blastStep and castStep. A wave is held by pointer and must
 * outlive its steps; ring casts are copied from step to step.
 */
#include "game/bosses/boss_patterns.hpp"

#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

constexpr double kFirstBlastMs = 100, kBlastIntervalMs = 50;
constexpr double kRingDelayMs = 300;

// `k` counts from 1. Position and facing are read afresh for each blast, so a boss that moves or
// turns takes the rest of the wave with it.
void blastStep(World& w, EnemyUnit& boss, const BeamWave* wave, int k) {
    if (boss.isDead || k > wave->count) {
        // Blast k has not been made yet, so k - 1 is the number done: a boss found dead at k = 3
        // logs 2.
        if (boss.isDead || wave->reportsEnd) platform::log("Beam sequence stopped: count=", k - 1);
        return;
    }
    platform::log("Beam #", k, " spawning");
    const double s = facingSign(boss);
    // With span 200 and count 4 the blasts stand 0, 50, 100 and 150 ahead; the full span is never
    // reached.
    const double x = boss.x + (k - 1) * wave->span / wave->count * s;
    const double y = boss.y + wave->blastDy;
    if (auto sprite = playEffect(w, Layer::effects, wave->blast, x, y, wave->blastLife)) {
        sprite->xScale = wave->blastXScale;
        sprite->anchorY = wave->blastAnchorY;
    }
    w.ctx.sounds.playSound(wave->sound);
    // Copied because the wave is shared and constant; only the copy gets world coordinates.
    BossBox box = wave->box;
    box.x = x + box.x * s;
    box.y = y + box.y;
    bossHitBox(w, boss, box, wave->boxLife);
    // With `reportsEnd` one more step is armed after the last blast, only to reach the closing
    // log.
    if (k < wave->count || wave->reportsEnd) {
        bossStep(
            w, boss, wave->nextKey, kBlastIntervalMs,
            [wave, k](World& w, EnemyUnit& b) { blastStep(w, b, wave, k + 1); }, kNoGuard);
    }
}

// `made` is the number of casts already begun. `mayCast` is also asked after the last one, before
// the count: two casts ask it up to three times.
void castStep(World& w, EnemyUnit& boss, const RingCasts& c, int made) {
    if (c.mayCast && !c.mayCast(w, boss)) return;
    if (made >= c.casts) {
        platform::log("Cast sequence stopped: count=", made);
        return;
    }
    const int n = made + 1;
    platform::log("Cast #", n, " starting");
    if (c.begin) c.begin(w, boss);
    auto second = [c, n](World& w, EnemyUnit& b) {
        c.ring(w, b, 1, c.speed);
        bossStep(
            w, b, c.nextCastKey, c.restMs, [c, n](World& w, EnemyUnit& b) { castStep(w, b, c, n); },
            kNoGuard);
    };
    auto first = [c, second](World& w, EnemyUnit& b) {
        c.ring(w, b, 0, c.speed);
        bossStep(w, b, c.secondRingKey, kRingDelayMs, second, kNoGuard);
    };
    bossStep(w, boss, c.firstRingKey, kRingDelayMs, first, kNoGuard);
}

}  // namespace

double facingSign(const EnemyUnit& boss) {
    return boss.facing == Facing::right ? 1 : -1;
}

// The reset is timed from this call and does not wait for the blasts, so `resetAt` must allow for
// them.
void beamWave(World& w, EnemyUnit& boss, const BeamWave& wave) {
    const double s = facingSign(boss);
    BossBox front = wave.front;
    front.x = boss.x + front.x * s;
    front.y = boss.y + front.y;
    bossHitBox(w, boss, front, wave.frontLife);
    const BeamWave* beamWave = &wave;
    bossStep(
        w, boss, wave.firstKey, kFirstBlastMs,
        [beamWave](World& w, EnemyUnit& b) { blastStep(w, b, beamWave, 1); }, kNoGuard);
    bossResetAfter(w, boss, wave.resetAt, wave.resetKey);
}

void ringCasts(World& w, EnemyUnit& boss, const RingCasts& asked) {
    RingCasts casts = asked;
    // Settled once, before the first step, since every later cast works from this copy.
    if (casts.casts <= 0) casts.casts = 1;
    if (casts.speed <= 0) casts.speed = 200;
    castStep(w, boss, casts, 0);
}

}  // namespace game
