/*
 * Holds the fixed table of abilities and finds rows in it by key. The table is static, so the span
 * and row pointers handed out stay valid for the whole run.
 */
#include "game/services/ability_catalog.hpp"

#include <array>

namespace game {
namespace {

using enum AbilitySource;
using enum AbilityOwner;

// The array's size is written out, so adding a row means raising it. Fields a row leaves out take
// AbilityRow's defaults, and `base` names another row by its key.
constexpr std::array<AbilityRow, 20> kAbilities = {{
    {.key = "combo", .atStart = true, .source = start},
    {.key = "comboLv2", .source = bossDrop},
    {.key = "dodge", .atStart = true, .source = start},
    {.key = "run", .source = bossDrop},
    {.key = "deflect", .source = bossDrop},
    {.key = "deflectLv2", .source = bossDrop},
    {.key = "hook"},
    {.key = "hookLv2", .base = "hook"},
    {.key = "bomb"},
    {.key = "bombLv2", .base = "bomb"},
    {.key = "healPotion", .atStart = true, .source = start},
    {.key = "healPotionLv2", .source = bossDrop, .lootName = "healLv2"},
    {.key = "laser", .atStart = true, .source = start, .owner = robot},
    {.key = "beam", .source = bossDrop, .owner = robot},
    {.key = "scan", .atStart = true, .source = start, .owner = robot},
    {.key = "freeze", .owner = robot},
    {.key = "freezeLv2", .owner = robot, .base = "freeze"},
    {.key = "teleport", .owner = robot},
    {.key = "teleportLv2", .owner = robot, .base = "teleport"},
    {.key = "extraPotion", .source = never, .owner = none},
}};

}  // namespace

std::span<const AbilityRow> AbilityCatalog() {
    return kAbilities;
}

// Matches the exact key only, never lootName: "healPotionLv2" is found, "healLv2" gives nullptr,
// so callers must check the result.
const AbilityRow* findAbility(std::string_view key) {
    for (const AbilityRow& row : kAbilities) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

}  // namespace game
