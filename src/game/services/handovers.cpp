#include "game/services/handovers.hpp"

#include "game/shell/audio_manager.hpp"
#include "game/world/pause.hpp"
#include "game/world/world_state.hpp"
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

void speakToBlacksmith() {
    notYet("speakToBlacksmith");
}
void displayMerchantUI(const std::string&) {
    notYet("displayMerchantUI");
}
void createCrafterUI() {
    notYet("createCrafterUI");
}
void activate() {
    notYet("activate");
}
void blueFireActivate() {
    platform::log("blueFireActivate: not available yet");
}
void boneSoulActivate() {
    notYet("boneSoulActivate");
}
void branchActivate() {
    notYet("branchActivate");
}
void energizeCircuit() {
    notYet("energizeCircuit");
}
void useCircuit() {
    notYet("useCircuit");
}
// The campfire's rest, teleport and potion buttons arrive with the campfire; until then only
// whether they would be up is kept.
void callRestOrTeleport() {
    if (WorldState* w = world()) w->campfireButtonsUp = true;
    audioManager().playSound("beep");
}
void hideRestOrTeleport() {
    if (WorldState* w = world()) w->campfireButtonsUp = false;
}
bool campfireButtonsShown() {
    WorldState* w = world();
    return w && w->campfireButtonsUp;
}

}  // namespace game
