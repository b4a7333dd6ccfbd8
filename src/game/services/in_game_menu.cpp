#include "game/services/in_game_menu.hpp"

namespace game {

// The menu's panel, tabs and pages replace this: until then the menu opens and closes with
// nothing to show but which page it would open on.
void InGameMenu::setItemGrid(int /*rows*/, int /*columns*/) {}

void InGameMenu::show(bool onMapPage) {
    shown_ = true;
    onMapPage_ = onMapPage;
}

void InGameMenu::hide() {
    shown_ = false;
}

std::shared_ptr<InGameMenu> createMenu() {
    return std::make_shared<InGameMenu>();
}

}  // namespace game
