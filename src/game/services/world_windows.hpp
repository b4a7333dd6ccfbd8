#pragma once

namespace game {

struct World;

// The campfire's windows, built hidden at the end of the world scene's creation: potion crafting,
// the world map for teleporting, and the rest, teleport, close and craft buttons.
void buildCampfireWindows();

// The inventory functions, the mini-map's tap that opens the menu on its map page, the "Menu"
// button, and the blacksmith's, merchant's, crafter's and skull vendor's windows (hidden).
void buildTradeWindows(World& w);

}  // namespace game
