// The vendors' stocks and prices, as rows. A visit starts every stock full again (the window
// copies the quantities when the world scene is built).
#include "game/services/windows/merchant_stock.hpp"

#include <algorithm>
#include <array>

#include "game/core/item_names.hpp"

namespace game {
namespace {

// The order of the rows is the order of the Buy grid, and the merchant window pairs its remaining
// quantities with these rows by index. An item that either vendor buys back always brings less
// than it costs: a leaf costs 60 and sells for 45, a skull costs 140 here and brings 120 from the
// skull vendor. New prices should keep that gap, or trading in circles would earn coins.
constexpr std::array<StockRow, 13> generalStock = {{
    {.item = "leaf", .price = 60, .quantity = 15},
    {.item = "chili", .price = 200, .quantity = 5},
    {.item = "wood", .price = 80, .quantity = 8},
    {.item = "rock", .price = 90, .quantity = 6},
    {.item = "skull", .price = 140, .quantity = 6},
    {.item = "bone", .price = 110, .quantity = 9},
    {.item = "cactus", .price = 120, .quantity = 4},
    {.item = "coal", .price = 100, .quantity = 5},
    {.item = "leather", .price = 150, .quantity = 5},
    {.item = "feather", .price = 100, .quantity = 5},
    {.item = "cotton", .price = 90, .quantity = 5},
    {.item = "flower", .price = 80, .quantity = 10},
    {.item = "stick", .price = 60, .quantity = 10},
}};

// He takes back most of what he sells (not skulls, bones, feathers or cotton) and buys the
// hero's finds besides.
constexpr std::array<SellPrice, 17> generalSellPrices = {{
    {.item = "leaf", .price = 45},
    {.item = "chili", .price = 150},
    {.item = "wood", .price = 60},
    {.item = "rock", .price = 70},
    {.item = "cactus", .price = 90},
    {.item = "coal", .price = 80},
    {.item = "leather", .price = 120},
    {.item = "flower", .price = 60},
    {.item = "stick", .price = 40},
    {.item = "apple", .price = 120},
    {.item = "iron", .price = 100},
    {.item = "gold", .price = 500},
    {.item = "spinel", .price = 170},
    {.item = "lithium", .price = 100},
    {.item = "vial", .price = 75},
    {.item = "silver", .price = 150},
    {.item = "gem", .price = 170},
}};

constexpr std::array<StockRow, 1> skullVendorStock = {{
    {.item = "vial", .price = 100, .quantity = 10},
}};

// Neither item is in his own stock; the hero can buy both from the general merchant, at 140 and
// 110.
constexpr std::array<SellPrice, 2> skullVendorSellPrices = {{
    {.item = "skull", .price = 120},
    {.item = "bone", .price = 90},
}};

constexpr std::array<VendorDef, 2> kVendors = {{
    {.kind = Vendor::general, .name = "general", .stock = generalStock, .buys = generalSellPrices},
    {.kind = Vendor::skullVendor,
     .name = "skullVendor",
     .stock = skullVendorStock,
     .buys = skullVendorSellPrices},
}};
// Ties the table to the constant in the header, so adding a row without raising kVendorCount, or
// the reverse, fails to compile.
static_assert(kVendors.size() == kVendorCount);

}  // namespace

std::span<const VendorDef> vendorRows() {
    return kVendors;
}

// Returns a reference into the static table, which stays valid for the whole run. A value without
// a row falls back to the first row, the general merchant.
const VendorDef& vendorDef(Vendor v) {
    auto row = std::find_if(kVendors.begin(), kVendors.end(),
                            [v](const VendorDef& d) { return d.kind == v; });
    return row == kVendors.end() ? kVendors.front() : *row;
}

// The 0 for an unlisted item doubles as a refusal: pressTrade sells only at a price above 0, so a
// listed price has to be positive.
int sellPriceOf(Vendor v, std::string_view item) {
    const auto buys = vendorDef(v).buys;
    auto row = std::find_if(buys.begin(), buys.end(),
                            [item](const SellPrice& p) { return p.item == item; });
    return row == buys.end() ? 0 : row->price;
}

const StockRow* stockRowOf(Vendor v, std::string_view item) {
    const auto stock = vendorDef(v).stock;
    auto row = std::find_if(stock.begin(), stock.end(),
                            [item](const StockRow& r) { return r.item == item; });
    return row == stock.end() ? nullptr : &*row;
}

// The item is not checked against the ingredient table, so a traded item that the table lacks,
// such as "apple", also gets a path.
std::string tradeItemIcon(std::string_view item) {
    return itemIconPath(kMapItemsFolder, item);
}

}  // namespace game
