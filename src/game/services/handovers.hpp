#pragma once
#include <string>

namespace game {

struct World;

// What the dialogue player hands over to when a talk ends: the trade windows (the crafter's is
// in windows/crafter_window.hpp, the key items' activators in key_items.hpp, the campfire's
// buttons in windows/campfire.hpp).
void speakToBlacksmith(World& w);
void displayMerchantUI(World& w,
                       const std::string& kind = "general");  // "general" or "skullVendor"

}  // namespace game
