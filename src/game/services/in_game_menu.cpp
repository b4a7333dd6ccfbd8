#include "game/services/in_game_menu.hpp"

namespace game {

// The menu's panel, tabs and pages replace these: until then the menu keeps only its grid.
void InGameMenu::show() {}
void InGameMenu::hide() {}
void InGameMenu::setItemGrid(int /*rows*/, int columns) {
    columns_ = columns;
}

std::shared_ptr<InGameMenu> createMenu() {
    return std::make_shared<InGameMenu>();
}

}  // namespace game
