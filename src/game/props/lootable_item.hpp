#pragma once
#include <memory>
#include <string>

namespace game {

struct World;
struct LootPickup;

// The ring a destroyed ship leaves: a still pick-up of `image` drawn 12 by 12 at (x, y) in the
// world layer, in the depth sort and `mapObjectList`, live at once, never expiring. Its static
// sensor, the whole image, takes it when the hero's hurt box (not his loot sensor) begins to
// touch it: the pick-up pop, the item handed to the key items as `name`, the sound "loot".
// Nothing (and nothing made) without a world layer.
std::shared_ptr<LootPickup> createLootableItem(World& w, const std::string& name,
                                               const std::string& image, double x, double y);

}  // namespace game
