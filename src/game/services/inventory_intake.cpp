#include "game/services/inventory_intake.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"

namespace game {
namespace {

// Each ring opens the blocker of one ring activator: picked up on that activator's screen, the
// ring's key flag is cleared at once. The tutorial waits for the red ring with a scene.
struct RingRow {
    std::string_view ring;
    int activatorNumber;
    std::string_view keyFlag;
    std::string_view tutorialScenario = {};
};
constexpr std::array<RingRow, 4> kRings = {{
    {"redRing", 1, "leftCenterMiddleKey", "scenarioRedRingAcquired"},
    {"greenRing", 2, "upCenterDownKey"},
    {"blueRing", 3, "rightUpMiddleKey"},
    {"yellowRing", 4, "leftLeftUpAboveUpKey"},
}};

// The tutorial step that waits for the red ring, and the step it moves on to.
constexpr int kTutorialAwaitsRedRing = 4, kTutorialAfterRedRing = 5;

const RingRow* ringRow(std::string_view name) {
    auto row = std::find_if(kRings.begin(), kRings.end(),
                            [name](const RingRow& r) { return r.ring == name; });
    return row == kRings.end() ? nullptr : &*row;
}

void takeRing(World& w, const RingRow& row) {
    GameData& record = w.gameData;
    w.party.ringCarriedisCarried = true;
    record.set("keyItems", row.ring, 1);
    if (w.screen.activatorNumber == row.activatorNumber) {
        record.set("blockers", row.keyFlag, false);
    }
    if (!row.tutorialScenario.empty() &&
        record.integer("mapStage", "tutorialStory") == kTutorialAwaitsRedRing) {
        record.set("mapStage", "tutorialStory", kTutorialAfterRedRing);
        w.ctx.story.startScenario(std::string(row.tutorialScenario));
    }
}

}  // namespace

void addItemToInventory(World& w, const LootEntry& entry) {
    auto it = w.hud.inventoryItems.try_emplace(entry.name, InventoryEntry{entry.image, 0}).first;
    ++it->second.quantity;
    w.gameData.set("inventory", entry.name, it->second.quantity);
    saveWorld(w);
}

void addItemToKeyInventory(World& w, const LootEntry& entry) {
    if (const RingRow* ring = ringRow(entry.name)) {
        takeRing(w, *ring);
    } else {
        // The bone soul would also clear the key flag of the screen's bone blocker by its number,
        // but no screen records yet which of the six bone blockers it holds.
        if (entry.name == "boneSoul") w.party.boneSoulCarriedisCarried = true;
        GameData& record = w.gameData;
        record.set("keyItems", entry.name, record.integer("keyItems", entry.name) + 1);
    }
    saveWorld(w);
}

}  // namespace game
