#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

// `ingredientImages`: the materials the potion window, the blacksmith and the crafter show, in
// their order. Each one's icon is "Background/mapItems/" + key + ".png".
std::span<const std::string_view> ingredientKeys();

// The icon of a material of the table, or nothing for a key it lacks (apple, bread, meat): those
// who may meet one draw its path themselves.
std::optional<std::string> ingredientImage(std::string_view key);

}  // namespace game
