#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

// The two vendors of the hub camp who trade through the merchant's window.
enum class Vendor : std::uint8_t {
    general,      // the general merchant
    skullVendor,  // the skull vendor
};
inline constexpr std::size_t kVendorCount = 2;

// A row of a vendor's stock: what one unit costs and how many he brings to each visit.
struct StockRow {
    std::string_view item;
    int price;
    int quantity;
};

// What a vendor pays for one unit of an item he buys.
struct SellPrice {
    std::string_view item;
    int price;
};

// A vendor as his window shows him: his stock (the Buy grid, in its order) and what he buys (the
// Sell grid, in its order). An item he does not name in `buys` he never takes back.
struct VendorDef {
    Vendor kind;
    std::string_view name;  // as the log names him
    std::span<const StockRow> stock;
    std::span<const SellPrice> buys;
};

// Both vendors, one row each.
std::span<const VendorDef> vendorRows();
const VendorDef& vendorDef(Vendor v);

// The coins `v` pays for one `item`, or 0 when he does not buy it.
int sellPriceOf(Vendor v, std::string_view item);
// The row of `item` in `v`'s stock, or nullptr when he does not sell it.
const StockRow* stockRowOf(Vendor v, std::string_view item);

// A traded item's icon: "Background/mapItems/" + key + ".png".
std::string tradeItemIcon(std::string_view item);

}  // namespace game
