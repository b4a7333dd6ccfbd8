#pragma once
#include <array>
#include <span>
#include <string_view>

namespace game {

// One material a recipe takes: an inventory key and how many of it.
struct RecipeMaterial {
    std::string_view id;
    int qty;
};

// `abilityRecipes`: what the crafter asks for an ability. `key` is the ability's key in the
// save's `ability` record; a level-2 recipe can be crafted only once `requiresAbility` is owned.
struct AbilityRecipe {
    std::string_view key;
    std::string_view name;
    std::string_view sprite;  // the icon on its cell and in the result slot
    std::array<RecipeMaterial, 2> materials;
    int coinCost;
    int level;  // 1 or 2
    std::string_view requiresAbility = {};
    std::string_view desc = {};
};

// Every recipe: the four base abilities, then their second levels, in the grid's row order.
std::span<const AbilityRecipe> abilityRecipes();
// The recipe that unlocks `key`, or nullptr.
const AbilityRecipe* findRecipe(std::string_view key);
// The second level of a base recipe (the recipe that requires it), or nullptr.
const AbilityRecipe* secondLevelOf(std::string_view baseKey);

}  // namespace game
