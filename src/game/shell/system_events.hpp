#pragma once
#include <string>

#include "platform/input/input.hpp"

namespace game {

struct GameContext;

// The application's suspend, resume and exit: a suspend stands audio, timers and transitions
// still (nothing is saved), a resume carries them on, the exit releases every loaded sound.
void onSystemEvent(GameContext& ctx, const std::string& type);

// The hardware back key does nothing on Android (true: consumed); every other key event is left
// to the platform and to the world scene's keys.
bool onKeyEvent(const platform::KeyEvent& event);

}  // namespace game
