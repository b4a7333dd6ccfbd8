#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// A unit's family, its `kind`: how a fighter attacks, as its roster row names it, or the animal.
// A melee unit keeps chasing while it strikes; the hider shoots from its hiding place; hits,
// freeze, hook and loot treat an animal as an animal. Townspeople have none.
enum class UnitKind : std::uint8_t {
    melee,  // blows at close range; keeps chasing while it strikes
    range,  // shots from afar
    hider,  // the hiding toad: shots from its hiding place
    black,  // the dark archers
    animal,
    none,  // townspeople
};

inline constexpr NameTable<UnitKind, 6> kUnitKindNames = {{
    {UnitKind::melee, "melee"},
    {UnitKind::range, "range"},
    {UnitKind::hider, "hider"},
    {UnitKind::black, "black"},
    {UnitKind::animal, "animal"},
    {UnitKind::none, ""},
}};

constexpr std::string_view unitKindName(UnitKind k) {
    return nameIn(kUnitKindNames, k);
}
constexpr std::optional<UnitKind> unitKindNamed(std::string_view name) {
    return valueIn(kUnitKindNames, name);
}

// The kinds a fighting unit's row may give it.
constexpr bool isFightingKind(UnitKind k) {
    return k != UnitKind::animal && k != UnitKind::none;
}

}  // namespace game
