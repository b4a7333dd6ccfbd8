#pragma once
#include <ostream>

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

}  // namespace game
