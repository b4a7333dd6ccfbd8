#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/windows/window_scaffold.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace game {

struct World;

inline constexpr std::size_t kMenuPageCount = 5;

// One visit's in-game menu: its window (in the top HUD layer, hidden until opened), its tabs and
// its five pages, and the pieces the pages' own controls change after a build. What the menu
// keeps from visit to visit is the game context's `MenuMemory`; this goes with the visit.
class InGameMenu {
  public:
    std::weak_ptr<platform::Group> window;
    Tabs tabs;
    Pages pages;  // in MenuPage order

    // The Status page as last built: one text per row of its line table, and the two selectors.
    struct StatusView {
        std::vector<std::weak_ptr<platform::Text>> lines;
        std::weak_ptr<platform::Image> heroFrame, heroPortrait, robotFrame, robotPortrait;
    } status;

    // The Abilities page as last built: its cells (hero list, then robot list), the frame that
    // marks the one tapped and the description bar's text.
    struct AbilityCell {
        std::weak_ptr<platform::Image> image;
        bool owned = false;
    };
    std::vector<AbilityCell> abilityCells;
    std::weak_ptr<platform::Rect> selectionFrame;
    std::weak_ptr<platform::Text> description;

    // The Map page's pulsing marker on the next boss, as last built.
    std::weak_ptr<platform::Image> destinationMarker;
};

// The menu module. Everything here acts on the visit's menu (`w.hud.inGameMenu`) and on the
// context's `MenuMemory`, and does nothing before `createMenu`.
namespace menu {

// A new window for the visit, hidden, with its panel, its five tabs (none highlighted yet) and
// its pages built in order, only the remembered page on view.
void createMenu(World& w);

// The Items grid's shape: `columns` cells to a row (at least one); the rows limit nothing. The
// Items page is built again.
void setItemGrid(World& w, int rows, int columns);

// Opens the menu over the world: every page is built afresh, the Map page is put on view after a
// mini-map tap and the Status page otherwise, its tab highlighted, and the window, in front of
// the top HUD layer, joins the stack of open windows (which pauses the world and pops it in).
// False when the stack refuses it (the scene is being left, the menu is open already).
bool show(World& w);

// The menu's own part of its close: the window hides and the Map page's pulse stops.
void hide(World& w);

// The page on view while the menu is open, or none while it is closed.
std::optional<MenuPage> shownPage(const World& w);

// A tap on a page's tab: every tab normal but this one, "beep", every page hidden and this one
// built afresh and put on view.
void selectPage(World& w, MenuPage page);

// The visit's menu, or none before `createMenu`.
InGameMenu* visitMenu(const World& w);

}  // namespace menu
}  // namespace game
