#pragma once
#include <span>

#include "game/hud/hud_actions.hpp"

namespace game {

struct World;

// Where the world scene ties the layers below the content to the content: the hooks of the
// visit and the handler of every HUD action.
void bindWorldHooks(World& w);
std::span<const HudBinding> hudBindings();

}  // namespace game
