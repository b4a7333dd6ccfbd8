#include "game/behaviour/enemy_timers.hpp"

#include <memory>

#include "platform/core/engine.hpp"

namespace game {

void armEnemyTimer(EnemyUnit& unit, const char* key, double ms, void (*step)(EnemyUnit&)) {
    if (!unit.timers) return;
    std::weak_ptr<EnemyUnit> ref = unit.as<EnemyUnit>();
    (*unit.timers)[key] = platform::timers().performWithDelay(unit, ms, [ref, step] {
        if (auto u = ref.lock(); u && !u->isRemoved()) step(*u);
    });
}

bool enemyTimerPending(const EnemyUnit& unit, const char* key) {
    if (!unit.timers) return false;
    auto it = unit.timers->find(key);
    return it != unit.timers->end() && platform::timers().isActive(it->second);
}

}  // namespace game
