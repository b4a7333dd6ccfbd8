#pragma once
#include <string>

namespace game {

struct World;

// `LootEntry`: an item handed around: its key (`name`, an item key such as "clay" or "redRing")
// and the path of its icon (`image`), which the inventory takes when it makes a new entry.
struct LootEntry {
    std::string name;
    std::string image;
};

// Counts one more of the item: its entry of the inventory view goes up by 1 (made with the
// entry's image and quantity 1 when the hero holds none), the view's quantity becomes the count
// in `gameData.inventory`, and the record is saved.
void addItemToInventory(World& w, const LootEntry& entry);

// Takes a key item into `gameData.keyItems` and saves. A ring is held once (its count becomes 1)
// and carried by the robot; when the screen's ring activator takes that ring, the ring's key flag
// in `blockers` is cleared, and the red ring plays its scene while the tutorial waits for it. A
// bone soul is counted one more and carried. Any other key item is counted one more.
void addItemToKeyInventory(World& w, const LootEntry& entry);

}  // namespace game
