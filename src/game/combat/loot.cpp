#include "game/combat/loot.hpp"

#include "platform/core/log.hpp"

namespace game {

// The hop, the pick-up and the rewards replace this.
void dropLoot(World&, const std::string& key, const std::string& icon, double x, double y,
              int experience) {
    platform::log("Loot: ", key, " (", icon, ") at ", x, ", ", y, " exp ", experience);
}

}  // namespace game
