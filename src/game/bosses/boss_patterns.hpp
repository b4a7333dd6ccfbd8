#pragma once
// Patterns more than one boss's own moves are built from: a wave of blasts running ahead of the
// boss, and casts of two rings of shots.
#include "game/bosses/boss_moves.hpp"

namespace game {

struct World;
struct EnemyUnit;

// +1 when the boss faces "right", -1 for every other facing: its moves that run ahead run
// towards -x when it faces up or down.
double facingSign(const EnemyUnit& boss);

// A box in front of the boss at once, then `count` blasts 50 ms apart from 100 ms on, blast k at
// (k - 1) * span / count ahead of where the boss then stands; the reset at `resetAt`. Each blast
// logs "Beam #k spawning"; a dead boss stops the wave with "Beam sequence stopped: count=" and
// the blasts so far (`reportsEnd`: so does the check after the last blast). The wave is read
// as it runs: it is a constant of the boss's file.
struct BeamWave {
    int count;
    double span;
    BossBox front;  // relative to the boss, `x` along its facing
    double frontLife;
    EffectSheet blast;
    double blastXScale = 1, blastAnchorY = 0.5, blastDy, blastLife;
    const char* sound;
    BossBox box;  // relative to the blast, `x` along the facing
    double boxLife;
    const char* firstKey;
    const char* nextKey;
    double resetAt;
    const char* resetKey;
    bool reportsEnd = false;
};
void beamWave(World& w, EnemyUnit& boss, const BeamWave& wave);

// `casts` casts of two rings each: a cast begins, 300 ms on its first ring, 300 ms after that
// its second, and `restMs` after the second the next cast. Each cast logs "Cast #n starting";
// once all are done "Cast sequence stopped: count=" and the casts made. (A boss that is gone
// takes its pending casts with it.)
// A move asked with no count casts once, and with no pace its rings fly at 200.
struct RingCasts {
    int casts;
    double speed;
    double restMs;
    const char* firstRingKey;
    const char* secondRingKey;
    const char* nextCastKey;
    // Before the count is asked: false ends the casts (the warlock's guard and its sound).
    bool (*mayCast)(World& w, EnemyUnit& boss) = nullptr;
    // Once the cast is counted (the wizard's sound and pose).
    void (*begin)(World& w, EnemyUnit& boss) = nullptr;
    // One ring (0: the first, 1: the second) at `speed`.
    void (*ring)(World& w, EnemyUnit& boss, int which, double speed);
};
void ringCasts(World& w, EnemyUnit& boss, const RingCasts& casts);

}  // namespace game
