#include "game/services/new_ability_window.hpp"

#include "platform/core/log.hpp"

namespace game {

// The ability windows with their demonstrations replace this.
void newAbilityWindow(const std::string& ability) {
    platform::log("New ability: ", ability);
}

}  // namespace game
