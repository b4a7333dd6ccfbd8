/*
 * Raises a unit's base statistics to its level in place, so a second run would compound the
 * growth; the level must be set beforehand.
 */
#include "game/roster/enemy_stats.hpp"

#include <cmath>

#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

constexpr double kNormalEnemyFactor = 1.3;
constexpr double kHardEnemyFactor = 1.4;

// Products in double precision, rounded down: in hard mode 45 x 1.4 gives 62, not 63.
int scaled(double base, double factor) {
    return static_cast<int>(std::floor(base * factor));
}

}  // namespace

EnemyUnit& scaleEnemyStats(World& w, EnemyUnit& enemy) {
    const double f = w.isHardMode ? kHardEnemyFactor : kNormalEnemyFactor;
    const int l = enemy.level;
    // Level 1 adds nothing before the factor. At level 5 a power of 18 gives 22 x 1.3 = 28.6, kept
    // as 28, or 30 in hard mode.
    for (double* stat : {&enemy.power, &enemy.str, &enemy.def}) *stat = scaled(*stat + l - 1, f);
    for (int* stat : {&enemy.gear, &enemy.maxHealth}) *stat = scaled(*stat + l - 1, f);
    // Experience keeps the normal factor in hard mode too.
    enemy.xpValue = scaled(enemy.xpValue + l - 1, kNormalEnemyFactor);
    // Has to follow the scaling of maxHealth, or the unit would start below full.
    enemy.health = enemy.maxHealth;
    platform::log("Lv", l, " Power=", enemy.power, " str=", enemy.str, " def", enemy.def, " gear",
                  enemy.gear, " Hp", enemy.maxHealth, " type=", unitTypeName(enemy.type));
    return enemy;
}

}  // namespace game
