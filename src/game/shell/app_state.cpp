/*
 * Holds the run's single `AppState`; a reset restores its defaults in place.
 */
#include "game/shell/app_state.hpp"

namespace game {
namespace {
AppState g_state;
}

AppState& appState() { return g_state; }
void resetAppState() { g_state = AppState{}; }

}  // namespace game
