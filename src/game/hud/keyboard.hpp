#pragma once
#include "platform/input/input.hpp"

namespace game {

struct World;

// The keys that stand in for the action buttons: "a" attack, "s" dodge, "d" laser, "r" freeze,
// "e" hook, "c" bomb, "w" scan, "f" potion. A key going down sends its button's handler "began"
// only while the game runs (no dialogue, window or menu), the hero lives and that button is
// shown in the current layout (so never for an ability not yet owned); going up, the key sends
// "ended" only after a "began" it forwarded, or "cancelled" when the game has stopped meanwhile.
// Returns false so the key also reaches the rest of the application.
bool onKeyboardKey(World& w, const platform::KeyEvent& event);

}  // namespace game
