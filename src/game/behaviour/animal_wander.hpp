#pragma once

namespace game {

struct World;
struct EnemyUnit;

// An animal's wander, started at its creation from where it stands (its home x): it walks a
// short way to the right (deer 50 units, elk 40, the others 30), stands, grazes, walks back home
// and grazes there, over and again, with random spells of 1 to 4.5 s, by transitions one step
// after the other, until it dies. It never changes its y. Its `timers` table is not used, so a
// pause for a dialogue does not hold it.
void animalPatrol(World& w, EnemyUnit& animal);

}  // namespace game
