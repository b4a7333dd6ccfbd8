#pragma once
#include "platform/input/button.hpp"

namespace game {

// The talk button's handler: on "ended" or "cancelled" it talks to whom or what the hero stands
// at (`talkingTo`).
void onTalkButtonTap(const platform::ButtonEvent& event);

}  // namespace game
