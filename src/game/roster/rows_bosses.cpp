#include "game/roster/spawn_enemy.hpp"

namespace game {

std::span<const EnemyRow> bossRows() {
    return {};
}

}  // namespace game
