/*
 * Runs the vendors' trade window: a grid of items on the left, a detail pane with the trade button
 * on the right, and Buy and Sell tabs. buildMerchantWindow makes one hidden window per scene and
 * fills the stocks; displayMerchantUI then redraws it for a vendor at each opening.
 * displayInventory rebuilds the grid and, when nothing is selected, calls displayMerchantItem for
 * the first entry. The vendor, tab and selected item stored in the window decide what the grid,
 * the amounts, the prices and pressTrade work on, so they must be set before anything is drawn.
 */
#include "game/services/windows/merchant_window.hpp"

#include <algorithm>
#include <array>

#include "game/records/world.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/display/stage.hpp"

namespace game {
namespace {

constexpr WindowId kId = WindowId::merchant;

// The grid: six cells to a row, from the window's top left.
constexpr int kCellsPerRow = 6;
// Cells 26 wide at a step of 32 leave 6 between them. The six columns run from cx - 150 to cx +
// 10, so the last cell ends at cx + 23, short of the pane's left edge at cx + 30.
constexpr double kGridLeft = 150, kGridTop = 70, kCellStep = 32;
constexpr double kCell = 26, kCellIcon = 16, kCountOffset = 7, kCountSize = 7;
// The detail pane, right of the centre.
constexpr double kPaneDx = 80;
// Shared by the close image, the tabs and the trade button.
constexpr double kButtonWidth = 50, kButtonHeight = 28;
constexpr double kSideFromRight = 28;  // the close image and the tabs
constexpr double kTopRowY = 40;        // the close image and the purse

// Turns a tab's index into its meaning. The tab list in drawWindow and the indices in
// selectTradeTab must keep the same order.
constexpr std::array<TradeTab, 2> kTabOrder = {TradeTab::buy, TradeTab::sell};

// Gives nothing once the window has been removed from the display, even if a pointer still keeps
// it alive.
std::shared_ptr<MerchantWindow> windowOf(const World& w) {
    auto win = w.merchantWindow.lock();
    return win && !win->isRemoved() ? win : nullptr;
}

// The enum's value is the index into stockLeft, so the values of Vendor must stay consecutive from
// 0.
std::size_t slotOf(Vendor v) {
    return static_cast<std::size_t>(v);
}

const char* tabLabel(TradeTab tab) {
    return tab == TradeTab::buy ? "Buy" : "Sell";
}

// A count of the record, as a hand-edited file may hold it: never below 0, whole.
int held(const World& w, const std::string& item) {
    return std::max(0, w.gameData.itemCount(item));
}

int coins(const World& w) {
    return w.gameData.integer("hero", "coin");
}

// The stock left of `item` with the window's vendor, or nothing when he does not sell it.
int* stockLeftOf(MerchantWindow& win, const std::string& item) {
    // The quantities lie in the same order as the vendor's stock rows, so the row's position finds
    // the number: "wood" is the general merchant's third row, index 2, and starts at 8. The result
    // points into the window's own vector, which lets pressTrade lower the stock through it.
    const auto rows = vendorDef(win.vendorKind).stock;
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&item](const StockRow& r) { return r.item == item; });
    std::vector<int>& left = win.stockLeft[slotOf(win.vendorKind)];
    const auto index = static_cast<std::size_t>(row - rows.begin());
    return row == rows.end() || index >= left.size() ? nullptr : &left[index];
}

void playSound(World& w, const char* name) {
    w.ctx.sounds.playSound(name);
}

void showCoins(World& w, MerchantWindow& win) {
    if (auto text = win.coinText.lock()) text->setText("Coin " + std::to_string(coins(w)));
}

void showAmount(World& w, MerchantWindow& win, const std::string& item) {
    if (auto text = win.amountText.lock()) {
        text->setText("Amount " + std::to_string(tradeAmount(w, item)));
    }
}

// Empties the pane and drops the pointers to what was in it. The selected item is left alone, so a
// caller that wants no selection must reset it as well.
void clearPane(MerchantWindow& win) {
    if (auto pane = win.pane.lock()) clearWindow(*pane);
    win.amountText.reset();
    win.tradeButton.reset();
    win.tradeButtonWorn.reset();
}

void tabTapped(World& w, int index) {
    if (index >= 0 && index < static_cast<int>(kTabOrder.size())) {
        selectTradeTab(w, kTabOrder[static_cast<std::size_t>(index)]);
    }
}

void cellTapped(World& w, int index) {
    auto win = windowOf(w);
    // The index counts the cells on view, which is why it is looked up in gridItems and not in the
    // vendor's rows.
    if (!win || index < 0 || index >= static_cast<int>(win->gridItems.size())) return;
    const std::string item = win->gridItems[static_cast<std::size_t>(index)];
    displayMerchantItem(w, item);
}

void tradeBegan(World& w) {
    playSound(w, "beep");
    // Once pressed, the button rests on its grey image.
    if (auto win = windowOf(w)) {
        // The grey image stays until the pane is rebuilt by a tap on a cell or a tab; a trade
        // alone does not rebuild it.
        if (auto worn = win->tradeButtonWorn.lock()) worn->isVisible = true;
    }
}

// The items the grid shows for the window's vendor and tab, with their counts, in the order of
// his rows: what he has left in stock, or what the hero holds that he buys.
std::vector<std::pair<std::string, int>> gridEntries(const World& w, const MerchantWindow& win) {
    std::vector<std::pair<std::string, int>> entries;
    const VendorDef& vendor = vendorDef(win.vendorKind);
    if (win.tradeTab == TradeTab::buy) {
        const std::vector<int>& left = win.stockLeft[slotOf(win.vendorKind)];
        for (std::size_t i = 0; i < vendor.stock.size() && i < left.size(); ++i) {
            // Sold-out rows are skipped and later ones move up: with no leaves left, "chili" takes
            // the first cell. Grid positions and stock rows therefore differ, and displayInventory
            // records the items it shows.
            if (left[i] > 0) entries.emplace_back(std::string(vendor.stock[i].item), left[i]);
        }
    } else {
        for (const SellPrice& p : vendor.buys) {
            const std::string item(p.item);
            if (const int n = held(w, item); n > 0) entries.emplace_back(item, n);
        }
    }
    return entries;
}

// The frame, the close image, the pane's panel, the tabs, the purse and the empty grid and pane.
void drawWindow(World& w, MerchantWindow& win) {
    // The same window serves both vendors, so what the last opening drew has to go first.
    clearWindow(win);
    const double cx = w.centerX, cy = w.centerY;
    // The close image and the tabs follow the right edge of the content area: a width of 480 puts
    // them at x = 452.
    const double right = platform::stage().contentWidth() - kSideFromRight;
    addPanel(win, {.image = "Background/360by200.png", .at = {cx, cy, 360, 200}});
    auto close = addCloseImage(w, win, kId, {right, kTopRowY, kButtonWidth, kButtonHeight},
                               closeWindowMerchant);
    close->debugName = "merchantClose";
    addPanel(win, {.image = "Background/100by160.png", .at = {cx + kPaneDx, cy, 100, 170}});
    const std::array<TabDef, 2> tabs = {{
        {.label = "Buy", .at = {right, 90, kButtonWidth, kButtonHeight}},
        {.label = "Sell", .at = {right, 130, kButtonWidth, kButtonHeight}},
    }};
    win.tabs = addTabs(w, win, kId, tabs, {.labelSize = 9}, tabTapped);
    for (std::size_t i = 0; i < win.tabs.tabs.size(); ++i) {
        if (auto tab = win.tabs.tabs[i].normal.lock()) {
            tab->debugName = std::string("merchant") + tabLabel(kTabOrder[i]) + "Tab";
        }
    }
    // Tab 0 is Buy, which matches the trade tab displayMerchantUI sets before it calls this.
    selectTab(win.tabs, 0);
    auto purse = addText(win, {.text = " ", .x = cx + kPaneDx, .y = kTopRowY, .size = 9});
    purse->debugName = "merchantCoin";
    win.coinText = purse;
    showCoins(w, win);
    // The grid and the pane get groups of their own so that each can be cleared and refilled
    // without touching the frame, the tabs or the purse.
    auto grid = platform::newGroup(win);
    grid->debugName = "merchantGrid";
    win.grid = grid;
    auto pane = platform::newGroup(win);
    pane->debugName = "merchantPane";
    win.pane = pane;
}

}  // namespace

// The amount means the vendor's remaining stock on the Buy tab and the hero's own count on the
// Sell tab. It is 0 without a window or for an item he does not sell.
int tradeAmount(const World& w, const std::string& item) {
    auto win = windowOf(w);
    if (!win) return 0;
    if (win->tradeTab == TradeTab::sell) return held(w, item);
    const int* left = stockLeftOf(*win, item);
    return left ? *left : 0;
}

// The same item has a different price on each tab: with the general merchant a leaf shows 60 under
// Buy and 45 under Sell.
int tradePrice(const World& w, const std::string& item) {
    auto win = windowOf(w);
    if (!win) return 0;
    if (win->tradeTab == TradeTab::sell) return sellPriceOf(win->vendorKind, item);
    const StockRow* row = stockRowOf(win->vendorKind, item);
    return row ? row->price : 0;
}

// The quantities are copied here and not at each opening, so what the hero buys stays sold when he
// closes the window and comes back during the same visit.
void buildMerchantWindow(World& w) {
    auto group = w.layers.merchantGroup.lock();
    if (!group) return;
    group->isVisible = false;
    auto win = platform::make<MerchantWindow>(*group);
    win->debugName = "merchantWindow";
    for (const VendorDef& vendor : vendorRows()) {
        std::vector<int>& left = win->stockLeft[slotOf(vendor.kind)];
        for (const StockRow& row : vendor.stock) left.push_back(row.quantity);
    }
    w.merchantWindow = win;
}

void displayMerchantUI(World& w, Vendor vendor) {
    auto win = windowOf(w);
    auto group = w.layers.merchantGroup.lock();
    if (!win || !group || windowOpen(w, kId)) return;
    // These three fields come before the drawing: the grid reads the vendor and the tab, and an
    // empty selection makes displayInventory put the first item in the pane. The window is opened
    // last, once it is filled.
    win->vendorKind = vendor;
    win->tradeTab = TradeTab::buy;
    win->selectedTradeItem.reset();
    drawWindow(w, *win);
    displayInventory(w);
    openWindow(w, kId, group.get());
}

void displayInventory(World& w) {
    auto win = windowOf(w);
    auto grid = win ? win->grid.lock() : nullptr;
    if (!grid) return;
    // The cells and gridItems are emptied together and refilled together, because a cell's tap
    // index is its position in gridItems.
    clearWindow(*grid);
    win->gridItems.clear();
    const double cx = w.centerX, cy = w.centerY;
    const auto entries = gridEntries(w, *win);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& [item, count] = entries[k];
        // The remainder gives the column and the whole quotient the row: entry 7 is column 1 of
        // row 1, at cx - 118 and cy - 38, and a thirteenth entry (k = 12) starts the third row at
        // cy - 6.
        const double x = cx - kGridLeft + kCellStep * static_cast<double>(k % kCellsPerRow);
        const double y = cy - kGridTop + kCellStep * static_cast<double>(k / kCellsPerRow);
        Cell cell = addCell(*grid, {.at = {x, y, kCell, kCell},
                                    .icon = tradeItemIcon(item),
                                    .iconSize = kCellIcon,
                                    .text = std::to_string(count),
                                    .textSize = kCountSize,
                                    .textDx = kCountOffset,
                                    .textDy = kCountOffset});
        if (auto frame = cell.frame.lock()) frame->debugName = "merchantCell" + std::to_string(k);
        onCellTap(w, cell, kId, cellTapped, static_cast<int>(k));
        win->gridItems.push_back(item);
    }
    // A selected item keeps its pane, even when the last trade took it out of the grid. The pane
    // then shows an amount of 0, and another press is refused with "bleep".
    if (win->selectedTradeItem) return;
    if (win->gridItems.empty()) {
        clearPane(*win);
        return;
    }
    const std::string first = win->gridItems.front();
    if (win->tradeTab == TradeTab::sell) platform::log("Sell tab selecting: ", first);
    displayMerchantItem(w, first);
}

// Rebuilds the pane from nothing for this item, with the price, amount and button label of the
// current tab. The new button starts on its normal image, since the old one went with the cleared
// pane.
void displayMerchantItem(World& w, const std::string& item) {
    auto win = windowOf(w);
    auto pane = win ? win->pane.lock() : nullptr;
    if (!pane) return;
    clearPane(*win);
    win->selectedTradeItem = item;
    const double x = w.centerX + kPaneDx, cy = w.centerY;
    auto icon = platform::newImageRect(*pane, tradeItemIcon(item), 30, 30);
    icon->x = x;
    icon->y = cy - 30;
    icon->debugName = "merchantItemIcon";
    addText(*pane, {.text = item, .x = x, .y = cy - 10, .size = 10})->debugName =
        "merchantItemName";
    addText(*pane, {.text = "Price " + std::to_string(tradePrice(w, item)), .x = x, .y = cy + 10})
        ->debugName = "merchantItemPrice";
    auto amount = addText(*pane, {.text = " ", .x = x, .y = cy + 30});
    amount->debugName = "merchantItemAmount";
    // Stored before showAmount, which writes through this pointer and would otherwise find no text
    // to fill.
    win->amountText = amount;
    showAmount(w, *win, item);
    const char* label = tabLabel(win->tradeTab);
    auto button = addPressButton(w, *pane, kId,
                                 {.normal = "Background/newButton1.png",
                                  .pressed = "Background/grayButton2.png",
                                  .at = {x, cy + 60, kButtonWidth, kButtonHeight},
                                  .label = label,
                                  .labelSize = 9,
                                  .labelColor = {0, 1, 0, 1}},
                                 tradeBegan, pressTrade);
    button->debugName = std::string("merchant") + label;
    // The grey image it rests on once pressed: above the normal one, beneath the pressed one.
    auto worn =
        std::make_shared<platform::Image>("Background/grayButton.png", kButtonWidth, kButtonHeight);
    worn->isVisible = false;
    const platform::ObjPtr& normal = button->children().front();
    // static_pointer_cast does no check of its own, so the kind is tested first; with another kind
    // of child the grey image keeps its own look.
    if (normal->kind() == platform::ObjectKind::Image) {
        worn->placeholderLook = std::static_pointer_cast<platform::Image>(normal)->placeholderLook;
    }
    worn->placeholderLook.opaque = true;
    button->insert(1, worn);
    // tradeBegan finds the grey image through the window, so both pointers must be renewed
    // whenever the pane is rebuilt.
    win->tradeButton = button;
    win->tradeButtonWorn = worn;
}

void selectTradeTab(World& w, TradeTab tab) {
    auto win = windowOf(w);
    if (!win) return;
    win->tradeTab = tab;
    playSound(w, "beep");
    selectTab(win->tabs, tab == TradeTab::buy ? 0 : 1);
    // Without this reset displayInventory would keep the old tab's item. Tapping the tab that is
    // already open also goes back to its first item.
    win->selectedTradeItem.reset();
    clearPane(*win);
    displayInventory(w);
}

// Trades one unit of the selected item for each release of the button. Buying a leaf with 100
// coins leaves 40 and lowers the stock from 15 to 14; selling one adds 45 and does not put it back
// in the vendor's stock.
void pressTrade(World& w) {
    auto win = windowOf(w);
    if (!win || !win->selectedTradeItem) return;
    const std::string item = *win->selectedTradeItem;
    GameData& record = w.gameData;
    // Purse and count are read once, before any change, and the new values are worked out from
    // these.
    const int purse = coins(w);
    const int count = held(w, item);
    bool traded = false;
    if (win->tradeTab == TradeTab::buy) {
        const StockRow* row = stockRowOf(win->vendorKind, item);
        int* left = stockLeftOf(*win, item);
        // A purse equal to the price is enough, and the buy then leaves 0 coins.
        if (row && left && *left > 0 && purse >= row->price) {
            record.set("hero", "coin", purse - row->price);
            record.set("inventory", item, count + 1);
            *left -= 1;
            traded = true;
        } else {
            platform::log("Not enough coin or merchant stock!");
        }
    } else {
        const int price = sellPriceOf(win->vendorKind, item);
        if (count > 0 && price > 0) {
            record.set("hero", "coin", purse + price);
            // The last unit removes the item's entry from the inventory, so no count of 0 is
            // stored.
            if (count == 1) {
                record.inventory().erase(item);
            } else {
                record.set("inventory", item, count - 1);
            }
            traded = true;
        } else {
            platform::log("Not enough items or merchant doesn't buy this!");
        }
    }
    if (traded) {
        // The selection is still set, so displayInventory redraws the grid and leaves the pane as
        // it is; the amount has to be updated on its own.
        showAmount(w, *win, item);
        saveWorld(w);
        displayInventory(w);
        playSound(w, "sold");
    } else {
        playSound(w, "bleep");
    }
    showCoins(w, *win);
}

// Silent when closeWindow reports that nothing was closed.
void closeWindowMerchant(World& w) {
    if (closeWindow(w, kId)) playSound(w, "beep");
}

}  // namespace game
