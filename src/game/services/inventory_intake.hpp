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

// Counts one more of the item: the record's count (none when it has no entry) plus one becomes
// both the record's count and the inventory view's quantity (a new view entry takes the item's
// image), and the record is saved.
void addItemToInventory(World& w, const LootEntry& entry);

// Takes a key item and saves. A ring is held once (its count becomes 1) and carried by the robot;
// taken on its own activator's screen, its key flag in `blockers` is cleared. A bone soul is
// counted one more and carried, and the key flag of the screen's bone lock is cleared. Any other
// name is only saved.
void addItemToKeyInventory(World& w, const LootEntry& entry);

}  // namespace game
