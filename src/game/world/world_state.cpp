/*
 * Keeps a non-owning pointer to the visit in progress and looks up its characters and layers
 * through weak references.
 */
#include "game/world/world_state.hpp"

#include "game/world/hero.hpp"
#include "game/world/robot.hpp"
#include "game/world/world_layers.hpp"

namespace game {
namespace {
WorldState* g_world = nullptr;
}

WorldState* world() {
    return g_world;
}
void setWorld(WorldState* w) {
    g_world = w;
}

std::shared_ptr<Hero> worldHero() {
    if (!g_world) return nullptr;
    auto h = g_world->hero.lock();
    // lock() still succeeds for a removed object that something else holds, hence the second test.
    return h && !h->isRemoved() ? h : nullptr;
}

std::shared_ptr<Robot> worldRobot() {
    if (!g_world) return nullptr;
    auto r = g_world->robot.lock();
    return r && !r->isRemoved() ? r : nullptr;
}

std::shared_ptr<CameraGroup> worldCamera() {
    if (!g_world) return nullptr;
    auto c = g_world->cameraGroup.lock();
    return c && !c->isRemoved() ? c : nullptr;
}

// The returned raw pointer does not keep the layer alive; fetch it again rather than storing it.
platform::Group* worldGroup(std::weak_ptr<platform::Group> WorldState::*layer) {
    if (!g_world) return nullptr;
    auto g = (g_world->*layer).lock();
    return g && !g->isRemoved() ? g.get() : nullptr;
}

}  // namespace game
