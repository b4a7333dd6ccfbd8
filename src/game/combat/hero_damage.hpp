#pragma once

namespace game {

struct World;

struct Hero;

// The one way the hero loses health: `amount` is the attacker's damage before armour. The
// armour (`armorDefense`) comes off, the rest rounded down and at least 1 is lost. Every hit
// shows the damage vignette, stops the world for 40 ms, shakes the camera and plays "heroHit";
// a hit he survives also shows the number, the "explode" effect and a white flash, and leaves
// him unhittable for 200 ms. The hit that takes his health to 0 starts the lose flow. Callers
// test `isHittable` and the dodge themselves; a dead hero takes no more damage.
void heroTakeDamage(World& w, Hero& hero, double amount);

}  // namespace game
