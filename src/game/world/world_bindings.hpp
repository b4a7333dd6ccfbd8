#pragma once
#include <optional>
#include <span>

#include "game/hud/hud_actions.hpp"
#include "game/visit/visit_record.hpp"

namespace game {

struct World;

// Where the world scene ties the layers below the content to the content: the hooks of the
// visit, the handler of every HUD action, the screens' sizes for the save record.
void bindWorldHooks(World& w);
std::span<const HudBinding> hudBindings();
std::optional<MapSize> screenMapSize(int screen);

}  // namespace game
