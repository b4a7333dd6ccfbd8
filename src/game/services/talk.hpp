#pragma once
#include "platform/input/button.hpp"

namespace game {

struct World;

// The talk button's handler: on "ended" or "cancelled" it talks to whom or what the hero stands
// at (`talkingTo`): a townsperson or an object plays the scenario its story counter, the beaten
// bosses and the carried keys choose (moving the counter on and saving where the story moves),
// and an unlit campfire takes fire. Only a talk that starts something hides the hero's bars, the
// "Menu" button and the mini-map.
void onTalkButtonTap(World& w, const platform::ButtonEvent& event);

}  // namespace game
