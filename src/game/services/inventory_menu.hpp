#pragma once
#include "platform/input/button.hpp"

namespace game {

struct World;

// The "Menu" button's handler, on "ended" only. A closed menu opens unless an enemy is engaged
// ("error" then, and the world runs on): the hero's statistics are scaled again (his stamina
// refills), the menu shows, the world pauses, the campfire's buttons go, "beep". An open menu
// closes and the world is resumed; `menuOpen` drops only after the resume, which therefore
// still sees the menu as open.
void toggleInventory(World& w, const platform::ButtonEvent& event);
// Closes the menu as the button does, through the stack of open windows, which resumes the world
// while the menu still counts as open.
void closeInventory(World& w);
// The menu's own last step as the stack closes it: its pages hide, the mini-map's mark goes.
void inGameMenuClosed(World& w);

// The "Menu" button at the screen's top left in the HUD, and the mini-map's tap, which opens the
// menu on its map page (or closes an open one) unless a scenario or a showcase is up.
void buildInventoryButton(World& w);
void listenToMiniMapTap(World& w);

}  // namespace game
