#include "game/behaviour/enemy_state.hpp"

namespace game {

// The chase, return and patrol steps of the enemies replace this.
void updateEnemyState(EnemyUnit&) {}

}  // namespace game
