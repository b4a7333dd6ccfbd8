/*
 * Keeps the crafter's price list as one constant array and answers lookups over it. The rows have
 * static storage, so the span and the pointers handed out stay valid for the whole run and nothing
 * is to be freed. A second-level row is tied to its base by text alone: its `requiresAbility`
 * repeats the base row's `key`, so renaming a base key means changing both rows.
 */
#include "game/services/windows/ability_recipes.hpp"

#include <algorithm>

namespace game {
namespace {

// The row order is what callers of `abilityRecipes` walk through. The size in the type has to
// follow the rows: a ninth row without raising it does not compile, while a removed row leaves a
// blank, value-initialised recipe at the end.
constexpr std::array<AbilityRecipe, 8> kRecipes = {{
    {.key = "teleport",
     .name = "Teleport",
     .sprite = "Background/abilities/teleport.png",
     .materials = {{{"flower", 5}, {"sapphire", 1}}},
     .coinCost = 200,
     .level = 1,
     .desc = "Instantly teleport to your Home Campfire."},
    {.key = "hook",
     .name = "Hook",
     .sprite = "Background/abilities/hook.png",
     .materials = {{{"bone", 10}, {"rope", 1}}},
     .coinCost = 300,
     .level = 1,
     .desc = "Pull an enemy or certain map objects toward you."},
    {.key = "freeze",
     .name = "Freeze",
     .sprite = "Background/abilities/freeze.png",
     .materials = {{{"skull", 5}, {"emerald", 1}}},
     .coinCost = 400,
     .level = 1,
     .desc = "Freeze enemies in place and solidify lava."},
    {.key = "bomb",
     .name = "Bomb",
     .sprite = "Background/abilities/bomb.png",
     .materials = {{{"coal", 5}, {"opal", 1}}},
     .coinCost = 100,
     .level = 1,
     .desc = "Deal explosive damage and destroy small rocks."},
    {.key = "teleportLv2",
     .name = "Teleport Lv2",
     .sprite = "Background/abilities/teleportLv2.png",
     .materials = {{{"stick", 4}, {"amethyst", 1}}},
     .coinCost = 1000,
     .level = 2,
     .requiresAbility = "teleport",
     .desc = "Teleport to any Campfire"},
    // The hook's second level fastens a bomb: its icon is the hook bomb's.
    {.key = "hookLv2",
     .name = "Hook Lv2",
     .sprite = "Background/abilities/hookBomb.png",
     .materials = {{{"iron", 3}, {"topaz", 1}}},
     .coinCost = 800,
     .level = 2,
     .requiresAbility = "hook",
     .desc = "Hold the Hook button to attach a bomb to the target."},
    {.key = "freezeLv2",
     .name = "Freeze Lv2",
     .sprite = "Background/abilities/freezeLv2.png",
     .materials = {{{"cactus", 5}, {"ruby", 1}}},
     .coinCost = 700,
     .level = 2,
     .requiresAbility = "freeze",
     .desc = "Hold the Freeze button to freeze enemies for a longer."},
    {.key = "bombLv2",
     .name = "Bomb Lv2",
     .sprite = "Background/abilities/bombLv2.png",
     .materials = {{{"metal", 1}, {"moonstone", 1}}},
     .coinCost = 600,
     .level = 2,
     .requiresAbility = "bomb",
     .desc = "Hold the Bomb button to create a larger bomb, destroy big rocks."},
}};

}  // namespace

std::span<const AbilityRecipe> abilityRecipes() {
    return kRecipes;
}

const AbilityRecipe* findRecipe(std::string_view key) {
    // The match is exact, so "hook" finds the base row and not "hookLv2".
    auto row = std::find_if(kRecipes.begin(), kRecipes.end(),
                            [key](const AbilityRecipe& r) { return r.key == key; });
    return row == kRecipes.end() ? nullptr : &*row;
}

const AbilityRecipe* secondLevelOf(std::string_view baseKey) {
    auto row = std::find_if(kRecipes.begin(), kRecipes.end(), [baseKey](const AbilityRecipe& r) {
        // For "hook" this stops at "hookLv2"; for "hookLv2" it finds nothing, since no row
        // requires a second level, and the result is nullptr.
        return r.level == 2 && r.requiresAbility == baseKey;
    });
    return row == kRecipes.end() ? nullptr : &*row;
}

}  // namespace game
