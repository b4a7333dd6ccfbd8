#pragma once
#include "platform/input/button.hpp"

namespace game {

struct World;

// Handler of the potion button and of the key "f". Holding fills the drink meter; letting go of
// a press that began drinks a potion when one is left and no drink is under way.
void onPotionButton(World& w, const platform::ButtonEvent& event);

// Drinks one potion: it is spent at once, and 500 ms later the hero heals 60% of his maximum
// health plus 1 to a tenth of it (80% with a full meter and `healPotionLv2`), never above the
// maximum. He may drink again 50 ms after the heal.
void drinkHealPotion(World& w);

}  // namespace game
