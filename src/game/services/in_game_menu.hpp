#pragma once
#include <memory>

namespace game {

// The in-game menu (Status, Items, Abilities, Map and Quit pages), built hidden once a visit.
class InGameMenu {
  public:
    void show();
    void hide();
    // Items are laid out `columns` to a row; the rows are not used.
    void setItemGrid(int rows, int columns);
    int itemColumns() const { return columns_; }

  private:
    int columns_ = 0;
};

std::shared_ptr<InGameMenu> createMenu();

}  // namespace game
