#pragma once
#include "platform/input/button.hpp"

namespace game {

struct World;

// Handler of the dodge button and of the key "s": held, the hero sprints; let go, he dodges
// along the last joystick direction (the way he faces when it has none), if the dodge is ready
// again (400 ms after the last one), his stamina is above 3 and he is not yet running. Otherwise
// the sprint just ends. Ignored while the stage is being left.
void onDodgeButton(World& w, const platform::ButtonEvent& event);

}  // namespace game
