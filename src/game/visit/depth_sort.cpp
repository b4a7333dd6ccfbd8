#include "game/visit/depth_sort.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/world_object.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

DepthKey depthOf(const platform::DisplayObject& obj, int index) {
    if (categoryOf(obj) == Category::overlay) return {2, 0, index};
    const WorldObject* flags = worldObject(&obj);
    if (!flags || !flags->isMapObject) return {0, 0, index};
    // A height that is not a number still needs a place, or the order would not be one.
    const double y = std::isnan(obj.y) ? -std::numeric_limits<double>::infinity() : obj.y;
    return {1, y, index};
}

bool drawnBefore(const DepthKey& a, const DepthKey& b) {
    if (a.tier != b.tier) return a.tier < b.tier;
    if (a.y != b.y) return a.y < b.y;
    return a.index < b.index;
}

}  // namespace

void sortWorldByDepth(World& w) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return;
    // Each child is looked at once; the sort then works on the keys alone.
    std::vector<DepthKey>& keys = w.layers.depthKeys;
    keys.clear();
    for (const auto& child : layer->children()) {
        keys.push_back(depthOf(*child, static_cast<int>(keys.size())));
    }
    if (std::is_sorted(keys.begin(), keys.end(), drawnBefore)) return;
    std::sort(keys.begin(), keys.end(), drawnBefore);
    std::vector<int>& order = w.layers.depthOrder;
    order.clear();
    for (const DepthKey& k : keys) order.push_back(k.index);
    layer->reorder(order);
}

}  // namespace game
