#include "game/services/world_windows.hpp"

#include "game/world/world_state.hpp"

namespace game {

// The campfire's panels and buttons replace this.
void buildCampfireWindows() {}

// The trade windows, the inventory and the "Menu" button replace this; the blacksmith's group
// waits hidden already.
void buildTradeWindows() {
    if (auto blacksmith = world()->blacksmithGroup.lock()) blacksmith->isVisible = false;
}

}  // namespace game
