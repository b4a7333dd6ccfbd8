#include "game/roster/spawn_enemy.hpp"

namespace game {

std::span<const EnemyRow> activatorToSpiderRows() {
    return {};
}

}  // namespace game
