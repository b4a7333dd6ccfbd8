#pragma once

namespace platform {
class DisplayObject;
}

namespace game {

struct World;

// A red number rising 50 units and fading over a second above an object of the world (10 units
// over the hero, 30 over anything else), then gone. Nothing over a dead object. Being a
// transition, it stands still during a hit-stop.
void showDamageMap(World& w, const platform::DisplayObject& obj, double amount);

}  // namespace game
