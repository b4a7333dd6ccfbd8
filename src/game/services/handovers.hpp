#pragma once
#include <string>

namespace game {

struct World;

// What the dialogue player and the world hand over to when a talk ends: the trade windows,
// the crafter, the campfire buttons and the key-item activators.
void speakToBlacksmith(World& w);
void displayMerchantUI(World& w,
                       const std::string& kind = "general");  // "general" or "skullVendor"
void createCrafterUI(World& w);
void activate(World& w);
void blueFireActivate();
void boneSoulActivate(World& w);
void branchActivate(World& w);
void energizeCircuit(World& w);
void useCircuit(World& w);
void callRestOrTeleport(World& w);
void hideRestOrTeleport(World& w);
// True while the campfire's teleport button is shown (the campfire buttons are up).
bool campfireButtonsShown(World& w);

}  // namespace game
