// The merchants' window: the two vendors' grids, the detail pane, the tabs, the trade press and
// the save it writes, what a refused trade leaves alone, and hand-edited records.
#include "game/services/windows/merchant_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/button_layout.hpp"
#include "game/core/talk_target.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/scene_exits.hpp"
#include "windows_fixture.hpp"

namespace {

using game::TradeTab;
using game::Vendor;
using game::WindowId;
using windows_test::WindowsTest;
using Grid = std::vector<std::pair<std::string, int>>;

class MerchantWindowTest : public WindowsTest {
  protected:
    game::MerchantWindow& win() { return *w().merchantWindow.lock(); }

    // The end of a talk with the vendor: his scenario held the world, the hand-over opens the
    // window.
    void open(Vendor v = Vendor::general) {
        w().story.talkingTo =
            v == Vendor::general ? game::TalkTarget::merchant : game::TalkTarget::skullVendor;
        game::pauseGame(w());
        game::handOverAfterScenario(w());
        h.advanceMs(100);  // past the pop-in
    }

    platform::DisplayObject* named(const std::string& name) {
        return world_test::findNamed(win(), name);
    }
    std::string textOf(const std::string& name) {
        auto* obj = named(name);
        return obj ? static_cast<platform::Text*>(obj)->text() : std::string("(none)");
    }
    void tapOn(const std::string& name) {
        auto* obj = named(name);
        ASSERT_NE(obj, nullptr) << name;
        const platform::Bounds b = obj->contentBounds();
        h.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // The grid as drawn: each cell's item and the count on it.
    Grid grid() {
        Grid cells;
        std::size_t k = 0;
        for (const auto& child : win().grid.lock()->children()) {
            if (child->debugName != "cellText") continue;
            EXPECT_LT(k, win().gridItems.size());
            if (k >= win().gridItems.size()) break;
            cells.emplace_back(win().gridItems[k++],
                               std::stoi(static_cast<platform::Text&>(*child).text()));
        }
        EXPECT_EQ(k, win().gridItems.size());
        return cells;
    }
    bool paneEmpty() { return win().pane.lock()->children().empty(); }
    std::string selected() { return win().selectedTradeItem.value_or("(none)"); }
    platform::Button& trade() { return *win().tradeButton.lock(); }
    // A finger on the trade button, lifted where it went down.
    void press() {
        const platform::Bounds b = trade().contentBounds();
        const double x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        h.touch(0, platform::TouchPhase::Began, x, y);
        h.touch(0, platform::TouchPhase::Ended, x, y);
    }
    void select(const std::string& item) {
        const auto& items = win().gridItems;
        const auto it = std::find(items.begin(), items.end(), item);
        ASSERT_NE(it, items.end()) << item;
        tapOn("merchantCell" + std::to_string(it - items.begin()));
        ASSERT_EQ(selected(), item);
    }
    int coin() { return w().gameData.integer("hero", "coin"); }
    int count(const std::string& item) { return w().gameData.itemCount(item); }
    // The pane's price and amount lines.
    std::pair<std::string, std::string> paneNumbers() {
        return {textOf("merchantItemPrice"), textOf("merchantItemAmount")};
    }
};

// A vendor names an item at most once in his stock and once in what he pays: a second row would
// never be reached by a trade. Each vendor's row is his own.
TEST(MerchantStock, EachVendorNamesAnItemOnceInEachTable) {
    for (const game::VendorDef& v : game::vendorRows()) {
        SCOPED_TRACE(std::string(v.name));
        EXPECT_EQ(&game::vendorDef(v.kind), &v);
        std::set<std::string_view> stock, buys;
        for (const game::StockRow& r : v.stock) EXPECT_TRUE(stock.insert(r.item).second) << r.item;
        for (const game::SellPrice& p : v.buys) EXPECT_TRUE(buys.insert(p.item).second) << p.item;
        EXPECT_FALSE(stock.empty());
    }
}

const Grid kGeneralStock = {{"leaf", 15},   {"chili", 5},   {"wood", 8},   {"rock", 6},
                            {"skull", 6},   {"bone", 9},    {"cactus", 4}, {"coal", 5},
                            {"leather", 5}, {"feather", 5}, {"cotton", 5}, {"flower", 10},
                            {"stick", 10}};

// A new game (500 coins, 2 chilis): a chili leaves 300 coins, 3 chilis and 4 in stock, and a
// leaf sold back brings 45. Each trade is in the save file at once; the next visit loads both
// and finds the stock full again.
TEST_F(MerchantWindowTest, EachTradeIsSavedAtOnceAndTheNextVisitLoadsItWithTheStockFull) {
    enterWith(pastTheStart());
    open();
    EXPECT_EQ(grid(), kGeneralStock);
    EXPECT_EQ(selected(), "leaf");
    EXPECT_EQ(textOf("merchantCoin"), "Coin 500");

    select("chili");
    EXPECT_EQ(textOf("merchantItemName"), "chili");
    EXPECT_EQ(static_cast<platform::Image*>(named("merchantItemIcon"))->path(),
              "Background/mapItems/chili.png");
    EXPECT_EQ(paneNumbers(), std::make_pair(std::string("Price 200"), std::string("Amount 5")));
    EXPECT_EQ(trade().getLabel(), "Buy");
    const int beeps = played("beep"), sold = played("sold");
    press();
    EXPECT_EQ(played("beep") - beeps, 1);
    EXPECT_EQ(played("sold") - sold, 1);
    EXPECT_EQ(coin(), 300);
    EXPECT_EQ(count("chili"), 3);
    EXPECT_EQ(paneNumbers().second, "Amount 4");
    EXPECT_EQ(grid()[1], std::make_pair(std::string("chili"), 4));
    EXPECT_EQ(textOf("merchantCoin"), "Coin 300");
    EXPECT_EQ(selected(), "chili");
    auto saved = savedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["hero"]["coin"], 300);
    EXPECT_EQ((*saved)["inventory"]["chili"], 3);

    tapOn("merchantSellTab");
    select("leaf");
    EXPECT_EQ(paneNumbers(), std::make_pair(std::string("Price 45"), std::string("Amount 4")));
    press();
    EXPECT_EQ(coin(), 345);
    EXPECT_EQ(count("leaf"), 3);
    EXPECT_EQ(paneNumbers().second, "Amount 3");
    saved = savedRecord();
    EXPECT_EQ((*saved)["hero"]["coin"], 345);
    EXPECT_EQ((*saved)["inventory"]["leaf"], 3);
    EXPECT_EQ((*saved)["inventory"]["chili"], 3);

    tapOn("merchantClose");
    game::reloadCurrentStage(w());
    h.advanceMs(2000);
    EXPECT_EQ(coin(), 345);
    EXPECT_EQ(count("chili"), 3);
    EXPECT_EQ(count("leaf"), 3);
    open();
    EXPECT_EQ(grid(), kGeneralStock);
    EXPECT_EQ(textOf("merchantCoin"), "Coin 345");
}

// What each vendor shows on each tab for a hero who holds one of everything they trade in: the
// general merchant sells skulls, bones, feathers and cotton but buys none of them back, and buys
// the vial the skull vendor sells; the skull vendor buys only skulls and bones.
TEST_F(MerchantWindowTest, EachVendorSellsHisStockAndBuysOnlyWhatHisTableNames) {
    game::GameData r = pastTheStart();
    r.inventory() = nlohmann::json::object();
    for (const char* item :
         {"leaf",    "chili",   "wood",   "rock",   "skull", "bone",  "cactus", "coal",
          "leather", "feather", "cotton", "flower", "stick", "apple", "iron",   "gold",
          "spinel",  "lithium", "vial",   "silver", "gem",   "clay",  "emerald"}) {
        r.set("inventory", item, 1);
    }
    enterWith(r);
    struct Case {
        Vendor vendor;
        TradeTab tab;
        std::vector<std::pair<std::string, int>> prices;  // the grid's items and their prices
    };
    const Case cases[] = {
        {Vendor::general,
         TradeTab::buy,
         {{"leaf", 60},
          {"chili", 200},
          {"wood", 80},
          {"rock", 90},
          {"skull", 140},
          {"bone", 110},
          {"cactus", 120},
          {"coal", 100},
          {"leather", 150},
          {"feather", 100},
          {"cotton", 90},
          {"flower", 80},
          {"stick", 60}}},
        {Vendor::general,
         TradeTab::sell,
         {{"leaf", 45},
          {"chili", 150},
          {"wood", 60},
          {"rock", 70},
          {"cactus", 90},
          {"coal", 80},
          {"leather", 120},
          {"flower", 60},
          {"stick", 40},
          {"apple", 120},
          {"iron", 100},
          {"gold", 500},
          {"spinel", 170},
          {"lithium", 100},
          {"vial", 75},
          {"silver", 150},
          {"gem", 170}}},
        {Vendor::skullVendor, TradeTab::buy, {{"vial", 100}}},
        {Vendor::skullVendor, TradeTab::sell, {{"skull", 120}, {"bone", 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::vendorDef(c.vendor).name) +
                     (c.tab == TradeTab::buy ? " buy" : " sell"));
        open(c.vendor);
        if (c.tab == TradeTab::sell) tapOn("merchantSellTab");
        std::vector<std::pair<std::string, int>> shown;
        for (const std::string& item : win().gridItems) {
            shown.emplace_back(item, game::tradePrice(w(), item));
        }
        EXPECT_EQ(shown, c.prices);
        // On the Sell tab each cell counts the hero's one.
        if (c.tab == TradeTab::sell) {
            for (const auto& [item, n] : grid()) EXPECT_EQ(n, 1) << item;
        }
        // Each cell's icon is the item's own.
        std::size_t k = 0;
        for (const auto& child : win().grid.lock()->children()) {
            if (child->debugName != "cellIcon") continue;
            EXPECT_EQ(static_cast<platform::Image&>(*child).path(),
                      "Background/mapItems/" + win().gridItems[k++] + ".png");
        }
        EXPECT_EQ(k, c.prices.size());
        // A vendor who does not buy an item pays nothing for it.
        if (c.tab == TradeTab::sell) {
            for (const char* item : {"feather", "cotton", "clay", "emerald"}) {
                EXPECT_EQ(game::tradePrice(w(), item), 0) << item;
            }
        }
        game::closeWindowMerchant(w());
    }
}

// A trade short of coins or goods, or of an item the vendor does not buy, only bleeps and says
// why in the log: the record, the save file, the stock and the pane stay as they were.
TEST_F(MerchantWindowTest, ARefusedTradeChangesNothingAndOnlyBleeps) {
    struct Case {
        const char* name;
        int coin;
        Vendor vendor;
        TradeTab tab;
        const char* item;  // selected by a cell, or, when no cell shows it, by hand
        const char* reason;
    };
    const Case cases[] = {
        {"a coin short", 199, Vendor::general, TradeTab::buy, "chili",
         "Not enough coin or merchant stock!"},
        {"no coins", 0, Vendor::skullVendor, TradeTab::buy, "vial",
         "Not enough coin or merchant stock!"},
        {"a vendor who does not buy it", 500, Vendor::general, TradeTab::sell, "feather",
         "Not enough items or merchant doesn't buy this!"},
        {"none held", 500, Vendor::skullVendor, TradeTab::sell, "skull",
         "Not enough items or merchant doesn't buy this!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameData r = pastTheStart({{"hero", "coin", c.coin}});
        r.set("inventory", "feather", 2);
        enterWith(r);
        open(c.vendor);
        if (c.tab == TradeTab::sell) tapOn("merchantSellTab");
        const auto& items = win().gridItems;
        if (std::find(items.begin(), items.end(), c.item) != items.end()) {
            select(c.item);
        } else {
            game::displayMerchantItem(w(), c.item);
        }
        const nlohmann::json before = w().gameData.toJson();
        const auto savedBefore = savedRecord();
        const Grid gridBefore = grid();
        const auto pane = paneNumbers();
        const int bleeps = played("bleep"), sold = played("sold");
        h.log().clear();
        press();
        EXPECT_EQ(played("bleep") - bleeps, 1);
        EXPECT_EQ(played("sold"), sold);
        EXPECT_EQ(h.log().count(c.reason), 1);
        EXPECT_EQ(w().gameData.toJson(), before);
        EXPECT_EQ(savedRecord(), savedBefore);
        EXPECT_EQ(grid(), gridBefore);
        EXPECT_EQ(paneNumbers(), pane);
        EXPECT_EQ(textOf("merchantCoin"), "Coin " + std::to_string(c.coin));
        game::closeWindowMerchant(w());
        game::exitGame(w());
        h.advanceMs(400);
    }
}

// Buying the last unit of a row takes its cell away; the pane stays on the item at amount 0 and
// the next press bleeps. Selling the last unit takes the item out of the inventory and the grid
// alike. The purse never goes below 0.
TEST_F(MerchantWindowTest, TheLastUnitLeavesTheGridButThePaneStaysOnItAtAmountZero) {
    enterWith(pastTheStart({{"hero", "coin", 1000}}));
    open(Vendor::skullVendor);
    EXPECT_EQ(grid(), (Grid{{"vial", 10}}));
    for (int i = 0; i < 10; ++i) press();
    EXPECT_EQ(coin(), 0);
    EXPECT_EQ(count("vial"), 13);
    EXPECT_TRUE(grid().empty());
    EXPECT_EQ(selected(), "vial");
    EXPECT_EQ(paneNumbers().second, "Amount 0");
    const int bleeps = played("bleep");
    press();
    EXPECT_EQ(played("bleep") - bleeps, 1);
    EXPECT_EQ(count("vial"), 13);
    EXPECT_EQ(coin(), 0);
    EXPECT_EQ((*savedRecord())["hero"]["coin"], 0);

    // A new game holds one gold, which only the general merchant buys.
    tapOn("merchantClose");
    open(Vendor::general);
    tapOn("merchantSellTab");
    select("gold");
    press();
    EXPECT_EQ(coin(), 500);
    EXPECT_FALSE(w().gameData.inventory().contains("gold"));
    EXPECT_FALSE((*savedRecord())["inventory"].contains("gold"));
    EXPECT_EQ(std::count(win().gridItems.begin(), win().gridItems.end(), "gold"), 0);
    EXPECT_EQ(selected(), "gold");
    EXPECT_EQ(paneNumbers().second, "Amount 0");
    press();
    EXPECT_EQ(played("bleep") - bleeps, 2);
    EXPECT_EQ(coin(), 500);
}

// The tab in use is tinted grey and the other white; a tap on a tab beeps and selects its first
// item, or leaves grid and pane empty when nothing qualifies. The trade button is labelled by the
// tab.
TEST_F(MerchantWindowTest, TheTabsTintTheOneInUseAndSelectItsFirstItem) {
    enterWith(pastTheStart());
    open();
    auto tint = [this](const char* tab) { return named(tab)->fill.r; };
    EXPECT_FLOAT_EQ(tint("merchantBuyTab"), 0.5f);
    EXPECT_FLOAT_EQ(tint("merchantSellTab"), 1.0f);
    EXPECT_NE(named("merchantBuy"), nullptr);

    const int beeps = played("beep");
    tapOn("merchantSellTab");
    EXPECT_EQ(played("beep") - beeps, 1);
    EXPECT_FLOAT_EQ(tint("merchantBuyTab"), 1.0f);
    EXPECT_FLOAT_EQ(tint("merchantSellTab"), 0.5f);
    // A new game holds chili 2, flower 3, leaf 4, vial 3 and gold 1.
    EXPECT_EQ(grid(), (Grid{{"leaf", 4}, {"chili", 2}, {"flower", 3}, {"gold", 1}, {"vial", 3}}));
    EXPECT_EQ(selected(), "leaf");
    EXPECT_EQ(h.log().count("Sell tab selecting: leaf"), 1);
    EXPECT_EQ(trade().getLabel(), "Sell");
    EXPECT_NE(named("merchantSell"), nullptr);
    EXPECT_EQ(named("merchantBuy"), nullptr);

    select("vial");
    tapOn("merchantBuyTab");
    EXPECT_EQ(selected(), "leaf");
    EXPECT_EQ(trade().getLabel(), "Buy");
    EXPECT_FLOAT_EQ(tint("merchantBuyTab"), 0.5f);

    // The skull vendor buys nothing a new game holds.
    tapOn("merchantClose");
    open(Vendor::skullVendor);
    EXPECT_EQ(selected(), "vial");
    tapOn("merchantSellTab");
    EXPECT_TRUE(grid().empty());
    EXPECT_TRUE(paneEmpty());
    EXPECT_EQ(selected(), "(none)");
}

// The window opens at the end of a talk over the still paused world with the HUD hidden, on the
// Buy tab whatever the last opening left; its close image gives the world back, offers the talk
// button again and beeps. It does not open while the scene is being left.
TEST_F(MerchantWindowTest, TheWindowHoldsTheWorldUntilItsCloseGivesItBack) {
    enterWith(pastTheStart());
    open();
    auto group = w().layers.merchantGroup.lock();
    EXPECT_TRUE(group->isVisible);
    EXPECT_TRUE(game::windowOnTop(w(), WindowId::merchant));
    EXPECT_TRUE(app().gameIsPaused);
    expectHud(false);
    tapOn("merchantSellTab");
    game::displayMerchantUI(w(), Vendor::skullVendor);  // open already: nothing changes
    EXPECT_EQ(win().vendorKind, Vendor::general);
    EXPECT_EQ(win().tradeTab, TradeTab::sell);

    const int beeps = played("beep");
    tapOn("merchantClose");
    EXPECT_EQ(played("beep") - beeps, 1);
    EXPECT_FALSE(group->isVisible);
    EXPECT_FALSE(game::windowOpen(w(), WindowId::merchant));
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::talk);
    // The hero walks away from the vendor: the action buttons come back.
    w().story.talkingTo = game::TalkTarget::noOne;
    game::heroCallButtonsMap(w());
    expectLiveWorld();

    open();
    EXPECT_EQ(win().tradeTab, TradeTab::buy);
    EXPECT_EQ(selected(), "leaf");
    tapOn("merchantClose");

    app().leavingStage = true;
    game::displayMerchantUI(w());
    EXPECT_FALSE(game::windowOpen(w(), WindowId::merchant));
    EXPECT_FALSE(group->isVisible);
}

// Hand-edited saves: the window opens on each without a crash and trades by what the record
// holds once loaded: counts below 0 as none, fractional counts and coins rounded down, a purse
// below 0 as empty, a missing or mangled inventory as an empty one, odd gear as it stands.
TEST_F(MerchantWindowTest, OddRecordsOpenTheWindowAndTradeByWhatTheyHold) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        const char* purse;
        int coinAfterBuy;  // after one leaf bought (60), or as it was when refused
        Grid sellGrid;     // the general merchant's Sell grid after that
    };
    const Grid newGame = {{"leaf", 5}, {"chili", 2}, {"flower", 3}, {"gold", 1}, {"vial", 3}};
    const Case cases[] = {
        {"counts below 0 and fractional",
         [](nlohmann::json& d) {
             d["inventory"]["leaf"] = -3;
             d["inventory"]["chili"] = 2.7;
             d["inventory"]["gold"] = 0.5;
         },
         "Coin 500",
         440,
         {{"leaf", 1}, {"chili", 2}, {"flower", 3}, {"vial", 3}}},
        {"no inventory",
         [](nlohmann::json& d) { d.erase("inventory"); },
         "Coin 500",
         440,
         {{"leaf", 1}}},
        {"an inventory that is no object",
         [](nlohmann::json& d) { d["inventory"] = 5; },
         "Coin 500",
         440,
         {{"leaf", 1}}},
        {"a fractional purse", [](nlohmann::json& d) { d["hero"]["coin"] = 250.9; }, "Coin 250",
         190, newGame},
        {"a purse below 0",
         [](nlohmann::json& d) { d["hero"]["coin"] = -40; },
         "Coin 0",
         0,
         {{"leaf", 4}, {"chili", 2}, {"flower", 3}, {"gold", 1}, {"vial", 3}}},
        {"gear levels outside 1 to 6 and odd ingredient lists",
         [](nlohmann::json& d) {
             d["hero"]["sword"]["level"] = 0;
             d["hero"]["armor"]["level"] = 12;
             d["hero"]["sword"].erase("ingredients");
             d["robot"]["armor"]["ingredients"] = "none";
         },
         "Coin 500", 440, newGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameData r = pastTheStart();
        c.edit(r.toJson());
        enterWith(r);
        open();
        ASSERT_TRUE(game::windowOpen(w(), WindowId::merchant));
        EXPECT_EQ(grid(), kGeneralStock);
        EXPECT_EQ(textOf("merchantCoin"), c.purse);
        press();  // one leaf, the first item
        EXPECT_EQ(coin(), c.coinAfterBuy);
        if (c.coinAfterBuy > 0) {
            EXPECT_EQ((*savedRecord())["hero"]["coin"], c.coinAfterBuy);
        }
        tapOn("merchantSellTab");
        EXPECT_EQ(grid(), c.sellGrid);
        game::closeWindowMerchant(w());
        game::exitGame(w());
        h.advanceMs(400);
    }
}

}  // namespace
