#pragma once
#include <string>

namespace game {

// What the dialogue player and the world hand over to when a talk ends: the trade windows,
// the crafter, the campfire buttons and the key-item activators.
void speakToBlacksmith();
void displayMerchantUI(const std::string& kind = "general");  // "general" or "skullVendor"
void createCrafterUI();
void activate();
void blueFireActivate();
void boneSoulActivate();
void branchActivate();
void energizeCircuit();
void useCircuit();
void callRestOrTeleport();
void hideRestOrTeleport();
// True while the campfire's teleport button is shown (the campfire buttons are up).
bool campfireButtonsShown();

}  // namespace game
