#pragma once

namespace game {

struct GameContext;
struct World;

// Registers the world scene, "map": every visit builds it afresh from the save record.
void registerWorldScene(GameContext& ctx);

// The visit in progress, for tests and tools that drive the game from outside: the world the
// "map" scene holds while it exists, or nullptr.
World* currentWorld(GameContext& ctx);

}  // namespace game
