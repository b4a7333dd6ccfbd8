#pragma once
#include <memory>

namespace game {

// The in-game menu (Status, Items, Abilities, Map and Quit pages), built hidden once a visit.
class InGameMenu {
  public:
    // Items are laid out `columns` to a row; the rows are not used.
    void setItemGrid(int rows, int columns);
};

std::shared_ptr<InGameMenu> createMenu();

}  // namespace game
