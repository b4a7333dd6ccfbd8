#include "game/combat/freeze_crystal.hpp"

namespace game {

// The freeze and its crystal replace this: nothing is frozen yet.
void checkCrack(World&, EnemyUnit&) {}

}  // namespace game
