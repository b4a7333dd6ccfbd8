#pragma once
#include <string>

namespace game {

struct World;

// What the dialogue player and the world hand over to when a talk ends: the trade windows,
// the crafter and the campfire buttons (the key items' activators are in key_items.hpp).
void speakToBlacksmith(World& w);
void displayMerchantUI(World& w,
                       const std::string& kind = "general");  // "general" or "skullVendor"
void createCrafterUI(World& w);
void callRestOrTeleport(World& w);
void hideRestOrTeleport(World& w);
// True while the campfire's teleport button is shown (the campfire buttons are up).
bool campfireButtonsShown(World& w);

}  // namespace game
