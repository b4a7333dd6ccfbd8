/*
 * Builds the items page: held items in a grid that wraps, and held keys in a bar near the bottom.
 * Both lists come from the record through heldEntries, which drops what is not held and works out
 * an icon path, and both are drawn by addEntryCell, which puts a grey square where no icon could
 * be drawn. buildItemsPage only adds objects, so building twice into the same group without
 * emptying it would double the cells.
 */
#include "game/services/menu/items_page.hpp"

#include <algorithm>

#include "game/core/item_names.hpp"
#include "game/records/world.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/display/stage.hpp"

namespace game {
namespace {

// The grid, row by row from its first cell.
constexpr double kGridDx = -140, kGridDy = -70, kCellStep = 36;
// Cells of 26 in steps of 36 leave 10 between them. The count sits 7 right of and 9 below the
// centre, still within the cell's half of 13.
constexpr double kCell = 26, kCellIcon = 14, kCountSize = 7, kCountDx = 7, kCountDy = 9;
// The Keys bar near the window's bottom edge, its cells from a fixed left end.
constexpr double kBarDx = -14, kBarFromBottom = 35, kBarWidth = 280, kBarHeight = 30;
constexpr double kKeysLabelDx = -130, kKeysLabelSize = 10;
constexpr double kKeyLeft = 100, kKeyStep = 44;
constexpr double kKeyCell = 22, kKeyIcon = 12, kKeyCountOffset = 8;
constexpr double kMissingIconSize = 14;
constexpr float kMissingIconGrey = 0.6f;

// The key becomes part of a file name, so only ASCII letters and digits pass: "redRing" does,
// while "red_ring", "a/b" and an empty key do not. Comparing ranges keeps the answer independent
// of the locale.
bool isPlainStem(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The icon's art was found; where it was not, a grey square stands in its place.
bool iconDrawable(const std::string& path) {
    return platform::imageFileSize(path).has_value();
}

// The measures in which grid cells and key cells differ. Both callers fill it by position, so the
// order of the fields matters.
struct CellLook {
    double size, icon, countOffsetX, countOffsetY;
};

void addEntryCell(platform::Group& page, const MenuItemEntry& e, double x, double y,
                  const CellLook& look, const std::string& name) {
    Cell cell = addCell(page, {.at = {x, y, look.size, look.size},
                               .icon = e.icon && iconDrawable(*e.icon) ? *e.icon : std::string(),
                               .iconSize = look.icon,
                               .text = std::to_string(e.count),
                               .textSize = kCountSize,
                               .textDx = look.countOffsetX,
                               .textDy = look.countOffsetY});
    if (auto frame = cell.frame.lock()) frame->debugName = name;
    // Looks at what was really made, which covers both a key with no icon path and a path with no
    // image behind it.
    if (cell.icon.lock()) return;
    // No icon to draw: a grey square in its place, beneath the count.
    auto square = std::make_shared<platform::Rect>(kMissingIconSize, kMissingIconSize);
    square->x = x;
    square->y = y;
    square->setFillColor(kMissingIconGrey, kMissingIconGrey, kMissingIconGrey);
    square->debugName = name + "Missing";
    auto text = cell.text.lock();
    const auto& kids = page.children();
    auto at = std::find_if(kids.begin(), kids.end(),
                           [&text](const platform::ObjPtr& k) { return k == text; });
    // Put at the count's own place among the children, the square pushes the count one further on,
    // and later children are drawn on top. If there is no text, the search ends at end() and the
    // square goes last.
    page.insert(static_cast<int>(at - kids.begin()), square);
}

}  // namespace

// "clay" gives the map items folder followed by "clay.png". Whether that image exists is not asked
// here but in addEntryCell, when the cell is drawn.
std::optional<std::string> menuItemIcon(std::string_view key) {
    if (!isPlainStem(key)) return std::nullopt;
    return std::string(kMapItemsFolder) + std::string(key) + ".png";
}

std::vector<MenuItemEntry> heldEntries(const nlohmann::json& section) {
    std::vector<MenuItemEntry> out;
    // Iterating an array would yield its positions "0", "1" as keys, and these would pass for item
    // names.
    if (!section.is_object()) return out;
    for (const auto& [key, value] : section.items()) {
        const int count = wholeNumber(value, 0);
        // nlohmann::json keeps object keys sorted, so entries come out in key order and not in the
        // order they were gained; a new item can move the cells after it.
        if (count > 0) out.push_back({key, count, menuItemIcon(key)});
    }
    return out;
}

void buildItemsPage(World& w, platform::Group& page) {
    // At least one column, because the count divides below and a 0 there would be a division by
    // zero.
    const int columns = std::max(1, w.ctx.menu.itemColumns);
    const double cx = w.centerX, cy = w.centerY;
    const auto items = heldEntries(w.gameData.inventory());
    for (std::size_t k = 0; k < items.size(); ++k) {
        // With 8 columns, item 10 lies in column 2 of row 1: x = cx - 140 + 72 = cx - 68 and y =
        // cy - 70 + 36 = cy - 34.
        const auto col = static_cast<double>(k % static_cast<std::size_t>(columns));
        const auto row = static_cast<double>(k / static_cast<std::size_t>(columns));
        addEntryCell(page, items[k], cx + kGridDx + kCellStep * col, cy + kGridDy + kCellStep * row,
                     {kCell, kCellIcon, kCountDx, kCountDy}, "menuItemCell" + std::to_string(k));
    }

    const double barY = platform::stage().contentHeight() - kBarFromBottom;
    addPanel(page, {.image = "Background/280by30.png",
                    .at = {cx + kBarDx, barY, kBarWidth, kBarHeight},
                    .takesTouches = false})
        ->debugName = "menuKeysBar";
    addText(page, {.text = "Keys ",
                   .x = cx + kKeysLabelDx,
                   .y = barY,
                   .size = kKeysLabelSize,
                   .color = {0.9f, 0.6f, 0.6f, 1}})
        ->debugName = "menuKeysLabel";
    // A key spent by key_items.cpp stays in the record with a count of 0, and heldEntries leaves
    // it out of the bar.
    const auto keys = heldEntries(w.gameData.keyItems());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const auto col = static_cast<double>(k % static_cast<std::size_t>(columns));
        // Unlike the grid, x does not depend on the centre: the first key is at 100, the second at
        // 144.
        addEntryCell(page, keys[k], kKeyLeft + kKeyStep * col, barY,
                     {kKeyCell, kKeyIcon, kKeyCountOffset, kKeyCountOffset},
                     "menuKeyCell" + std::to_string(k));
    }
}

}  // namespace game
