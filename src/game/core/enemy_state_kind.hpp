#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/name_table.hpp"

namespace game {

// What an enemy is doing; one step function switches on it each frame.
enum class EnemyState {
    patrol,
    idle,
    chase,
    attack,
    return_,  // walks back to where it was placed
    dead,
    notpatrol,  // the thrown mini toad until its throw ends: no step at all
    none,       // the bot bomb, animals and townspeople: no state of their own
};

inline constexpr NameTable<EnemyState, 8> kEnemyStateNames = {{
    {EnemyState::patrol, "patrol"},
    {EnemyState::idle, "idle"},
    {EnemyState::chase, "chase"},
    {EnemyState::attack, "attack"},
    {EnemyState::return_, "return"},
    {EnemyState::dead, "dead"},
    {EnemyState::notpatrol, "notpatrol"},
    {EnemyState::none, "none"},
}};

constexpr std::string_view enemyStateName(EnemyState s) {
    return nameIn(kEnemyStateNames, s);
}
constexpr std::optional<EnemyState> enemyStateNamed(std::string_view name) {
    return valueIn(kEnemyStateNames, name);
}

// The animation state of an enemy, `stateAnim`: an attack begins with the attack state, every
// technique ends with the walk state, and the damage handler sets the death state. A fresh unit
// has none, which counts as walking.
enum class AnimState : std::uint8_t { none, walk, attack, death };

inline constexpr NameTable<AnimState, 4> kAnimStateNames = {{
    {AnimState::none, ""},
    {AnimState::walk, "walk"},
    {AnimState::attack, "attack"},
    {AnimState::death, "death"},
}};

constexpr std::string_view animStateName(AnimState s) {
    return nameIn(kAnimStateNames, s);
}

}  // namespace game
