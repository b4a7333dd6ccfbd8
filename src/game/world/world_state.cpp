#include "game/world/world_state.hpp"

namespace game {
namespace {
WorldState* g_world = nullptr;
}

WorldState* world() { return g_world; }
void setWorld(WorldState* w) { g_world = w; }

}  // namespace game
