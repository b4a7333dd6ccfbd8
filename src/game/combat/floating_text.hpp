#pragma once
#include <string>

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

// A number rising 50 units and fading over a second above an object of the world (10 units over
// the hero, 30 over anything else), then gone; nothing over a dead object. Green for a heal when
// the object's `isHealing` is set, yellow with "Xp" after it for experience when its `expGain`
// is set (each flag is used up by this number), red for damage otherwise. Being a transition, it
// stands still during a hit-stop.
void showDamageMap(World& w, platform::DisplayObject& obj, double amount);

// A larger white word ("Level Up", "Power Up") rising 15 units from 5 above an object while it
// grows to 1.2 and fades over a second; nothing over a dead object.
void showSpellMap(World& w, const platform::DisplayObject& obj, const std::string& text);

}  // namespace game
