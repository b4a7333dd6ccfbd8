#pragma once

namespace game {

struct World;
struct EnemyUnit;

// Gives a fighting unit its health bar (over it in the world, or at the bottom of the screen for
// a boss) and marks it `hasHealthBar`; full health, hittable, standing behind no tree.
void createHealthBar(World& w, EnemyUnit& enemy);

// Keeps a unit's bar over it: the game frame's refresh of every unit with `hasHealthBar`.
void updateEnemyHealthBar(EnemyUnit& enemy);

}  // namespace game
