#include "game/visit/stage_cleanup.hpp"

#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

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
            if (platform::PhysicsWorld::hasCurrent()) platform::physics().removeBody(*blocker);
            blocker->removeSelf();
        }
        list[i].reset();
    }
    list.clear();
}

}  // namespace

void stopWorldForExit(World& w) {
    // First, while every item still lies where it was left.
    if (w.hooks.takeAlongDropsLeftBehind) w.hooks.takeAlongDropsLeftBehind(w);
    if (platform::Group* view = w.layer(&Layers::sceneGroup)) {
        platform::transitions().cancelWithin(*view);
    }
    // A hit-stop ends with its visit: what it holds outside the scene (the dialogue's and the
    // overlay's transitions) runs on now, so the scenes that follow never wait for its end.
    if (w.fight.isLagging) {
        platform::transitions().resumeAll();
        w.fight.isLagging = false;
    }
    cancelAndClear(w.screen.bloodMoonTimer);
    cancelAndClear(w.party.robotShootingHero);
    for (AreaLock lock :
         {AreaLock::area, AreaLock::area2, AreaLock::bossArea, AreaLock::blockArea}) {
        destroyBlockers(w.screen.blockerList(lock));
    }
    for (const auto& ref : w.screen.enemyList) {
        auto enemy = ref.lock();
        if (!enemy) continue;
        forEachTimer(*enemy, [](platform::TimerHandle h) { platform::timers().cancel(h); });
        enemy->timers.reset();
    }
    if (platform::PhysicsWorld::hasCurrent()) platform::physics().pause();
}

}  // namespace game
