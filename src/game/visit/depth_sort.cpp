#include "game/visit/depth_sort.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// A function object, so that the sorts below compare inline.
constexpr auto drawnBefore = [](const DepthKey& a, const DepthKey& b) {
    if (a.tier != b.tier) return a.tier < b.tier;
    if (a.y != b.y) return a.y < b.y;
    return a.index < b.index;
};

// Puts the keys in drawing order; false when they were in it already. From one frame to the
// next objects move a little, so the keys come nearly in order and sorting them by insertion
// costs a pass and a few moves. Past a budget of moves (a layer just filled, a crowd shuffled)
// the general sort finishes the work, so the worst case stays n log n. No two keys are equal
// (the index tells equals apart), so both ways give the one order.
bool sortKeys(std::vector<DepthKey>& keys) {
    const std::size_t budget = 4 * keys.size() + 64;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (!drawnBefore(keys[i], keys[i - 1])) continue;
        const DepthKey k = keys[i];
        std::size_t j = i;
        for (; j > 0 && drawnBefore(k, keys[j - 1]); --j) keys[j] = keys[j - 1];
        keys[j] = k;
        moves += i - j;
        if (moves > budget) {
            std::sort(keys.begin(), keys.end(), drawnBefore);
            break;
        }
    }
    return moves > 0;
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
    if (!sortKeys(keys)) return;
    std::vector<int>& order = w.layers.depthOrder;
    order.clear();
    for (const DepthKey& k : keys) order.push_back(k.index);
    layer->reorder(order);
}

}  // namespace game
