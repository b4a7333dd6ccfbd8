/*
 * Holds the table of material keys that have an icon and turns such a key into its image path.
 */
#include "game/services/windows/ingredient_images.hpp"

#include <algorithm>
#include <array>

#include "game/core/item_names.hpp"

namespace game {
namespace {

// The size must match the rows: a spare slot would hold an empty key, and ingredientImage would
// then accept an empty id.
constexpr std::array<std::string_view, 33> kIngredientKeys = {
    "iron",    "wood",      "gem",     "lithium", "gold",  "amethyst", "coal",
    "emerald", "moonstone", "opal",    "rock",    "ruby",  "sapphire", "spinel",
    "topaz",   "bone",      "leather", "cotton",  "coin",  "skull",    "stick",
    "vial",    "leaf",      "berry",   "flower",  "rope",  "chili",    "feather",
    "clay",    "cactus",    "metal",   "silver",  "heart",
};

}  // namespace

std::span<const std::string_view> ingredientKeys() {
    return kIngredientKeys;
}

// The key must match a row exactly, case included.
std::optional<std::string> ingredientImage(std::string_view key) {
    if (std::find(kIngredientKeys.begin(), kIngredientKeys.end(), key) == kIngredientKeys.end()) {
        return std::nullopt;
    }
    return std::string(kMapItemsFolder) + std::string(key) + ".png";
}

}  // namespace game
