#pragma once
#include "platform/input/button.hpp"

namespace game {

// A push-button of the world's HUD. The pop-in hides a button marked `talk` (the talk button)
// or `rest` (the campfire buttons) while the action buttons are up.
struct HudButton : platform::Button {
    using Button::Button;
    bool talk = false;
    bool rest = false;
};

}  // namespace game
