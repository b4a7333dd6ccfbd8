#pragma once

namespace game {

struct World;
struct EnemyUnit;

// How far an enemy follows the hero before it gives up and walks home: from its home, and from
// the hero. A boss follows much further. A distance equal to the limit still counts as within.
struct Leash {
    double fromHome, fromHero;
};
inline constexpr Leash kEnemyLeash{300, 200};
inline constexpr Leash kBossLeash{650, 650};

// One step of an enemy's state machine, by its `state`, run once a frame for every living enemy
// while no hit-stop runs:
// - chase: the chase step (the panda and the dark hunter steer by their moves; an enemy in its
//   attack pose holds still unless it fights at close quarters);
// - return: the walk home, putting a woken sleeper back to sleep;
// - patrol: the patrol walk, or standing in "idle" for the guard, the bot bomb and sleepers;
// - anything else: nothing.
// A frozen enemy, a beaten story boss and the activators (which never fight) take no step.
void stepEnemy(World& w, EnemyUnit& enemy);

// The game's own name for the step: the same as stepEnemy.
void updateEnemyState(World& w, EnemyUnit& enemy);

// One step of the chase. Past its leash the enemy turns for home (state "return") and the hero's
// target is forgotten. Otherwise it heads for the stand-off point on its own side of the hero
// (near, 36 units, or far, 72, for the ranged kinds) by half a percent of the distance, but at
// least its `moveSpeed`, a frame, facing the hero; a step that would leave the map is dropped,
// and within 1 unit of the point it holds.
void chaseStep(World& w, EnemyUnit& enemy);

// One step of the walk home (only in state "return"): the enemy is no longer aggressive nor
// attacking; it walks a hundredth of the way left but at least 0.5 units a frame, facing home,
// and within 1 unit takes up its starting state again ("idle" for one placed standing, else
// "patrol", showing the sequence of that name).
void returnToStart(World& w, EnemyUnit& enemy);

}  // namespace game
