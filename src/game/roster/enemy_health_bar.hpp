#pragma once
#include <string>

namespace game {

struct World;
struct EnemyUnit;

// The bar's geometry: an ordinary enemy's small bar floats over it, a boss's wide bar sits at the
// bottom of the screen. The fill's full width is the health gauge.
inline constexpr double kEnemyBarWidth = 18, kEnemyBarHeight = 5, kEnemyFillWidth = 16;
inline constexpr double kBossBarWidth = 200, kBossBarHeight = 12, kBossFillWidth = 198;
inline constexpr double kBossBarAboveBottom = 15;

// Gives a fighting unit its health bar (over it in the world, or at the bottom of the screen for
// a boss, titled by its row) and marks it `hasHealthBar`; full health, hittable, standing behind
// no tree. Call it after the level scaling: it reads `level`, `isBoss` and `maxHealth`. The bar
// of an ordinary unit floats its row's `barHeight` above it.
void createHealthBar(World& w, EnemyUnit& enemy);

// The game frame's refresh of every unit with `hasHealthBar`: places the bar, sets its fill from
// the unit's health and decides whether it shows. A dead unit's bar stays as it was.
void updateEnemyHealthBar(World& w, EnemyUnit& enemy);

// Once a frame: each enemy's health bar follows it; entries that are gone, removed from the
// display or without a bar (townspeople, animals) leave `enemyList`.
void updateHpLocation(World& w);

}  // namespace game
