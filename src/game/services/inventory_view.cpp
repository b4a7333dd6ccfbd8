#include "game/services/inventory_view.hpp"

#include <algorithm>
#include <string_view>

#include "game/records/world.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

// What an item's name may be made of to become a file name: letters, digits, spaces, '_', '+'
// and '-' ("+Heal Potion"). Anything else (a '/', a '.', a control character) could name another
// file than an item's icon.
bool isPlainItemName(std::string_view name) {
    auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '_' || c == '+' || c == '-';
    };
    return !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

std::string itemImage(const std::string& name) {
    if (isPlainItemName(name)) return "Background/mapItems/" + name + ".png";
    platform::log("Inventory item \"", name,
                  "\" is not a plain item name; drawn with the unknown item's icon");
    return kUnknownItemImage;
}

}  // namespace

void buildInventoryItems(World& w) {
    w.hud.inventoryItems.clear();
    for (const auto& [name, count] : w.gameData.inventory().items()) {
        int quantity = w.gameData.itemCount(name);
        if (!count.is_number() || quantity <= 0) continue;
        w.hud.inventoryItems[name] = {.image = itemImage(name), .quantity = quantity};
    }
}

}  // namespace game
