/*
 * Delays an enemy's steps through timers filed by key in its own table, and tests when a step
 * falls due whether it may still run.
 */
#include "game/behaviour/enemy_timers.hpp"

#include <memory>
#include <utility>

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"

namespace game {

void armEnemyTimer(World& w, EnemyUnit& unit, const char* key, double ms, EnemyTask step) {
    if (!unit.timers) return;
    std::weak_ptr<EnemyUnit> ref = unit.as<EnemyUnit>();
    // Only a weak reference is captured, so a pending step does not keep the unit alive.
    auto run = [ref, step = std::move(step)](World& w) {
        if (w.ctx.app.leavingStage) return;
        if (auto u = ref.lock(); u && !u->isRemoved() && u->timers) step(w, *u);
    };
    (*unit.timers)[key] = platform::timers().performWithDelay(unit, ms, whileVisiting(w, run));
}

bool enemyTimerPending(const EnemyUnit& unit, const char* key) {
    if (!unit.timers) return false;
    auto it = unit.timers->find(key);
    // A timer that has fired is not erased from the table here, so finding the key is not enough.
    return it != unit.timers->end() && platform::timers().isActive(it->second);
}

}  // namespace game
