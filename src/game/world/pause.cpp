#include "game/world/pause.hpp"

#include "game/shell/app_state.hpp"

namespace game {

// Until the world scene lands: only the paused flag.
void pauseGame() { appState().gameIsPaused = true; }
void resumeGame() { appState().gameIsPaused = false; }

}  // namespace game
