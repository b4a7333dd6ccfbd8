#include "game/props/world_layer.hpp"

#include "game/records/world.hpp"

namespace game {

void clearWorldLayer(World& w) {
    auto layer = w.layers.worldLayer.lock();
    if (!layer) return;
    while (layer->numChildren() > 0) layer->child(layer->numChildren() - 1)->removeSelf();
    layer->removeSelf();
    w.layers.worldLayer.reset();
}

}  // namespace game
