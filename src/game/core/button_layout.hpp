#pragma once
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// `whichButton`: which set of HUD buttons is up. The action buttons, or the talk button in one
// of its modes.
enum class ButtonLayout {
    heroButtons,
    talk,
    activator,
    circuitActivator,
    energizedCircuitActivator,
};

inline constexpr NameTable<ButtonLayout, 5> kButtonLayoutNames = {{
    {ButtonLayout::heroButtons, "heroButtons"},
    {ButtonLayout::talk, "talk"},
    {ButtonLayout::activator, "activator"},
    {ButtonLayout::circuitActivator, "circuitActivator"},
    {ButtonLayout::energizedCircuitActivator, "energizedCircuitActivator"},
}};

constexpr std::string_view buttonLayoutName(ButtonLayout b) {
    return nameIn(kButtonLayoutNames, b);
}
constexpr std::optional<ButtonLayout> buttonLayoutNamed(std::string_view name) {
    return valueIn(kButtonLayoutNames, name);
}

}  // namespace game
