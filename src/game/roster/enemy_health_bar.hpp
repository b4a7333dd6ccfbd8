#pragma once

namespace game {

struct EnemyUnit;

// Gives a fighting unit its health bar (over it in the world, or at the bottom of the screen for
// a boss) and the bar's per-frame refresh; full health, hittable, standing behind no tree.
void createHealthBar(EnemyUnit& enemy);

}  // namespace game
