#pragma once
#include <span>

#include "game/core/stage_numbers.hpp"
#include "game/screens/screen_def.hpp"

namespace game {

struct GameContext;

// The 26 screens of the world by stage number (stages 1 to 20 on the surface, 21 to 26
// underground), in stage order.
std::span<const ScreenDef* const> screenDefs();

// The game's screen of that stage, or nullptr outside 1 to 26.
const ScreenDef* gameScreenDef(int stage);

// The screen a visit builds for that stage: the game's, unless the context puts screens of its
// own in place (tests and benchmarks build plain fields, screens/test_field.hpp).
const ScreenDef* screenDefFor(const GameContext& ctx, int stage);

}  // namespace game
