#include "game/services/hearthstone.hpp"

#include "game/shell/app_state.hpp"
#include "game/world/hero.hpp"
#include "game/world/world_state.hpp"

namespace game {

// The arrival's flash and sound replace this plain appearance.
void teleIn() {
    if (auto hero = worldHero()) hero->isVisible = true;
    appState().usedHearthstone = false;
}

}  // namespace game
