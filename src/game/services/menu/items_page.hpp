#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/group.hpp"

namespace game {

struct World;

// One cell of the Items grid or the Keys bar: an item the hero holds, how many, and its icon
// (none for a key that names no icon of the item folder: the grey square stands there).
struct MenuItemEntry {
    std::string key;
    int count = 0;
    std::optional<std::string> icon;
};

// The icon of an item key: "Background/mapItems/" + key + ".png" for a plain stem of letters
// and digits, nothing for any other key (a hand-edited save's "../x", "a b", ""), which could
// name another file than an item's icon.
std::optional<std::string> menuItemIcon(std::string_view key);

// The entries of an inventory or key-item record that hold more than none, in the record's
// order; a count that is no number counts none.
std::vector<MenuItemEntry> heldEntries(const nlohmann::json& section);

// The page: the grid of the inventory, `itemColumns` to a row, and the Keys bar of key items.
void buildItemsPage(World& w, platform::Group& page);

}  // namespace game
