#include "game/screens/area_locks.hpp"

namespace game {

// The screens' own arena blockers replace this: the test screen has no arena to close.
void lockBossArea() {}

}  // namespace game
