#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// The way an enemy faces. Its name ends its walking, attack and resting sequence names
// ("attack2_" + "left"). A unit that has not turned yet faces none, which every sequence name
// and aim made from the facing takes as right.
enum class Facing : std::uint8_t { none, right, left, up, down };

inline constexpr NameTable<Facing, 5> kFacingNames = {{
    {Facing::none, ""},
    {Facing::right, "right"},
    {Facing::left, "left"},
    {Facing::up, "up"},
    {Facing::down, "down"},
}};

constexpr std::string_view facingName(Facing f) {
    return nameIn(kFacingNames, f);
}
constexpr std::optional<Facing> facingNamed(std::string_view name) {
    return valueIn(kFacingNames, name);
}
// The facing a sequence name or an aim is made from.
constexpr Facing orRight(Facing f) {
    return f == Facing::none ? Facing::right : f;
}

// The way the hero faces: one of eight. Its name ends his action sequences ("dash_upleft").
enum class Direction : std::uint8_t { right, downright, down, downleft, left, upleft, up, upright };

inline constexpr NameTable<Direction, 8> kDirectionNames = {{
    {Direction::right, "right"},
    {Direction::downright, "downright"},
    {Direction::down, "down"},
    {Direction::downleft, "downleft"},
    {Direction::left, "left"},
    {Direction::upleft, "upleft"},
    {Direction::up, "up"},
    {Direction::upright, "upright"},
}};

constexpr std::string_view directionName(Direction d) {
    return nameIn(kDirectionNames, d);
}
constexpr std::optional<Direction> directionNamed(std::string_view name) {
    return valueIn(kDirectionNames, name);
}

}  // namespace game
