#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/windows/merchant_stock.hpp"
#include "game/services/windows/window_scaffold.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/input/button.hpp"

namespace game {

struct World;

// Which grid the merchant's window shows: the vendor's stock, or what the hero can sell him.
enum class TradeTab : std::uint8_t { buy, sell };

// The merchant's window and the trade state of one visit, kept on its group inside
// `merchantGroup`. All of it is made at every build of the world scene, so both vendors' stocks
// are full again after every screen change, rest and teleport.
struct MerchantWindow : platform::Group {
    // What is left of each stock row, by vendor: parallel to the vendor's `stock` rows.
    std::array<std::vector<int>, kVendorCount> stockLeft;
    Vendor vendorKind = Vendor::general;
    TradeTab tradeTab = TradeTab::buy;
    // The item the detail pane shows (`selectedTradeItem`), or none.
    std::optional<std::string> selectedTradeItem;
    // The items of the grid's cells, in their order, as last drawn.
    std::vector<std::string> gridItems;

    Tabs tabs;
    std::weak_ptr<platform::Text> coinText;
    std::weak_ptr<platform::Group> grid, pane;
    std::weak_ptr<platform::Text> amountText;
    std::weak_ptr<platform::Button> tradeButton;
    std::weak_ptr<platform::Image> tradeButtonWorn;  // its look once pressed
};

// Made hidden at the build of the world scene, with both vendors' stocks full.
void buildMerchantWindow(World& w);

// The end of a talk with a vendor (`displayMerchantUI`): the window is drawn anew for him, on
// the Buy tab with his stock's first item in the pane, the HUD hides, the world stays paused, and
// the window pops in. Nothing happens while it is open already.
void displayMerchantUI(World& w, Vendor vendor = Vendor::general);

// Redraws the grid for the current vendor and tab (`displayInventory`). With nothing selected it
// selects the first item that qualifies, or leaves the pane empty.
void displayInventory(World& w);

// Fills the detail pane with `item` (`displayMerchantItem`), which becomes the selection: its
// icon, name, price and amount by the current tab, and the trade button labelled by it.
void displayMerchantItem(World& w, const std::string& item);

// A tap on the Buy or Sell tab: "beep", the tab tinted, the selection forgotten, the grid anew.
void selectTradeTab(World& w, TradeTab tab);

// A release of the trade button (`onMerchantTradeTouch`, "ended"): one unit bought or sold,
// saved at once, the grid redrawn, "sold"; or, short of coins, stock or goods, "bleep" and the
// reason in the log, nothing changed. The purse shows the coins either way.
void pressTrade(World& w);

// The close image (`closeWindowMerchant`): the window closes, the HUD and the world come back,
// "beep".
void closeWindowMerchant(World& w);

// The amount of `item` the current tab deals in: the vendor's stock left (Buy) or the hero's
// count (Sell); and its price there: the stock row's (Buy) or what the vendor pays (Sell, 0 when
// he does not buy it).
int tradeAmount(const World& w, const std::string& item);
int tradePrice(const World& w, const std::string& item);

}  // namespace game
