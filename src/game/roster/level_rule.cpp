#include <algorithm>

#include "game/roster/spawn_enemy.hpp"
#include "platform/core/random.hpp"

namespace game {

int levelFor(const EnemyRow& row, std::optional<int> given, int heroLevel) {
    switch (row.levelRule) {
        case LevelRule::alwaysOne:
            return 1;
        case LevelRule::hero:
            return given.value_or(heroLevel);
        case LevelRule::heroMinus2:
            return given.value_or(heroLevel - 2);
        case LevelRule::heroMinusRandom1to2:
            // A slime splits near a low hero too: its minis keep a level of at least 1, which
            // the experience gap and the stat scaling can work with.
            return std::max(1, given ? *given : heroLevel - platform::random(1, 2));
    }
    return heroLevel;
}

int rollLuck(int luck) {
    return platform::random(1, std::max(1, luck));
}

}  // namespace game
