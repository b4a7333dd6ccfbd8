#include "game/services/carried_items.hpp"

#include "game/records/world.hpp"
#include "platform/core/log.hpp"

namespace game {

void addRingImage(World& w, const LootEntry& item) {
    w.party.ringCarriedisCarried = true;
    platform::log("The robot carries the ", item.name, " again");
}

void addBoneSoulImage(World& w) {
    w.party.boneSoulCarriedisCarried = true;
    platform::log("The robot carries the bone soul again");
}

}  // namespace game
