#pragma once

namespace game {

struct World;

// What the dialogue player hands over to when a talk ends: the blacksmith's window (the
// crafter's is in windows/crafter_window.hpp, the merchants' in windows/merchant_window.hpp, the
// key items' activators in key_items.hpp, the campfire's buttons in windows/campfire.hpp).
void speakToBlacksmith(World& w);

}  // namespace game
