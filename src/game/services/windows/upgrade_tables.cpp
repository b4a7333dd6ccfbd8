/*
 * Holds the blacksmith's fixed data: what each gear level gives and costs, and how his pages and
 * characters are named and drawn. The page entries hold spans onto the two level tables, so a
 * caller goes from a page to its table and then to a row through upgradeRow. Everything is
 * constant and lives as long as the program, so the returned spans, references and row pointers
 * into these tables stay valid.
 */
#include "game/services/windows/upgrade_tables.hpp"

#include <algorithm>

namespace game {
namespace {

// The hero's columns are the sword power and armour defence his levels give him at every build
// of the world (hero/stat_formulas); the robot's are added to his laser and his charge.
constexpr std::array<UpgradeRow, 6> kWeaponTable = {{
    {.level = 1, .hero = 12, .robot = 10, .cost = 300},
    {.level = 2, .hero = 16, .robot = 11, .cost = 600},
    {.level = 3, .hero = 19, .robot = 12, .cost = 900},
    {.level = 4, .hero = 22, .robot = 13, .cost = 1200},
    {.level = 5, .hero = 26, .robot = 14, .cost = 1500},
    {.level = 6, .hero = 30, .robot = 15, .cost = 1800},
}};

// Climbing from level 1 to 6 costs 300 + 450 + 600 + 900 + 1400 = 3650 here, against 6000 in the
// weapon table.
constexpr std::array<UpgradeRow, 6> kArmorTable = {{
    {.level = 1, .hero = 12, .robot = 1, .cost = 200},
    {.level = 2, .hero = 16, .robot = 2, .cost = 300},
    {.level = 3, .hero = 19, .robot = 3, .cost = 450},
    {.level = 4, .hero = 22, .robot = 4, .cost = 600},
    {.level = 5, .hero = 26, .robot = 5, .cost = 900},
    {.level = 6, .hero = 30, .robot = 6, .cost = 1400},
}};

// The entries must stand in the order of the GearPage values, because gearPage uses the value as
// an index.
constexpr std::array<GearPageDef, 2> kPages = {{
    {.page = GearPage::weapon,
     .name = "weapon",
     .tabLabel = "Weapon",
     .table = kWeaponTable,
     .record = "sword",
     .valueKey = "power",
     .gearWord = "Sword",
     .valueWord = {"Power ", "Power "},
     .icon = {"Background/sword.png", "Background/laser.png"}},
    {.page = GearPage::armor,
     .name = "armor",
     .tabLabel = "Armor",
     .table = kArmorTable,
     .record = "armor",
     .valueKey = "defense",
     .gearWord = "Armor",
     .valueWord = {"Gear ", "Energy "},
     .icon = {"Background/backpack.png", "Background/darkMetal.png"}},
}};

// Same rule as for the pages: the order follows GearOwner, which gearOwner uses as an index.
constexpr std::array<GearOwnerDef, 2> kOwners = {{
    {.owner = GearOwner::hero, .key = "hero", .portrait = "Background/heroStatus2.png"},
    {.owner = GearOwner::robot, .key = "robot", .portrait = "Background/robotStatus.png"},
}};

}  // namespace

std::span<const UpgradeRow> weaponUpgradeTable() {
    return kWeaponTable;
}

std::span<const UpgradeRow> armorUpgradeTable() {
    return kArmorTable;
}

// Searches by the level field, not by position. Asking for the level above the current one gives
// the next step's price, so level 2 of the weapon table gives 600, while 7 gives nullptr: no
// further upgrade.
const UpgradeRow* upgradeRow(std::span<const UpgradeRow> table, int level) {
    auto row = std::find_if(table.begin(), table.end(),
                            [level](const UpgradeRow& r) { return r.level == level; });
    return row == table.end() ? nullptr : &*row;
}

std::span<const GearPageDef> gearPages() {
    return kPages;
}

std::span<const GearOwnerDef> gearOwners() {
    return kOwners;
}

const GearPageDef& gearPage(GearPage page) {
    return kPages[static_cast<std::size_t>(page)];
}

const GearOwnerDef& gearOwner(GearOwner owner) {
    return kOwners[static_cast<std::size_t>(owner)];
}

}  // namespace game
