#pragma once
// The moves several bosses share, and the pieces of them other bosses' moves build on. Each
// takes the boss of the running turn; the hero is the visit's.
#include <array>
#include <span>
#include <string_view>

#include "game/bosses/boss_moves.hpp"

namespace platform {
class DisplayObject;
}

namespace game {

struct World;
struct EnemyUnit;

// An aimed volley: `count` shots `interval` ms apart at the hero, then the reset. The medium
// green throws clods of earth without a pose of its own, every other boss photon bolts with its
// "throw" pose. Refused for a dead boss and for a story boss past its first fall.
void bossMultiShot(World& w, EnemyUnit& boss, int count = 3, double interval = 200);

// Four homing missiles: a warning shadow under the hero, then each missile flies out to its own
// waypoint and on to where the hero stands when it gets there, exploding harmlessly at the end.
// It hurts the hero on the way, as often as it meets him. `speeds` default 300 to 450.
inline constexpr std::array<double, 4> kMissileSpeeds = {300, 350, 400, 450};
void bossLaunchMissile(World& w, EnemyUnit& boss, std::span<const double> speeds = kMissileSpeeds);
// The missile's arrival: a puff of smoke where `obj` stands, and the sound.
void createExplosionMissile(World& w, const platform::DisplayObject& obj);

// Strength, power and defence times 1.1, once (`alreadyBuffed`).
void bossPowerUp(World& w, EnemyUnit& boss);
// Heals 28% of the boss's maximum, once (`alreadyHealed`). Nothing for a dead boss.
void bossHeal(World& w, EnemyUnit& boss);

// A ground burst: its sprite plays where it is made, its hit box hurts from `armAt` to `endAt`
// ms after (armed by a step of the boss under `armKey`; sprite and box own their end).
// The small bursts' sheet, shared by the ring of bursts and the huge boss's line.
inline constexpr EffectSheet kBigBurstOne{.path = "Characters/EnemyEffects/bigBurstOne.png",
                                          .frameWidth = 47,
                                          .frameHeight = 38,
                                          .frames = 5,
                                          .time = 400};

struct GroundBurst {
    EffectSheet sheet;
    double boxWidth, boxHeight;
    double armAt;
    const char* armKey;
    double endAt;
    const char* sound;
};
void groundBurst(World& w, EnemyUnit& boss, const GroundBurst& burst, double x, double y);

// `count` eruptions round the hero, all at once ("simultaneous") or 200 ms apart ("sequential").
void bossEruptions(World& w, EnemyUnit& boss, Variant mode, int count = 6);
// Two rings of six bursts round the boss, at 50 and (300 ms later) 100 units.
void bossBurstRings(World& w, EnemyUnit& boss);
// One ring of six smaller, quicker bursts at 50 units.
void bossBurstRing(World& w, EnemyUnit& boss);
// Five bursts in a line towards where the hero stood, `interval` ms apart, each 35 units farther
// from where the boss then stands.
void bossBurstLine(World& w, EnemyUnit& boss, double interval = 100);

// The strong throws of the hero by the hit box that struck him: straight away from the box,
// always towards +x, always towards -x. Each lets him go again 350 or 400 ms later.
void pushWayBackHero(World& w, const platform::DisplayObject& box);
void pushWayBackHero2(World& w, const platform::DisplayObject& box);
void pushWayBackHero3(World& w, const platform::DisplayObject& box);

// The shared moves as a turn starts them.
std::span<const MoveEntry> sharedMoves();

}  // namespace game
