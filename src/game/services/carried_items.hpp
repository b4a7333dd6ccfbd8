#pragma once
#include "game/services/inventory_intake.hpp"

namespace game {

struct World;

// The robot carries a ring again (its key as the item's name), or a bone soul: after a screen is
// rebuilt, what the hero picked up there and still holds is shown as before. For now the carry
// is the flag alone, as a pick-up sets it; the image above the robot comes with the key items.
void addRingImage(World& w, const LootEntry& item);
void addBoneSoulImage(World& w);

}  // namespace game
