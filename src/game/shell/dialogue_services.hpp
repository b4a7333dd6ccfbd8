#pragma once
#include <string>

namespace game {

// What the dialogue player calls in the world around it: the pause and resume of the world and
// the windows and activators a talk hands over to. By default the game's own functions; a test
// may put recorders in their place to watch a hand-over without a world scene.
struct DialogueServices {
    void (*pauseGame)();
    void (*resumeGame)();
    void (*speakToBlacksmith)();
    void (*displayMerchantUI)(const std::string& kind);
    void (*createCrafterUI)();
    void (*activate)();
    void (*blueFireActivate)();
    void (*boneSoulActivate)();
    void (*branchActivate)();
    void (*energizeCircuit)();
    void (*useCircuit)();
    bool (*campfireButtonsShown)();
};

// The game's own functions.
DialogueServices defaultDialogueServices();
// The set in use (the defaults until replaced).
DialogueServices& dialogueServices();

}  // namespace game
