// The windows' rows walked together: every item a window names is an item of the game with an
// icon, every count and price is positive, every recipe names an ability, every upgrade table
// reaches its next level, every hand-over that opens a window names one the stack knows, and the
// world map's dots stand for the surface's campfires. A window's tables join the walk by adding
// their rows to the lists below.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/combat/item_catalog.hpp"
#include "game/core/item_names.hpp"
#include "game/core/save_record.hpp"
#include "game/services/ability_catalog.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/services/new_ability_window.hpp"
#include "game/services/windows/ability_recipes.hpp"
#include "game/services/windows/ingredient_images.hpp"
#include "game/services/windows/merchant_stock.hpp"
#include "game/services/windows/potion_window.hpp"
#include "game/services/windows/upgrade_tables.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/services/windows/world_map.hpp"

namespace {

// One item a window's table names, with the amount it gives it (a count, a price, a need).
struct ItemRow {
    std::string table;
    std::string item;
    int amount;
    std::string icon = {};  // the icon its window draws; empty: the ingredient table's
};

// Every ingredient, stock item and priced item of the windows' tables.
std::vector<ItemRow> itemRows() {
    std::vector<ItemRow> rows;
    for (const game::HerbNeed& n : game::herbNeeds()) {
        rows.push_back({"herbNeeds", std::string(n.herb), n.need});
    }
    rows.push_back({"a potion's vial", "vial", 1});
    for (const game::AbilityRecipe& r : game::abilityRecipes()) {
        const std::string table = "abilityRecipes." + std::string(r.key);
        for (const game::RecipeMaterial& m : r.materials) {
            rows.push_back({table, std::string(m.id), m.qty});
        }
        rows.push_back({table + " price", "coin", r.coinCost});
    }
    // The blacksmith's prices, row by row.
    for (const game::GearPageDef& page : game::gearPages()) {
        for (const game::UpgradeRow& row : page.table) {
            rows.push_back({std::string(page.name) + "UpgradeTable level " +
                                std::to_string(row.level) + " cost",
                            "coin", row.cost});
        }
    }
    // A new game's gear: what each step of its upgrades asks.
    const nlohmann::json& defaults = game::defaultGameDataJson();
    for (const char* who : {"hero", "robot"}) {
        for (const char* gear : {"sword", "armor"}) {
            const nlohmann::json& lists = defaults[who][gear]["ingredients"];
            for (std::size_t i = 0; i < lists.size(); ++i) {
                for (const auto& [item, qty] : lists[i].items()) {
                    rows.push_back(
                        {std::string(who) + "." + gear + " level " + std::to_string(i + 1), item,
                         qty.get<int>()});
                }
            }
        }
    }
    // The vendors' stocks and what they pay, drawn with the item's own icon.
    for (const game::VendorDef& v : game::vendorRows()) {
        const std::string vendor(v.name);
        for (const game::StockRow& r : v.stock) {
            const std::string item(r.item);
            const std::string icon = game::tradeItemIcon(r.item);
            rows.push_back({vendor + " stock price", item, r.price, icon});
            rows.push_back({vendor + " stock quantity", item, r.quantity, icon});
        }
        for (const game::SellPrice& p : v.buys) {
            rows.push_back(
                {vendor + " pays", std::string(p.item), p.price, game::tradeItemIcon(p.item)});
        }
    }
    return rows;
}

// One recipe: the ability it makes.
struct RecipeRow {
    std::string table;
    std::string ability;
};
std::vector<RecipeRow> recipeRows() {
    std::vector<RecipeRow> rows;
    for (const game::Announcement& a : game::craftAnnouncements()) {
        rows.push_back({"craftAnnouncements", std::string(a.name)});
    }
    for (const game::AbilityRecipe& r : game::abilityRecipes()) {
        rows.push_back({"abilityRecipes", std::string(r.key)});
        if (r.level == 2) {
            rows.push_back({"abilityRecipes." + std::string(r.key) + " requires",
                            std::string(r.requiresAbility)});
        }
    }
    return rows;
}

// One upgrade table: the levels it has rows for (a value table's rows by level, an ingredient
// list's steps by the level they start from).
struct UpgradeTable {
    std::string table;
    std::vector<int> levels;
};
std::vector<UpgradeTable> upgradeTables() {
    std::vector<UpgradeTable> tables;
    for (const game::GearPageDef& page : game::gearPages()) {
        UpgradeTable t{std::string(page.name) + "UpgradeTable", {}};
        for (const game::UpgradeRow& row : page.table) t.levels.push_back(row.level);
        tables.push_back(std::move(t));
    }
    const nlohmann::json& defaults = game::defaultGameDataJson();
    for (const char* who : {"hero", "robot"}) {
        for (const char* gear : {"sword", "armor"}) {
            UpgradeTable t{std::string(who) + "." + gear + ".ingredients", {}};
            // Entry L (from 1) is the step from level L.
            const nlohmann::json& lists = defaults[who][gear]["ingredients"];
            for (std::size_t i = 0; i < lists.size(); ++i) {
                t.levels.push_back(static_cast<int>(i) + 1);
            }
            tables.push_back(std::move(t));
        }
    }
    return tables;
}

// An item of the game: listed by the item catalogue, or counted by a new game's inventory, or the
// purse's coin.
bool knownItem(const std::string& key) {
    if (game::itemInfo(key).key) return true;
    if (game::defaultGameDataJson()["inventory"].contains(key)) return true;
    return key == "coin";
}

TEST(WindowRows, EveryItemAWindowNamesIsAnItemWithAnIconAndAPositiveAmount) {
    for (const ItemRow& row : itemRows()) {
        SCOPED_TRACE(row.table + ": " + row.item);
        EXPECT_TRUE(knownItem(row.item));
        EXPECT_TRUE(game::isPlainItemName(row.item));
        const std::optional<std::string> icon =
            row.icon.empty() ? game::ingredientImage(row.item) : row.icon;
        EXPECT_EQ(icon, "Background/mapItems/" + row.item + ".png");
        EXPECT_GT(row.amount, 0);
    }
}

// The table keeps its 33 keys as given ("berry" among them, which no item of the game is yet).
TEST(WindowRows, TheIngredientIconsAreTheMaterialsOwnOnceEach) {
    std::set<std::string_view> seen;
    for (std::string_view key : game::ingredientKeys()) {
        SCOPED_TRACE(std::string(key));
        EXPECT_TRUE(seen.insert(key).second);
        EXPECT_TRUE(game::isPlainItemName(key));
        EXPECT_EQ(game::ingredientImage(key), "Background/mapItems/" + std::string(key) + ".png");
    }
    EXPECT_EQ(seen.size(), 33u);
    for (const char* stranger : {"apple", "bread", "meat", "../iron"}) {
        EXPECT_FALSE(game::ingredientImage(stranger)) << stranger;
    }
}

TEST(WindowRows, EveryRecipeMakesAnAbilityOfTheCatalogue) {
    for (const RecipeRow& row : recipeRows()) {
        SCOPED_TRACE(row.table + ": " + row.ability);
        EXPECT_NE(game::findAbility(row.ability), nullptr);
    }
}

TEST(WindowRows, EveryUpgradeLevelOneToFiveHasItsNextLevelsRow) {
    for (const UpgradeTable& t : upgradeTables()) {
        SCOPED_TRACE(t.table);
        for (int level = 1; level <= 5; ++level) {
            for (int row : {level, level + 1}) {
                EXPECT_NE(std::find(t.levels.begin(), t.levels.end(), row), t.levels.end())
                    << "no row " << row << " for the step from level " << level;
            }
        }
    }
}

TEST(WindowRows, EveryWindowHasOneRowAndEveryHandOverOpensOneOfThem) {
    std::set<game::WindowId> ids;
    for (const game::WindowDef& def : game::windowTable()) {
        EXPECT_TRUE(ids.insert(def.id).second) << def.name;
        EXPECT_EQ(game::findWindow(def.id), &def);
    }
    for (const game::HandOver& row : game::handOverRows()) {
        SCOPED_TRACE(std::string(game::talkTargetName(row.talkingTo)));
        ASSERT_NE(row.action, nullptr);
        if (row.opens) {
            EXPECT_NE(game::findWindow(*row.opens), nullptr);
        }
    }
}

TEST(WindowRows, TheMapHasADotForEachSurfaceCampfireWithItsLitFlag) {
    const nlohmann::json& lit = game::defaultGameDataJson()["whatStage"];
    int stage = 0;
    for (const game::MapDot& dot : game::mapDotRows()) {
        EXPECT_EQ(dot.stage, ++stage);
        const std::string word(game::numberWord(dot.stage));
        EXPECT_TRUE(lit.contains(word)) << word;
    }
    EXPECT_EQ(stage, game::kMapDots);
}

}  // namespace
