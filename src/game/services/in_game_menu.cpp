#include "game/services/in_game_menu.hpp"

namespace game {

// The menu's panel, tabs and pages replace this: until then the menu is an empty shell that
// opens nowhere.
void InGameMenu::setItemGrid(int /*rows*/, int /*columns*/) {}

std::shared_ptr<InGameMenu> createMenu() {
    return std::make_shared<InGameMenu>();
}

}  // namespace game
