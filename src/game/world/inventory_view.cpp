/*
 * Rebuilds the world's inventory items from the game data, so the list holds the quantities as
 * they were at the last call.
 */
#include "game/world/inventory_view.hpp"

#include "game/world/world_state.hpp"

namespace game {

void buildInventoryItems(WorldState& w) {
    w.inventoryItems.clear();
    for (const auto& [name, count] : w.gameData.inventory().items()) {
        int quantity = w.gameData.itemCount(name);
        // Entries that are not numbers or have run out get no item.
        if (!count.is_number() || quantity <= 0) continue;
        w.inventoryItems[name] = {.image = "Background/mapItems/" + name + ".png",
                                  .quantity = quantity};
    }
}

}  // namespace game
