#include "game/world/depth_sort.hpp"

#include <algorithm>
#include <vector>

#include "game/world/world_object.hpp"
#include "game/world/world_state.hpp"

namespace game {
namespace {

struct DepthKey {
    bool sorted;  // a map object
    double y;
    platform::DisplayObject* obj;
};

bool drawnBefore(const DepthKey& a, const DepthKey& b) {
    if (a.sorted != b.sorted) return !a.sorted;
    return a.sorted && a.y < b.y;
}

}  // namespace

void sortWorldByDepth() {
    platform::Group* layer = worldGroup(&WorldState::worldLayer);
    if (!layer) return;
    // Kept between frames: the layer holds hundreds of children and this runs every frame.
    static std::vector<DepthKey> keys;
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
