#pragma once
#include <memory>
#include <string>

#include "game/behaviour/enemy_projectile.hpp"

namespace platform {
class Group;
}

namespace game {

struct World;
struct EnemyUnit;

// How an enemy's missile ends on what it meets ("began" contacts only, first rule that acts).
struct MissileRules {
    // A hero hit (his hurt box while hittable) deals the thrower's blow, pushing him back from
    // the missile (or, when `pushFromThrower`, from the thrower) at `pushBack`.
    double pushBack = 50;
    bool pushFromThrower = false;
    bool needsLiveThrower = false;  // a dead thrower's missile hurts nobody
    bool goneOnDash = false;        // a dodging hero makes it vanish instead of letting it by
    // Struck back by the sword, it hurts its own thrower: by floor(str + power + 1..luck - def)
    // when `rolledRevenge`, else by exactly its `power`.
    bool rolledRevenge = false;
    bool wallsEnd = false;  // the first wall ends it (aimed shots only once `wallCollider`)
    bool explodesOnHero = true;
};

// What a missile is and how it flies.
struct MissileLaunch {
    const char* image;  // a one-frame sheet of width x height
    double width, height;
    double x, y;
    double vx, vy;
    double rotation = 0;
    bool inEffects = false;         // main2Group instead of worldLayer
    double bodyRadius = 0;          // a circle instead of the image's rectangle
    double smackableAfter = 0;      // 0: at once
    double wallColliderAfter = -1;  // -1: never
    double lifetime = 1000;
    MissileRules rules;
};

// Launches a deflectable missile of `thrower`: a dynamic fast sensor with its velocity set once,
// removed by its first acting contact or at the end of its lifetime.
std::shared_ptr<EnemyProjectile> launchMissile(World& w, EnemyUnit& thrower,
                                               const MissileLaunch& m);

// The aimed shot of the enemy's row, by the round's attack sequence (the shotgunners and the
// mech place their muzzle by it): aimed at the hero, its speed written into `speedBox`, the end
// of the attack 300 ms later (`resetAnim2`). A hero standing on the aim point takes the shot
// along the enemy's facing. Nothing for a row without a shot, a dead enemy, a missing hero or a
// screen being left.
void shootEnemyProjectile(World& w, EnemyUnit& enemy, const std::string& sequence);

// The laser of the wheel, spitter and mech: the pose "laser", a beam 300 ms later that grows to
// 150 units in 100 ms, hurts while it thins over 200 ms, and the end of the attack 400 ms after
// the beam appears (`resetAnim3`).
void fireEnemyLaser(World& w, EnemyUnit& enemy);

// The warden's cards, the tooth walker's teeth and the storm head's balls in a ring, or the
// caster's lightning on the hero's spot, as the enemy's row says. Nothing for a row without a
// burst.
void fireRadialBurst(World& w, EnemyUnit& enemy);

// A lightning strike on (x, y): the sprite in `spriteLayer`, its hit area (12 x 25 from 21
// above to 4 below the point) in `areaLayer`, armed 300 ms later while the striker lives, gone
// 400 ms after that. It hurts the hero once, pushing him back at 60.
void dropLightning(World& w, EnemyUnit& striker, double x, double y, platform::Group& spriteLayer,
                   platform::Group& areaLayer);

}  // namespace game
