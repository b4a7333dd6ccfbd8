#include "game/services/world_windows.hpp"

#include "game/records/world.hpp"
#include "game/services/inventory_menu.hpp"
#include "game/services/windows/merchant_window.hpp"

namespace game {

// The trade windows replace the rest of this; the blacksmith's group waits hidden already.
void buildTradeWindows(World& w) {
    buildInventoryButton(w);
    listenToMiniMapTap(w);
    if (auto blacksmith = w.layers.blacksmithGroup.lock()) blacksmith->isVisible = false;
    buildMerchantWindow(w);
}

}  // namespace game
