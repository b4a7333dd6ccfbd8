// The menu's Status page (both views, the selectors, the experience bar) and its Items page (the
// inventory's grid and the Keys bar).
#include <gtest/gtest.h>

#include <map>

#include "game/combat/xp_bar.hpp"
#include "game/records/hero.hpp"
#include "game/services/menu/items_page.hpp"
#include "game/services/menu/status_page.hpp"
#include "menu_fixture.hpp"

namespace {

using game::MenuPage;
using menu_test::MenuTest;

class StatusPageTest : public MenuTest {
  protected:
    void SetUp() override {
        game::GameData r = pastTheStart({{"hero", "coin", 1234},
                                         {"robot", "name", "Bolt"},
                                         {"robot", "health", 70},
                                         {"robot", "charge", 6},
                                         {"robot", "str", 14}});
        r.hero()["sword"]["level"] = 3;
        r.hero()["armor"]["level"] = 2;
        r.robot()["sword"]["level"] = 4;
        r.robot()["sword"]["power"] = 21;
        r.robot()["armor"]["level"] = 5;
        r.robot()["armor"]["defense"] = 17;
        enterWith(r);
    }
    // Each line's text, or "-" for a hidden one.
    std::map<std::string, std::string> lines() {
        std::map<std::string, std::string> out;
        for (const game::StatusLine& line : game::statusLines()) {
            auto& text = get<platform::Text>("menuStatus" + std::string(line.name));
            out[std::string(line.name)] = text.isVisible ? text.text() : "-";
        }
        return out;
    }
};

// Every line in both views for one record, computed afresh at the opening (the stamina full),
// with the selectors' tints following the choice. A selector's tap redraws the lines in place.
TEST_F(StatusPageTest, EveryLineReadsTheRecordAndTheHeroInTheViewChosen) {
    hero().stamina = 1;
    openMenu();
    game::Hero& h = hero();
    const std::string level = std::to_string(h.level);
    const std::map<std::string, std::string> heroView = {
        {"Name", "Ziri"},
        {"Level", "Lv " + level},
        {"Health", "Hp " + game::numberText(h.health) + "/" + std::to_string(h.maxHealth)},
        {"Stamina", "St " + std::to_string(h.maxStamina) + "/" + std::to_string(h.maxStamina)},
        {"Strength", "Strength   " + std::to_string(h.str)},
        {"Power", "Power      " + std::to_string(h.power) + " + 19"},
        {"Defense", "Defense    " + std::to_string(h.def)},
        {"Gear", "Gear       " + std::to_string(h.gear) + " + 16"},
        {"Exp", "Exp        10/40"},
        {"Coin", "1234"},
        {"Weapon", "Light Sword"},
        {"WeaponLevel", "Level  3"},
        {"WeaponPower", "Power  19"},
        {"Armour", "Backpack"},
        {"ArmourLevel", "Level  2"},
        {"ArmourPower", "Gear   16"},
    };
    EXPECT_EQ(lines(), heroView);
    EXPECT_EQ(get("menuStatusRobot").fill.r, 0.5f);
    EXPECT_EQ(get("menuStatusHero").fill.r, 1.0f);

    const int beeps = played("beep");
    tapOn("menuStatusRobotPortrait");  // the portrait counts as its frame
    EXPECT_EQ(played("beep"), beeps);
    const std::map<std::string, std::string> robotView = {
        {"Name", "Bolt"},
        {"Level", "Lv " + level},
        {"Health", "Hp 70/110"},
        {"Stamina", "Eg 6 + 17"},
        {"Strength", "Strength   14"},
        {"Power", "Power      " + std::to_string(robot().power) + " + 21"},
        {"Defense", "-"},
        {"Gear", "-"},
        {"Exp", "-"},
        {"Coin", "1234"},
        {"Weapon", "Laser Eye"},
        {"WeaponLevel", "Level  4"},
        {"WeaponPower", "Power  21"},
        {"Armour", "Titanium"},
        {"ArmourLevel", "Level  5"},
        {"ArmourPower", "Energy 17"},
    };
    EXPECT_EQ(lines(), robotView);
    EXPECT_EQ(get("menuStatusHero").fill.r, 0.5f);
    EXPECT_EQ(get("menuStatusRobotPortrait").fill.r, 1.0f);
    EXPECT_TRUE(get("menuXPBar").isVisible) << "the hero's bar stays in the robot's view";

    tapOn("menuStatusHero");
    EXPECT_EQ(lines(), heroView);
}

// The bar's fill is (78 - 4) x exp / xpToNextLevel, at most full and never below empty; a
// threshold of 0 or less (a damaged record) draws it empty rather than full or as a NaN.
TEST_F(StatusPageTest, TheExperienceBarFillsByTheShareOfTheNextLevelWithinItsFrame) {
    struct Case {
        double exp, next, width;
    };
    const Case cases[] = {{10, 40, 18.5}, {40, 40, 74}, {500, 40, 74}, {0, 40, 0},
                          {-5, 40, 0},    {10, 0, 0},   {10, -20, 0}};
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exp) + " / " + std::to_string(c.next));
        hero().exp = c.exp;
        hero().xpToNextLevel = c.next;
        tapTab("Status");
        auto bar = w().hud.menuXPBar.lock();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar.get(), &get("menuXPBar")) << "the page's own bar is the one kept";
        auto fill = bar->fillBar.lock();
        ASSERT_NE(fill, nullptr);
        EXPECT_DOUBLE_EQ(fill->width, c.width);
        EXPECT_EQ(bar->frame.lock()->fill.r, 0.2f);
    }
}

class ItemsPageTest : public MenuTest {
  protected:
    void TearDown() override { platform::setImageSizeProvider(nullptr); }
    // The art of every plain item icon is there; other paths have none.
    static void artForItems() {
        platform::setImageSizeProvider(
            [](const std::string& path) -> std::optional<platform::Point> {
                if (path.rfind("Background/mapItems/", 0) == 0) return platform::Point{14, 14};
                return std::nullopt;
            });
    }
    struct Shown {
        std::string icon;  // the icon's path, or "grey" for the square
        std::string count;
        double x, y;
    };
    std::vector<Shown> cells(const std::string& prefix) {
        std::vector<Shown> out;
        for (int k = 0;; ++k) {
            const std::string name = prefix + std::to_string(k);
            platform::DisplayObject* frame = named(name);
            if (!frame) break;
            Shown s{"?", "?", frame->x, frame->y};
            if (named(name + "Missing")) s.icon = "grey";
            // The icon and the count follow their frame in the page.
            const auto& kids = frame->parent()->children();
            for (std::size_t i = 0; i + 1 < kids.size(); ++i) {
                if (kids[i].get() != frame) continue;
                for (std::size_t j = i + 1; j < kids.size() && j < i + 3; ++j) {
                    if (auto* img = dynamic_cast<platform::Image*>(kids[j].get()))
                        s.icon = img->path();
                    if (auto* t = dynamic_cast<platform::Text*>(kids[j].get())) s.count = t->text();
                }
            }
            out.push_back(s);
        }
        return out;
    }
};

// A new game: five cells in one row and the circuit on the Keys bar, each with its count.
TEST_F(ItemsPageTest, ANewGameShowsItsFiveItemsInOneRowAndTheCircuitOnTheKeysBar) {
    artForItems();
    openMenu();
    tapTab("Items");
    const auto items = cells("menuItemCell");
    ASSERT_EQ(items.size(), 5u);
    std::map<std::string, std::string> counts;
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_DOUBLE_EQ(items[k].y, w().centerY - 70);
        EXPECT_DOUBLE_EQ(items[k].x, w().centerX - 140 + 36.0 * static_cast<double>(k));
        counts[items[k].icon] = items[k].count;
    }
    const std::map<std::string, std::string> expected = {
        {"Background/mapItems/chili.png", "2"}, {"Background/mapItems/flower.png", "3"},
        {"Background/mapItems/leaf.png", "4"},  {"Background/mapItems/vial.png", "3"},
        {"Background/mapItems/gold.png", "1"},
    };
    EXPECT_EQ(counts, expected);
    const auto keys = cells("menuKeyCell");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].icon, "Background/mapItems/circuit.png");
    EXPECT_EQ(keys[0].count, "1");
    EXPECT_DOUBLE_EQ(keys[0].x, 100);
    EXPECT_EQ(textOf("menuKeysLabel"), "Keys ");
}

// A hand-edited inventory: counts at 0, below it or no number leave no cell; a key that is no
// plain stem of letters and digits draws the grey square and names no file; eight to a row,
// the ninth opening the next. Key items held none show no cell: the bar keeps only its label.
TEST_F(ItemsPageTest, OnlyItemsHeldShowAndAnOddKeyNeverNamesAFile) {
    artForItems();
    game::GameData& r = w().gameData;
    r.inventory() = nlohmann::json::object();
    const char* plain[] = {"a1", "b2", "c3", "d4", "e5", "f6", "g7"};
    for (const char* key : plain) r.set("inventory", key, 1);
    r.set("inventory", "../../etc/passwd", 2);
    r.set("inventory", "Heal Potion", 3);
    r.set("inventory", "none", 0);
    r.set("inventory", "owed", -4);
    r.set("inventory", "text", "many");
    r.set("inventory", "", 5);
    r.keyItems() = {{"redRing", 0}, {"circuit", 0}};
    openMenu();
    tapTab("Items");
    const auto items = cells("menuItemCell");
    ASSERT_EQ(items.size(), 10u);
    int grey = 0;
    for (const Shown& s : items) {
        if (s.icon == "grey") {
            ++grey;
        } else {
            EXPECT_TRUE(s.icon.find("..") == std::string::npos &&
                        s.icon.find(' ') == std::string::npos)
                << s.icon;
        }
    }
    EXPECT_EQ(grey, 3);  // "", "../../etc/passwd", "Heal Potion"
    EXPECT_DOUBLE_EQ(items[8].x, items[0].x);
    EXPECT_DOUBLE_EQ(items[8].y, items[0].y + 36);
    EXPECT_TRUE(cells("menuKeyCell").empty());
    EXPECT_NE(named("menuKeysLabel"), nullptr);

    EXPECT_FALSE(game::menuItemIcon("../x"));
    EXPECT_FALSE(game::menuItemIcon("a.b"));
    EXPECT_EQ(game::menuItemIcon("moonstone"), "Background/mapItems/moonstone.png");
}

// An icon whose art is missing draws the grey square in its place too.
TEST_F(ItemsPageTest, AnIconWithoutItsArtIsAGreySquare) {
    openMenu();
    tapTab("Items");
    const auto items = cells("menuItemCell");
    ASSERT_FALSE(items.empty());
    for (const Shown& s : items) EXPECT_EQ(s.icon, "grey");
    auto& square = get("menuItemCell0Missing");
    EXPECT_EQ(square.width, 14);
    EXPECT_EQ(square.fill.r, 0.6f);
}

}  // namespace
