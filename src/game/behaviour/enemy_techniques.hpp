#pragma once
#include "game/roster/attack_kind.hpp"

namespace game {

struct World;
struct EnemyUnit;

// What lands at the end of an attack round: a blow, a shot, a blast.
using Technique = void (*)(World& w, EnemyUnit& enemy);

// The techniques of one attack kind. A new kind is a new row.
struct TechniqueRow {
    AttackKind kind;
    Technique strike;  // what each round of the attack loop ends in
};

// The row of an attack kind; every kind has one.
const TechniqueRow& techniquesFor(AttackKind kind);

}  // namespace game
