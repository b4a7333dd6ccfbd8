/*
 * Builds the visit's in-game menu and switches between its pages. Creation makes a hidden window
 * with tabs and pages from one table; opening picks a page, redraws them all and hands the window
 * to the window stack; a tab tap leads to the page selection. The window and its pieces last as
 * long as the visit's menu object, while the current page and the grid shape are kept in the game
 * context. Creation has to come first, since the other calls find no menu without it.
 */
#include "game/services/in_game_menu.hpp"

#include <algorithm>
#include <array>

#include "game/records/world.hpp"
#include "game/services/menu/abilities_page.hpp"
#include "game/services/menu/items_page.hpp"
#include "game/services/menu/map_page.hpp"
#include "game/services/menu/quit_page.hpp"
#include "game/services/menu/status_page.hpp"
#include "game/services/windows/window_stack.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/display/stage.hpp"

namespace game {
namespace {

// One row supplies both a tab and the builder of its page. A row's position must equal its page's
// enum value, because the same index picks the tab, the page and the row.
struct TabRow {
    MenuPage page;
    const char* label;
    const char* name;  // its debug name
    double y;
    PageBuilder build;
};
// The tabs in a column near the right edge, one per page, in page order.
constexpr std::array<TabRow, kMenuPageCount> kTabs = {{
    {.page = MenuPage::status,
     .label = "Status",
     .name = "menuStatusTab",
     .y = 64,
     .build = buildStatusPage},
    {.page = MenuPage::items,
     .label = "Items",
     .name = "menuItemsTab",
     .y = 96,
     .build = buildItemsPage},
    {.page = MenuPage::abilities,
     .label = "Abilities",
     .name = "menuAbilitiesTab",
     .y = 128,
     .build = buildAbilitiesPage},
    {.page = MenuPage::map, .label = "Map", .name = "menuMapTab", .y = 160, .build = buildMapPage},
    {.page = MenuPage::quit,
     .label = "Quit",
     .name = "menuQuitTab",
     .y = 192,
     .build = buildQuitPage},
}};
// The rows are 32 apart and the tabs 28 high, which leaves a gap of 4. On a stage 480 wide the
// tabs centre on x 452 and span 427 to 477, clear of the panel, which ends at 420 when centred on
// 240.
constexpr double kTabsFromRight = 28, kTabWidth = 50, kTabHeight = 28, kTabLabelSize = 8;
constexpr double kPanelWidth = 360, kPanelHeight = 200, kPanelAlpha = 0.9;

int indexOf(MenuPage page) {
    return static_cast<int>(page);
}

// A removed group can still be locked while something else holds it, so removal is checked as well
// and counts as no window.
std::shared_ptr<platform::Group> windowOf(const InGameMenu& menu) {
    auto window = menu.window.lock();
    return window && !window->isRemoved() ? window : nullptr;
}

// The range is checked while the index is still signed; a negative one cast to size_t would become
// huge.
void tabTapped(World& w, int index) {
    if (index >= 0 && index < static_cast<int>(kTabs.size())) {
        menu::selectPage(w, kTabs[static_cast<std::size_t>(index)].page);
    }
}

}  // namespace

namespace menu {

// The pointer is borrowed from the HUD's shared one. Don't keep it across createMenu, which drops
// the old menu.
InGameMenu* visitMenu(const World& w) {
    return w.hud.inGameMenu.get();
}

void createMenu(World& w) {
    // Dropped before the layer check, so that a failed creation leaves no menu rather than the
    // previous one.
    w.hud.inGameMenu.reset();
    platform::Group* top = w.layer(&Layers::ui2Group);
    if (!top) return;
    auto menu = std::make_shared<InGameMenu>();
    auto window = platform::newGroup(*top);
    window->debugName = "menuWindow";
    window->isVisible = false;
    menu->window = window;
    // Stored before the pages are built, so that code given only the World can already reach this
    // menu through visitMenu.
    w.hud.inGameMenu = menu;

    // The panel lets taps through to the "Menu" button and the mini-map under its corners.
    addPanel(*window, {.image = "Background/360by200.png",
                       .at = {w.centerX, w.centerY, kPanelWidth, kPanelHeight},
                       .alpha = kPanelAlpha,
                       .takesTouches = false})
        ->debugName = "menuPanel";
    const double x = platform::stage().contentWidth() - kTabsFromRight;
    std::vector<TabDef> defs;
    std::vector<PageBuilder> builders;
    // Tabs and builders are filled in the same pass to keep their indexes equal.
    for (const TabRow& row : kTabs) {
        defs.push_back({.label = row.label, .at = {x, row.y, kTabWidth, kTabHeight}});
        builders.push_back(row.build);
    }
    menu->tabs = addTabs(w, *window, WindowId::menu, defs,
                         {.image = "Background/newButton1.png",
                          .selectedImage = "Background/newButton2.png",
                          .selectedTint = 0.7f,
                          .labelSize = kTabLabelSize},
                         tabTapped);
    for (std::size_t i = 0; i < kTabs.size() && i < menu->tabs.tabs.size(); ++i) {
        if (auto tab = menu->tabs.tabs[i].normal.lock()) tab->debugName = kTabs[i].name;
        if (auto tab = menu->tabs.tabs[i].selected.lock()) {
            tab->debugName = std::string(kTabs[i].name) + "Selected";
        }
    }
    menu->pages = makePages(*window, std::move(builders));
    // Set before the rebuild, which puts the current page on view.
    menu->pages.current = indexOf(w.ctx.menu.currentPage);
    rebuildPages(w, menu->pages);
}

// The shape is stored even when there is no menu to redraw. A request for 3 rows and 0 columns is
// kept as 3 and 1.
void setItemGrid(World& w, int rows, int columns) {
    MenuMemory& memory = w.ctx.menu;
    memory.itemRows = rows;
    memory.itemColumns = std::max(1, columns);
    if (InGameMenu* menu = visitMenu(w)) rebuildPage(w, menu->pages, indexOf(MenuPage::items));
}

bool show(World& w) {
    InGameMenu* menu = visitMenu(w);
    auto window = menu ? windowOf(*menu) : nullptr;
    if (!window) return false;
    MenuMemory& memory = w.ctx.menu;
    // The mini-map flag is only read here, not cleared.
    memory.currentPage = w.hud.mapTap ? MenuPage::map : MenuPage::status;
    menu->pages.current = indexOf(memory.currentPage);
    // Every page drawn from the state of this moment, only the one chosen on view.
    rebuildPages(w, menu->pages);
    selectTab(menu->tabs, indexOf(memory.currentPage));
    window->toFront();
    return openWindow(w, WindowId::menu, window.get());
}

// Leaves the window stack alone: the entry there is not taken off by this call. The pulse is
// stopped even if the window has already been removed.
void hide(World& w) {
    InGameMenu* menu = visitMenu(w);
    if (!menu) return;
    if (auto window = windowOf(*menu)) window->isVisible = false;
    stopDestinationbeat(w);
}

std::optional<MenuPage> shownPage(const World& w) {
    InGameMenu* menu = visitMenu(w);
    auto window = menu ? windowOf(*menu) : nullptr;
    // Being visible is not enough: the window must also be on the stack, so a menu that is hidden
    // but still listed there counts as closed.
    if (!window || !window->isVisible || !windowOpen(w, WindowId::menu)) return std::nullopt;
    return w.ctx.menu.currentPage;
}

void selectPage(World& w, MenuPage page) {
    InGameMenu* menu = visitMenu(w);
    if (!menu) return;
    selectTab(menu->tabs, indexOf(page));
    w.ctx.sounds.playSound("beep");
    // Remembered before the page is built, so that a call to shownPage during the build already
    // gives the new page.
    w.ctx.menu.currentPage = page;
    showPage(w, menu->pages, indexOf(page));
}

}  // namespace menu
}  // namespace game
