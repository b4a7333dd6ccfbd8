/*
 * Fills a table of function pointers with the game's own functions and keeps one shared copy of
 * it. That copy is made on the first dialogueServices() call and returned by reference, so
 * replacing a member affects every later call made through it.
 */
#include "game/shell/dialogue_services.hpp"

#include "game/services/handovers.hpp"
#include "game/world/pause.hpp"

namespace game {

DialogueServices defaultDialogueServices() {
    return {
        .pauseGame = &pauseGame,
        .resumeGame = &resumeGame,
        .speakToBlacksmith = &speakToBlacksmith,
        .displayMerchantUI = &displayMerchantUI,
        .createCrafterUI = &createCrafterUI,
        .activate = &activate,
        .blueFireActivate = &blueFireActivate,
        .boneSoulActivate = &boneSoulActivate,
        .branchActivate = &branchActivate,
        .energizeCircuit = &energizeCircuit,
        .useCircuit = &useCircuit,
        .campfireButtonsShown = &campfireButtonsShown,
    };
}

DialogueServices& dialogueServices() {
    static DialogueServices services = defaultDialogueServices();
    return services;
}

}  // namespace game
