#include "game/hero/stat_formulas.hpp"

#include <array>
#include <cmath>

#include "game/hero/hero.hpp"
#include "game/hero/robot.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

// Sword power and armour defence by upgrade level 1 to 6 (the blacksmith sells the same values).
constexpr std::array<int, 6> kGearByLevel = {12, 16, 19, 22, 26, 30};

// Products in double precision, rounded down: in hard mode 45 x 1.4 gives 62, not 63.
int scaled(double base, double factor) {
    return static_cast<int>(std::floor(base * factor));
}

}  // namespace

std::optional<int> swordPowerForLevel(int level) {
    if (level < 1 || level > static_cast<int>(kGearByLevel.size())) return std::nullopt;
    return kGearByLevel[level - 1];
}

std::optional<int> armorDefenseForLevel(int level) {
    return swordPowerForLevel(level);
}

Hero& scaleHeroStats(World& w, Hero& hero) {
    const int l = hero.level;
    w.party.heroSpeedFactor = 1;
    hero.maxHealth = scaled(175 + l - 1, 1.2);
    hero.maxStamina = scaled(63 + l * 1.5, 1);
    hero.str = scaled(23 + l - 1, 1.2);
    hero.def = scaled(14 + l - 1, 1.2);
    hero.gear = scaled(3 + l - 1, 0.8);
    hero.power = scaled(4 + l - 1, 0.8);
    hero.stamina = hero.maxStamina;
    if (auto robot = w.party.robot.lock()) robot->power = scaled(7 + l - 1, 1.1);
    if (auto p = swordPowerForLevel(w.party.swordLevel)) w.party.swordPower = *p;
    if (auto d = armorDefenseForLevel(w.party.armorLevel)) w.party.armorDefense = *d;
    return hero;
}

}  // namespace game
