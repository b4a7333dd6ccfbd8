#include "game/props/world_layer.hpp"

#include "game/records/world.hpp"
#include "platform/display/group.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {

void clearWorldLayer(World& w) {
    auto layer = w.layers.worldLayer.lock();
    if (!layer) return;
    const bool physics = platform::PhysicsWorld::hasCurrent();
    // Whatever a removal takes along with it, the next one is the last child left.
    while (layer->numChildren() > 0) {
        platform::DisplayObject* child = layer->child(layer->numChildren() - 1);
        if (physics) platform::physics().removeBody(*child);
        child->removeSelf();
    }
    layer->removeSelf();
    w.layers.worldLayer.reset();
    w.screen.mapObjectList.clear();
}

}  // namespace game
