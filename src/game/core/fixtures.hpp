#pragma once
#include <cstdint>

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
inline constexpr platform::CollisionFilter kUnitFeetFilter{.categoryBits = kUnitFeetCategory};
inline constexpr platform::CollisionFilter kUnitHurtSensorFilter{
    .categoryBits = kUnitHurtCategory, .maskBits = allBut(kUnitFeetCategory | kUnitHurtCategory)};
inline constexpr platform::CollisionFilter kEnemyBlowFilter{
    .categoryBits = kEnemyBlowCategory,
    .maskBits = allBut(kUnitCategories | kEnemyShotCategory | kEnemyBlowCategory)};
inline constexpr platform::CollisionFilter kLootFilter{.categoryBits = kLootCategory,
                                                       .maskBits = kHeroLootCategory};
inline constexpr platform::CollisionFilter kHeroLootFilter{.categoryBits = kHeroLootCategory,
                                                           .maskBits = kLootCategory};
// The hero's aggro and targeting circles read units, props and the like; shots and blows are
// for his hurt box.
inline constexpr platform::CollisionFilter kHeroReachFilter{
    .maskBits = allBut(kEnemyShotCategory | kEnemyBlowCategory)};
// The filter of a shot thrown by the unit of collision group `thrower` (0: none).
inline constexpr platform::CollisionFilter enemyShotFilter(std::int16_t thrower) {
    return {.categoryBits = kEnemyShotCategory,
            .maskBits = allBut(kUnitCategories | kEnemyShotCategory | kEnemyBlowCategory),
            .groupIndex = thrower};
}

}  // namespace game
