#pragma once
#include "platform/input/button.hpp"

namespace game {

// A push-button of the world's HUD.
struct HudButton : platform::Button {
    using Button::Button;
};

}  // namespace game
