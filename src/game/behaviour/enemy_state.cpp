#include "game/behaviour/enemy_state.hpp"

#include "game/roster/enemy_unit.hpp"

namespace game {

void stepEnemy(World&, EnemyUnit& enemy) {
    switch (enemy.state) {
        // The chase towards the hero's markers, the walk home and the patrol arrive with their
        // steps; until then a unit in these states stays where it is.
        case EnemyState::chase:
        case EnemyState::return_:
        case EnemyState::patrol:
            break;
        // Idle, attacking and dead units take no step of their own, nor do the units without a
        // state and the thrown mini toad.
        case EnemyState::idle:
        case EnemyState::attack:
        case EnemyState::dead:
        case EnemyState::notpatrol:
        case EnemyState::none:
            break;
    }
}

void updateEnemyState(World& w, EnemyUnit& enemy) {
    stepEnemy(w, enemy);
}

}  // namespace game
