#pragma once

namespace platform {
class App;
}

namespace game {

struct GameContext;

// The start-up, once per launch, after the scenes are registered: finds the game's data folder
// (saying where, or that there is none), prepares the display, the random generator and the
// audio channels, starts the advertising service with the stored consent, installs the
// suspend/resume/exit and back-key handlers, and shows the logo scene.
void startUp(platform::App& app, GameContext& ctx);

}  // namespace game
