#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/windows/window_scaffold.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/input/button.hpp"

namespace game {

struct World;

// The ability crafter's window and its own state, made anew at every opening in `uiGroup`
// (`crafterGroup`), with "teleport" on view.
struct CrafterWindow : platform::Group {
    std::string crafterSelection = "teleport";  // the recipe on view
    // Beneath the recipe cells, around the one on view.
    std::weak_ptr<platform::Rect> crafterSelectionFrame;
    // The recipe grid, row by row: each base ability's cell, then its second level's.
    struct GridCell {
        std::string_view key;
        Cell cell;
    };
    std::vector<GridCell> grid;
    // The right pane: the two materials (an icon, or a grey square once the recipe is owned, and
    // the needed and held counts), the result, the price and the description bar's text.
    std::array<Cell, 2> materials;
    std::array<std::weak_ptr<platform::Rect>, 2> materialBlanks;
    Cell result;
    std::weak_ptr<platform::Text> price, description;
    std::weak_ptr<platform::Button> craftButton;
};

// The end of a talk with the crafter (`createCrafterUI`): the previous window goes and a new one
// is built, "teleport" selected, and opened over the world the talk paused: the HUD stays hidden
// until its close. No sound. Nothing while the scene is being left or the window is open.
void createCrafterUI(World& w);

// Shows the selected recipe in the right pane and the description bar: its materials with the
// needed and held counts and its price against the purse, or "Crafted" once it is owned.
void updateCombiner(World& w);

// Whether the ability `key` can be crafted now: not owned yet, its base owned for a second level,
// the purse holding its price and the inventory its materials (a missing one counts 0).
bool canCraft(const World& w, std::string_view key);

// The craft of `key`, when `canCraft` allows it (false otherwise, nothing changed): the price
// and materials are spent, the ability is owned, its announcement opens 500 ms later, the record
// is saved, "crafting", and the grid and the right pane show it owned.
bool craftItem(World& w, std::string_view key);

// A release of the Craft button (`onCrafterCraftTouch`, "ended"): the selection is crafted, or
// "bleep" when it cannot be.
void pressCrafterCraft(World& w);

// The close image (`closeWindowCrafter`): refused while a crafted ability's announcement shows;
// otherwise the window closes, the world and the HUD come back, "beep".
void closeWindowCrafter(World& w);

// The window's own last step as the stack closes it (window_table): the mini-map may open the
// menu again.
void crafterClosed(World& w);

// The window of the visit, or none.
std::shared_ptr<CrafterWindow> crafterWindowOf(const World& w);

}  // namespace game
