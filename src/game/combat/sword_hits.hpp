#pragma once
#include <string>

namespace platform {
struct CollisionEvent;
}

namespace game {

struct World;
struct EnemyUnit;
struct Hero;

// The contact handler of every sword box (`self` is the box, `other` what it touched); only a
// contact's "began" counts. By what it touches, first match: a standing harvestable breaks and
// may drop a material (a chest gives its material and is gone for good); other solid scenery only
// jolts the hero; a ship or the skull head loses a hit point and, at none, leaves its reward;
// the angry robot is struck towards its senses; an enemy takes the sword's damage, becomes the
// target if there is none and turns on the hero; a deer, elk, fox or rat takes the hero's power;
// an enemy shot that may be struck back flies off towards the target at 1.8 times its speed.
void onAttackCollision(World& w, const platform::CollisionEvent& event);

// The sword's damage to an enemy by the hero's combo counter at the moment of contact: a
// counter divisible by 3 (the third step, or a charge strike while it is 0) rolls 1 to `luck` and
// adds a tenth; any other rolls 0 to `luck`. floor(str + power + swordPower + roll - (def +
// gear)), at least 1, 0 on a shielded enemy; a charge strike deals 1.2 times that, rounded down.
double swordDamage(const World& w, const Hero& hero, const EnemyUnit& enemy);

}  // namespace game
