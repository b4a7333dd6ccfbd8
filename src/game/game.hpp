#pragma once

namespace platform {
class App;
}

namespace game {

struct GameContext;

// Registers every scene of the game under the name the game goes to it by: "logo", "opening",
// "loading" and "map", each given the context it works in.
void registerGameScenes(GameContext& ctx);

// The game's entry: makes the game context (kept by the app for its whole run), registers the
// scenes and runs the start-up, which ends by going to the logo. The context is handed back for
// whoever drives the game from outside (a bot reading the world); the app keeps it alive.
GameContext& startGame(platform::App& app);

}  // namespace game
