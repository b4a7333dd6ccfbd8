#pragma once

namespace game {

struct World;

// The inventory functions, the mini-map's tap that opens the menu on its map page, the "Menu"
// button, and the blacksmith's, merchant's, crafter's and skull vendor's windows (hidden).
void buildTradeWindows(World& w);

}  // namespace game
