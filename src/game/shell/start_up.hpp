#pragma once

namespace platform {
class App;
}

namespace game {

// The application's entry, once per launch: prepares the display, the random generator and the
// audio channels, starts the advertising service with the stored consent, installs the
// suspend/resume/exit and back-key handlers, and shows the logo scene.
void startGame(platform::App& app);

}  // namespace game
