#include "game/services/world_windows.hpp"

#include "game/records/world.hpp"
#include "game/services/inventory_menu.hpp"
#include "game/services/windows/merchant_window.hpp"

namespace game {

// The blacksmith's group waits hidden until his first talk builds his window in it; the
// merchant's window is built with the visit, and the crafter's at each talk with him.
void buildTradeWindows(World& w) {
    buildInventoryButton(w);
    listenToMiniMapTap(w);
    if (auto blacksmith = w.layers.blacksmithGroup.lock()) blacksmith->isVisible = false;
    buildMerchantWindow(w);
}

}  // namespace game
