#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The families of item keys, as the inventory, the key items and the pick-up tell them apart.
enum class ItemGroup : std::uint8_t {
    material,     // counted in `inventory`, with a count in a new game's record
    newMaterial,  // counted in `inventory` from its first pick-up on
    storyGem,     // a story scene, then counted in `inventory`
    potion,       // the hero's potions carried
    keyItem,      // counted in `keyItems`
    abilityDrop,  // a boss's gift: an ability or a larger potion belt
    experience,   // the experience orb
};

// What reaching the hero does with an item, after its flight.
enum class PickUpEffect : std::uint8_t {
    inventory,       // pop, then the inventory counts it and saves
    storyGem,        // its scene, pop, then the inventory
    potion,          // one more potion carried, up to the cap; pop; not saved
    keyItem,         // pop, then the key-item intake; then its scene, if it has one
    ability,         // pop, the new-ability panel, the ability flag set; save
    potionCapacity,  // pop, the new-ability panel, four potions carried at most; save
    experience,      // the orb's amount to the hero, the bars, the experience pop
};

// One key of a row, with what only that key needs.
struct CatalogKey {
    std::string_view key;
    std::string_view scenario = {};     // started by its pick-up (gems before, key items after)
    std::string_view abilityFlag = {};  // the `ability` flag an ability drop sets
};

// A row of the item catalogue: a set of keys that share a pick-up and a life on the ground.
struct ItemRow {
    ItemGroup group;
    std::span<const CatalogKey> keys;
    PickUpEffect effect;
    bool expires;  // blinks out 10 s after it can be picked up, unless it is taken before
    std::string_view iconFolder;
    std::string_view iconStem = {};  // one icon for every key of the row; empty: the key's own
    // Nothing else in the game supplies it (a boss's gift, the story's gems): left on the ground
    // when the scene is left, it is taken along as if picked up, since its boss or chest never
    // comes back.
    bool takenAlongWhenLeft = false;
};

// `ItemCatalog`: every row, in the order of the groups above.
std::span<const ItemRow> itemCatalog();

// What the catalogue knows of a key. A key it does not list is a material of the inventory with
// its icon under "Background/mapItems/" (`key` is then nullptr).
struct ItemInfo {
    const ItemRow* row;
    const CatalogKey* key;
};
ItemInfo itemInfo(std::string_view key);

// The icon of an item: its row's folder with the key (or the row's one stem) and ".png". A key
// that is no plain item name gets the unknown item's icon and one log line.
std::string lootIconPath(std::string_view key);

}  // namespace game
