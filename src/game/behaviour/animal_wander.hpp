#pragma once

namespace game {

struct World;
struct EnemyUnit;

// An animal's wander, started at its creation: it stands (grazing or idle) for a while or walks
// a short way to one side of its home and back, by transitions, one step after the other, until
// it dies or is removed. Its `timers` table is not used, so a pause does not hold it.
void animalPatrol(World& w, EnemyUnit& animal);

}  // namespace game
