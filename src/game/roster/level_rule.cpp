#include <algorithm>

#include "game/roster/spawn_enemy.hpp"
#include "platform/core/random.hpp"

namespace game {

namespace {

// What the rule makes of the hero's level, before the floor.
int ruleLevel(LevelRule rule, int heroLevel) {
    switch (rule) {
        case LevelRule::alwaysOne:
            return 1;
        case LevelRule::hero:
            return heroLevel;
        case LevelRule::heroMinus2:
            return heroLevel - 2;
        case LevelRule::heroMinusRandom1to2:
            return heroLevel - platform::random(1, 2);
    }
    return heroLevel;
}

}  // namespace

int levelFor(const EnemyRow& row, std::optional<int> given, int heroLevel) {
    if (row.levelRule == LevelRule::alwaysOne) return 1;
    if (given) return *given;
    // Beside a low hero a rule may reach below 1; a unit is never below level 1, which the
    // badge, the experience gap and the stat scaling all count on.
    return std::max(1, ruleLevel(row.levelRule, heroLevel));
}

int rollLuck(int luck) {
    return platform::random(1, std::max(1, luck));
}

}  // namespace game
