#pragma once
#include <memory>

namespace game {

// The in-game menu (Status, Items, Abilities, Map and Quit pages), built hidden once a visit.
class InGameMenu {
  public:
    // Items are laid out `columns` to a row; the rows are not used.
    void setItemGrid(int rows, int columns);
    // Opens on the status page, or on the map page when the mini-map opened it.
    void show(bool onMapPage);
    void hide();
    bool isShown() const { return shown_; }
    bool showsMapPage() const { return shown_ && onMapPage_; }

  private:
    bool shown_ = false, onMapPage_ = false;
};

std::shared_ptr<InGameMenu> createMenu();

}  // namespace game
