#pragma once
#include <cstdint>
#include <string_view>

#include "game/core/name_table.hpp"
#include "platform/physics/fixture_def.hpp"

namespace game {

// The numbered elements of a character's body, as collision events report them. The hero has
// all five; an enemy's feet and hurt box are its elements 1 and 2.
inline constexpr int kFeet = 1;    // solid circle at the feet: walls, props, other bodies
inline constexpr int kHurt = 2;    // sensor the size of the figure: where blows land
inline constexpr int kAggro = 3;   // the hero's wide sensor that wakes enemies
inline constexpr int kTarget = 4;  // the hero's sensor that picks what to aim at
inline constexpr int kLoot = 5;    // the hero's sensor that draws loot in

// Collision categories of the elements that crowd a fight, so that a pair of them that no rule
// reads makes no contact (in a crowd those would be most of the world's). Everything else keeps
// the default category and meets them all.
//
// A unit's hurt sensor is there for blows, shots and the hero: where it meets another unit,
// nobody listens. Units keep meeting each other with their feet.
inline constexpr std::uint16_t kUnitFeetCategory = 0x0002;
inline constexpr std::uint16_t kUnitHurtCategory = 0x0004;
// An enemy's shot hurts the hero, its thrower once struck back, and ends at walls; an enemy's
// blow (a melee box, a blast, a lightning strike) only hurts the hero. Neither hears the other,
// nor the units, save a shot its thrower: each unit's elements are in a collision group of its
// own, which its shots share.
inline constexpr std::uint16_t kEnemyShotCategory = 0x0008;
inline constexpr std::uint16_t kEnemyBlowCategory = 0x0010;
inline constexpr std::uint16_t kUnitCategories = kUnitFeetCategory | kUnitHurtCategory;
// Dropped loot is only ever drawn in by the hero's loot sensor, and that sensor reads nothing
// else: the two meet each other alone.
inline constexpr std::uint16_t kLootCategory = 0x0020;
inline constexpr std::uint16_t kHeroLootCategory = 0x0040;
inline constexpr std::int16_t kLastUnitGroup = 32767;

inline constexpr std::uint16_t allBut(std::uint16_t categories) {
    return static_cast<std::uint16_t>(0xFFFF & ~categories);
}

// Every kind of element the game gives a body, by the filter it carries. The contact-filter test
// states for each pair of kinds whether they meet: a kind with a filter of its own is a row here,
// and the test names any kind it has no say about.
enum class ElementKind : std::uint8_t {
    plain,      // walls, props, the hero's feet and hurt box, his blasts, the bosses' hit boxes
    heroReach,  // the hero's aggro and targeting circles
    heroLoot,   // the hero's loot circle
    loot,       // dropped loot
    enemyBlow,  // an enemy's blow that only hurts the hero (the lobbed bomb)
    unitFeet,   // a unit's feet
    unitHurt,   // a unit's hurt sensor
    enemyShot,  // an enemy's shot
};
inline constexpr NameTable<ElementKind, 8> kElementKindNames = {{
    {ElementKind::plain, "plain"},
    {ElementKind::heroReach, "heroReach"},
    {ElementKind::heroLoot, "heroLoot"},
    {ElementKind::loot, "loot"},
    {ElementKind::enemyBlow, "enemyBlow"},
    {ElementKind::unitFeet, "unitFeet"},
    {ElementKind::unitHurt, "unitHurt"},
    {ElementKind::enemyShot, "enemyShot"},
}};
constexpr std::string_view elementKindName(ElementKind kind) {
    return nameIn(kElementKindNames, kind);
}

// Whether an element of the kind is in its unit's collision group (a shot in its thrower's).
constexpr bool inUnitGroup(ElementKind kind) {
    return kind == ElementKind::unitFeet || kind == ElementKind::unitHurt ||
           kind == ElementKind::enemyShot;
}

// The filter of an element of `kind`, of the unit of collision group `unit` for a kind in one
// (0: none).
constexpr platform::CollisionFilter elementFilter(ElementKind kind, std::int16_t unit = 0) {
    switch (kind) {
        case ElementKind::plain:
            return {};
        // The hero's aggro and targeting circles read units, props and the like; shots and blows
        // are for his hurt box.
        case ElementKind::heroReach:
            return {.maskBits = allBut(kEnemyShotCategory | kEnemyBlowCategory)};
        case ElementKind::heroLoot:
            return {.categoryBits = kHeroLootCategory, .maskBits = kLootCategory};
        case ElementKind::loot:
            return {.categoryBits = kLootCategory, .maskBits = kHeroLootCategory};
        case ElementKind::enemyBlow:
            return {.categoryBits = kEnemyBlowCategory,
                    .maskBits = allBut(kUnitCategories | kEnemyShotCategory | kEnemyBlowCategory)};
        case ElementKind::unitFeet:
            return {.categoryBits = kUnitFeetCategory, .groupIndex = unit};
        case ElementKind::unitHurt:
            return {.categoryBits = kUnitHurtCategory,
                    .maskBits = allBut(kUnitFeetCategory | kUnitHurtCategory),
                    .groupIndex = unit};
        case ElementKind::enemyShot:
            return {.categoryBits = kEnemyShotCategory,
                    .maskBits = allBut(kUnitCategories | kEnemyShotCategory | kEnemyBlowCategory),
                    .groupIndex = unit};
    }
    return {};
}

// The filters by the names the game's code uses; a unit's feet and hurt sensor take its own
// group as they are made.
inline constexpr platform::CollisionFilter kUnitFeetFilter = elementFilter(ElementKind::unitFeet);
inline constexpr platform::CollisionFilter kUnitHurtSensorFilter =
    elementFilter(ElementKind::unitHurt);
inline constexpr platform::CollisionFilter kEnemyBlowFilter = elementFilter(ElementKind::enemyBlow);
inline constexpr platform::CollisionFilter kLootFilter = elementFilter(ElementKind::loot);
inline constexpr platform::CollisionFilter kHeroLootFilter = elementFilter(ElementKind::heroLoot);
inline constexpr platform::CollisionFilter kHeroReachFilter = elementFilter(ElementKind::heroReach);
// The filter of a shot thrown by the unit of collision group `thrower` (0: none).
constexpr platform::CollisionFilter enemyShotFilter(std::int16_t thrower) {
    return elementFilter(ElementKind::enemyShot, thrower);
}

}  // namespace game
