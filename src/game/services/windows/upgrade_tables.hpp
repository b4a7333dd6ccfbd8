#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// Whose gear the blacksmith works on. The hero's purse pays for both.
enum class GearOwner : std::uint8_t { hero, robot };
// Which of a character's two pieces of gear: his sword (the robot's weapon) or his armour.
enum class GearPage : std::uint8_t { weapon, armor };

inline constexpr int kFirstGearLevel = 1;
inline constexpr int kLastGearLevel = 6;

// What one gear level is worth: the value a character's piece has at that level and what the
// step up to it costs (level 1's cost is never charged, nobody steps up to it).
struct UpgradeRow {
    int level;
    int hero;
    int robot;
    int cost;
    int valueFor(GearOwner who) const { return who == GearOwner::hero ? hero : robot; }
};

// One of the blacksmith's two pages: its table, the gear record it upgrades in the save record
// and the value it writes there, and how the page names and shows it for each character.
struct GearPageDef {
    GearPage page;
    std::string_view name;      // `blacksmithPage`: "weapon" or "armor"
    std::string_view tabLabel;  // "Weapon", "Armor"
    std::span<const UpgradeRow> table;
    std::string_view record;    // `sword` or `armor` of `hero` or `robot` of `gameData`
    std::string_view valueKey;  // `power` or `defense`
    std::string_view gearWord;  // in the console's reasons: "Sword", "Armor"
    std::array<std::string_view, 2> valueWord;  // the value line's word, hero then robot
    std::array<std::string_view, 2> icon;       // the item frame's icon, hero then robot
};

// One character of the column: the key of his part of the save record and his portrait.
struct GearOwnerDef {
    GearOwner owner;
    std::string_view key;  // `selectedCharacter`: "hero" or "robot"
    std::string_view portrait;
};

// `weaponUpgradeTable` and `armorUpgradeTable`, rows by level 1 to 6.
std::span<const UpgradeRow> weaponUpgradeTable();
std::span<const UpgradeRow> armorUpgradeTable();
// The row of a level in a table, or nullptr (none past level 6).
const UpgradeRow* upgradeRow(std::span<const UpgradeRow> table, int level);

// The two pages, weapon first, and the two characters, hero first: in the order the tabs and the
// column show them.
std::span<const GearPageDef> gearPages();
std::span<const GearOwnerDef> gearOwners();
const GearPageDef& gearPage(GearPage page);
const GearOwnerDef& gearOwner(GearOwner owner);

}  // namespace game
