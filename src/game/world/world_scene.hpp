#pragma once

namespace game {

struct GameContext;
struct World;

// Registers the world scene, "map": every visit builds it afresh from the save record.
void registerWorldScene(GameContext& ctx);

// The visit in progress, for tests and tools that drive the game from outside: the world of the
// current "map" scene, or nullptr when the current scene is not the world.
World* currentWorld();

}  // namespace game
