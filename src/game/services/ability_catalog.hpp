#pragma once
#include <span>
#include <string_view>

namespace game {

// How an ability comes to the hero.
enum class AbilitySource { start, bossDrop, crafted, never };
// Whose page of the in-game menu lists it.
enum class AbilityOwner { hero, robot, none };

// One key of the `ability` record of the save: owned from the start or not, how it is gained
// (a level-2 ability once its `base` is owned), the loot name of its boss drop where that
// differs from the key, and whose it is.
struct AbilityRow {
    std::string_view key;
    bool atStart = false;
    AbilitySource source = AbilitySource::crafted;
    AbilityOwner owner = AbilityOwner::hero;
    std::string_view base = {};
    std::string_view lootName = {};
};

// The keys of the `ability` record, in the save's order.
std::span<const AbilityRow> AbilityCatalog();
// The row of a key, or nullptr.
const AbilityRow* findAbility(std::string_view key);

}  // namespace game
