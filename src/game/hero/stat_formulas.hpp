#pragma once
#include <optional>

namespace game {

struct World;

struct Hero;

// The sword power and armour defence bought at each upgrade level, 1 to 6; nothing for any other
// level.
std::optional<int> swordPowerForLevel(int level);
std::optional<int> armorDefenseForLevel(int level);

// Derives the hero's fighting statistics and the robot's power from his level, and `swordPower`
// and `armorDefense` from the upgrade levels (a level outside 1 to 6 keeps the saved value).
// Refills his stamina and resets the speed factor; his health is not touched.
Hero& scaleHeroStats(World& w, Hero& hero);

}  // namespace game
