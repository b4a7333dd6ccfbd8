#pragma once
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// How a fighting unit attacks, as its roster row names it: a melee unit keeps chasing while it
// strikes. Its name is also the unit's `kind`, which the chase and the hits read; the technique
// of each round is chosen by the unit's type (behaviour/enemy_techniques.hpp).
enum class AttackKind {
    melee,  // blows at close range; keeps chasing while it strikes
    range,  // shots from afar
    hider,  // the hiding toad: shots from its hiding place
    black,  // the dark archers
};

inline constexpr NameTable<AttackKind, 4> kAttackKindNames = {{
    {AttackKind::melee, "melee"},
    {AttackKind::range, "range"},
    {AttackKind::hider, "hider"},
    {AttackKind::black, "black"},
}};

constexpr std::string_view attackKindName(AttackKind k) {
    return nameIn(kAttackKindNames, k);
}
constexpr std::optional<AttackKind> attackKindNamed(std::string_view name) {
    return valueIn(kAttackKindNames, name);
}

}  // namespace game
