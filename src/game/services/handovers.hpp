#pragma once

namespace game {

struct World;

// What the dialogue player hands over to when a talk ends: the blacksmith's window and the
// crafter (the merchants' window is in windows/merchant_window.hpp, the key items' activators in
// key_items.hpp, the campfire's buttons in windows/campfire.hpp).
void speakToBlacksmith(World& w);
void createCrafterUI(World& w);

}  // namespace game
