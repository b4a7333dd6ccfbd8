#include "game/services/world_windows.hpp"

#include "game/records/world.hpp"

namespace game {

// The campfire's panels and buttons replace this.
void buildCampfireWindows() {}

// The trade windows, the inventory and the "Menu" button replace this; the blacksmith's group
// waits hidden already.
void buildTradeWindows(World& w) {
    if (auto blacksmith = w.layers.blacksmithGroup.lock()) blacksmith->isVisible = false;
}

}  // namespace game
