#include "game/services/inventory_intake.hpp"

#include <algorithm>

#include "game/records/world.hpp"
#include "game/services/carried_items.hpp"
#include "game/services/key_items.hpp"
#include "game/visit/progress.hpp"

namespace game {

void addItemToInventory(World& w, const LootEntry& entry) {
    // The record is what counts: the trade windows and the crafters write it directly, so the
    // view follows the record, never the other way round.
    GameData& record = w.gameData;
    const int count = std::max(0, record.itemCount(entry.name)) + 1;
    record.set("inventory", entry.name, count);
    auto it = w.hud.inventoryItems.try_emplace(entry.name, InventoryEntry{entry.image, 0}).first;
    it->second.quantity = count;
    saveWorld(w);
}

void addItemToKeyInventory(World& w, const LootEntry& entry) {
    GameData& record = w.gameData;
    if (const RingGate* gate = ringGateOf(entry.name)) {
        addRingImage(w, entry);
        record.set("keyItems", gate->ring, 1);
        // Taken on its activator's screen, the ring no longer waits to be found there.
        if (w.screen.activatorNumber == gate->activatorNumber) {
            record.set("blockers", gate->keyFlag, false);
        }
    } else if (entry.name == "boneSoul") {
        addBoneSoulImage(w);
        record.set("keyItems", "boneSoul", std::max(0, record.integer("keyItems", "boneSoul")) + 1);
        if (const BoneLock* lock = boneLockNumbered(w.screen.boneNumber)) {
            record.set("blockers", lock->keyFlag, false);
        }
    }
    saveWorld(w);
}

}  // namespace game
