#include "game/world/keyboard.hpp"

namespace game {

// The key map to the action buttons replaces this.
bool onKeyboardKey(const platform::KeyEvent&) {
    return false;
}

}  // namespace game
