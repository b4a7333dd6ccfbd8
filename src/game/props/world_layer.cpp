#include "game/props/world_layer.hpp"

#include "game/world/world_state.hpp"

namespace game {

void clearWorldLayer() {
    WorldState* w = world();
    auto layer = w ? w->worldLayer.lock() : nullptr;
    if (!layer) return;
    while (layer->numChildren() > 0) layer->child(layer->numChildren() - 1)->removeSelf();
    layer->removeSelf();
    w->worldLayer.reset();
}

}  // namespace game
