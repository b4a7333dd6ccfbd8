#pragma once
#include <string_view>

namespace game {

// How an enemy type goes about the state machine: what it does on patrol, whether the state
// step moves it at all, which stand-off points it keeps to and whether it fights. The default
// row is the common enemy; a type that differs has a row.
struct EnemyConduct {
    enum class OnPatrol {
        walk,       // walks its patrol square
        standIdle,  // stands, showing "idle" once
    };
    std::string_view type;
    OnPatrol onPatrol = OnPatrol::walk;
    // Its own moves steer it (the panda and the dark hunter): no chase and no patrol step.
    bool movesByItsMoves = false;
    // Keeps to the far stand-off points (72 units from the hero) instead of the near ones.
    bool keepsFar = false;
    // The activators are targets, not fighters: they never turn aggressive, chase, go home or
    // attack, whatever hits them.
    bool fights = true;
};

// The row of an enemy type (the common enemy's for a type without a row of its own).
const EnemyConduct& conductOf(std::string_view type);

}  // namespace game
