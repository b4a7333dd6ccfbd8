#pragma once
#include "platform/display/group.hpp"

namespace game {

struct World;

// The page: "Quit Game" with "Yes" and "No" below it. "Yes" leaves for the title screen without
// saving (ignored while the scene is being left already); "No" does nothing, the player leaves
// the page by another tab or closes the menu.
void buildQuitPage(World& w, platform::Group& page);

}  // namespace game
