#pragma once
#include "platform/input/input.hpp"

namespace game {

// The keys that stand in for the HUD buttons; returns false so the key also reaches the rest of
// the application.
bool onKeyboardKey(const platform::KeyEvent& event);

}  // namespace game
