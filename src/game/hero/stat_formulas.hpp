#pragma once
#include <optional>

namespace game {

struct World;

struct EnemyUnit;
struct Hero;

// The sword power and armour defence bought at each upgrade level, 1 to 6; nothing for any other
// level.
std::optional<int> swordPowerForLevel(int level);
std::optional<int> armorDefenseForLevel(int level);

// Derives the hero's fighting statistics and the robot's power from his level, and `swordPower`
// and `armorDefense` from the upgrade levels (a level outside 1 to 6 keeps the saved value).
// Refills his stamina and resets the speed factor; his health is not touched.
Hero& scaleHeroStats(World& w, Hero& hero);

// Scales an enemy's base statistics by its level: each becomes floor((base + level - 1) x 1.3),
// 1.4 in hard mode (experience stays at 1.3), and its health the new maximum.
EnemyUnit& scaleEnemyStats(World& w, EnemyUnit& enemy);

// Once a frame: each enemy's health bar follows it; entries that are gone, removed from the
// display or without a bar (townspeople, animals) leave `enemyList`.
void updateHpLocation(World& w);

}  // namespace game
