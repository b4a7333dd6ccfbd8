#pragma once
#include "platform/input/button.hpp"

namespace game {

// A push-button of the world's HUD.
struct HudButton : platform::Button {
    using Button::Button;
    // One of the campfire's service buttons: its pop ends hidden under the action buttons, as the
    // talk button's does.
    bool rest = false;
};

}  // namespace game
