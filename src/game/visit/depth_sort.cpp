#include "game/visit/depth_sort.hpp"

#include <algorithm>

#include "game/core/world_object.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

bool drawnBefore(const DepthKey& a, const DepthKey& b) {
    if (a.sorted != b.sorted) return !a.sorted;
    return a.sorted && a.y < b.y;
}

}  // namespace

void sortWorldByDepth(World& w) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return;
    std::vector<DepthKey>& keys = w.layers.depthKeys;
    keys.clear();
    for (const auto& child : layer->children()) {
        const WorldObject* flags = worldObject(child.get());
        bool sorted = flags && flags->isMapObject;
        keys.push_back({sorted, sorted ? child->y : 0, child.get()});
    }
    if (std::is_sorted(keys.begin(), keys.end(), drawnBefore)) return;
    std::stable_sort(keys.begin(), keys.end(), drawnBefore);
    // Every place before i already holds its object, so the one due at i lies further up.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        int at = static_cast<int>(i);
        if (layer->child(at) != keys[i].obj) layer->insert(at, keys[i].obj->shared_from_this());
    }
}

}  // namespace game
