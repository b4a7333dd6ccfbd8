#include "game/services/hearthstone.hpp"

#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"

namespace game {

// The arrival's flash and sound replace this plain appearance.
void teleIn(World& w) {
    if (auto hero = w.hero()) hero->isVisible = true;
    w.ctx.app.usedHearthstone = false;
}

}  // namespace game
