/*
 * Rebuilds the HUD's item entries from the record, clearing the old ones first so that an item no
 * longer held leaves no stale entry.
 */
#include "game/services/inventory_view.hpp"

#include "game/core/item_names.hpp"
#include "game/records/world.hpp"

namespace game {

void buildInventoryItems(World& w) {
    w.hud.inventoryItems.clear();
    for (const auto& [name, count] : w.gameData.inventory().items()) {
        int quantity = w.gameData.itemCount(name);
        // Both tests are needed: a value that is not a JSON number is skipped whatever quantity
        // itemCount gives for it.
        if (!count.is_number() || quantity <= 0) continue;
        w.hud.inventoryItems[name] = {.image = itemIconPath(kMapItemsFolder, name),
                                      .quantity = quantity};
    }
}

}  // namespace game
