#pragma once
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// The one thing the hero is busy with, if any: these exclude each other, so they are one value
// rather than a flag each. A dash is not among them: a dodge may run through a sword step or a
// planting, and a charge strike's blade swings while its dash still runs (Hero::isDashing).
enum class HeroAction {
    idle,
    attacking,
    planting,
    pulling,
    drinking,
};

inline constexpr NameTable<HeroAction, 5> kHeroActionNames = {{
    {HeroAction::idle, "idle"},
    {HeroAction::attacking, "attacking"},
    {HeroAction::planting, "planting"},
    {HeroAction::pulling, "pulling"},
    {HeroAction::drinking, "drinking"},
}};

constexpr std::string_view heroActionName(HeroAction a) {
    return nameIn(kHeroActionNames, a);
}
constexpr std::optional<HeroAction> heroActionNamed(std::string_view name) {
    return valueIn(kHeroActionNames, name);
}

}  // namespace game
