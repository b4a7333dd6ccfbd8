#include "game/services/handovers.hpp"

#include "game/world/pause.hpp"
#include "platform/core/log.hpp"

namespace game {

// The trade, crafting and campfire windows arrive with their own subsystem. Until then each
// hand-over logs and gives the world back, so nothing is left paused with nothing to tap.
namespace {
void notYet(const char* what) {
    platform::log(what, ": not available yet");
    resumeGame();
}
}  // namespace

void speakToBlacksmith() { notYet("speakToBlacksmith"); }
void displayMerchantUI(const std::string&) { notYet("displayMerchantUI"); }
void createCrafterUI() { notYet("createCrafterUI"); }
void activate() { notYet("activate"); }
void blueFireActivate() { platform::log("blueFireActivate: not available yet"); }
void boneSoulActivate() { notYet("boneSoulActivate"); }
void branchActivate() { notYet("branchActivate"); }
void energizeCircuit() { notYet("energizeCircuit"); }
void useCircuit() { notYet("useCircuit"); }
void callRestOrTeleport() { platform::log("callRestOrTeleport: not available yet"); }
void hideRestOrTeleport() {}
bool campfireButtonsShown() { return false; }

}  // namespace game
