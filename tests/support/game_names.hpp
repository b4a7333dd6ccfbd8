/*
 * Lets GoogleTest print the game's kinds as names instead of raw values: each operator passes its
 * argument to the matching name function. The operators stand in namespace game, where
 * argument-dependent lookup finds them, and are inline because several test sources may include
 * them.
 */
#pragma once
#include <ostream>

#include "game/core/enemy_state_kind.hpp"
#include "game/core/facing.hpp"
#include "game/core/prop_type.hpp"
#include "game/core/unit_kind.hpp"
#include "game/core/unit_type.hpp"

// The game's kinds by their names in test messages and failed expectations.
namespace game {

inline std::ostream& operator<<(std::ostream& os, UnitType t) {
    return os << unitTypeName(t);
}
inline std::ostream& operator<<(std::ostream& os, UnitKind k) {
    return os << unitKindName(k);
}
inline std::ostream& operator<<(std::ostream& os, PropType t) {
    return os << propTypeName(t);
}
inline std::ostream& operator<<(std::ostream& os, Facing f) {
    return os << facingName(f);
}
inline std::ostream& operator<<(std::ostream& os, Direction d) {
    return os << directionName(d);
}
inline std::ostream& operator<<(std::ostream& os, AnimState s) {
    return os << animStateName(s);
}

}  // namespace game
