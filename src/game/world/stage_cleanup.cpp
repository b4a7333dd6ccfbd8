/*
 * Brings a stage to rest before its scene is left: transitions first, then the shared timers, the
 * blockers, each enemy's timers and finally physics. Objects that are already gone are skipped.
 * Handles and lists are emptied after use, so a second call finds nothing left in them.
 */
#include "game/world/stage_cleanup.hpp"

#include "game/behaviour/enemy_timers.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// Takes the stored handle by reference, so that the world state does not keep one to a cancelled
// timer.
void cancelAndClear(platform::TimerHandle& h) {
    if (!h) return;
    platform::timers().cancel(h);
    h = {};
}

// Last to first; a blocker an unlock already removed is only forgotten.
void destroyBlockers(std::vector<platform::ObjRef>& list) {
    for (std::size_t i = list.size(); i-- > 0;) {
        auto blocker = list[i].lock();
        if (blocker && !blocker->isRemoved()) {
            // The body is taken out of physics while the object still exists.
            if (platform::PhysicsWorld::hasCurrent()) platform::physics().removeBody(*blocker);
            blocker->removeSelf();
        }
        list[i].reset();
    }
    list.clear();
}

}  // namespace

void stopWorldForExit() {
    WorldState* w = world();
    if (!w) return;
    if (auto view = w->sceneGroup.lock()) platform::transitions().cancelWithin(*view);
    cancelAndClear(w->bloodMoonTimer);
    cancelAndClear(w->robotShootingHero);
    destroyBlockers(w->areaBlockers);
    destroyBlockers(w->area2Blockers);
    destroyBlockers(w->bossAreaBlockers);
    destroyBlockers(w->blockAreaBlockers);
    for (const auto& ref : w->enemyList) {
        auto enemy = ref.lock();
        if (!enemy) continue;
        forEachTimer(*enemy, [](platform::TimerHandle h) { platform::timers().cancel(h); });
        // Only after the cancelling above, which needs the handles kept in here.
        enemy->timers.reset();
    }
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().pause();
}

}  // namespace game
