#include "game/hero/stat_formulas.hpp"

#include <array>
#include <cmath>

#include "game/hero/hero.hpp"
#include "game/hero/robot.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_health_bar.hpp"
#include "game/roster/enemy_unit.hpp"

namespace game {
namespace {

// Sword power and armour defence by upgrade level 1 to 6 (the blacksmith sells the same values).
constexpr std::array<int, 6> kGearByLevel = {12, 16, 19, 22, 26, 30};

constexpr double kNormalEnemyFactor = 1.3;
constexpr double kHardEnemyFactor = 1.4;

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

EnemyUnit& scaleEnemyStats(World& w, EnemyUnit& enemy) {
    const double f = w.isHardMode ? kHardEnemyFactor : kNormalEnemyFactor;
    const int l = enemy.level;
    for (int* stat : {&enemy.power, &enemy.str, &enemy.def, &enemy.gear, &enemy.maxHealth}) {
        *stat = scaled(*stat + l - 1, f);
    }
    enemy.xpValue = scaled(enemy.xpValue + l - 1, kNormalEnemyFactor);
    enemy.health = enemy.maxHealth;
    return enemy;
}

void updateHpLocation(World& w) {
    auto& list = w.screen.enemyList;
    // Backwards, so that a removal does not skip the next entry.
    for (std::size_t i = list.size(); i-- > 0;) {
        auto enemy = list[i].lock();
        if (enemy && !enemy->isRemoved() && enemy->hasHealthBar) {
            updateEnemyHealthBar(w, *enemy);
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace game
