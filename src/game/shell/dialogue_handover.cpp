#include "game/shell/dialogue_handover.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/shell/dialogue_services.hpp"
#include "game/world/world_state.hpp"

namespace game {
namespace {

// When `talkingTo` goes back to "noOne" around the action: before it, so that the resume the
// action ends with takes the path for nobody; after it, for actions that resume later or not at
// all; or never, so that the resume offers the talk button again.
enum class Clear { Never, Before, After };

struct HandOver {
    std::string_view talkingTo;
    void (*action)(DialogueServices&);
    // The action needs this key item carried; without it the world is only resumed.
    bool WorldState::*needsCarried = nullptr;
    Clear clear = Clear::Never;
    bool resumeAfter = false;  // the action does not resume by itself
};

// The trade windows keep the world paused until they close; every activator resumes it.
constexpr std::array kHandOvers = {
    HandOver{.talkingTo = "blacksmith",
             .action = [](DialogueServices& s) { s.speakToBlacksmith(); }},
    HandOver{.talkingTo = "merchant",
             .action = [](DialogueServices& s) { s.displayMerchantUI("general"); }},
    HandOver{.talkingTo = "crafter", .action = [](DialogueServices& s) { s.createCrafterUI(); }},
    HandOver{.talkingTo = "skullVendor",
             .action = [](DialogueServices& s) { s.displayMerchantUI("skullVendor"); }},
    HandOver{.talkingTo = "activator",
             .action = [](DialogueServices& s) { s.activate(); },
             .needsCarried = &WorldState::ringCarriedisCarried},
    HandOver{.talkingTo = "blueFire",
             .action = [](DialogueServices& s) { s.blueFireActivate(); },
             .clear = Clear::After,
             .resumeAfter = true},
    HandOver{.talkingTo = "boneBlocker",
             .action = [](DialogueServices& s) { s.boneSoulActivate(); },
             .needsCarried = &WorldState::boneSoulCarriedisCarried,
             .clear = Clear::After},
    HandOver{.talkingTo = "branchActivator",
             .action = [](DialogueServices& s) { s.branchActivate(); },
             .needsCarried = &WorldState::blueFireCarriedisCarried,
             .clear = Clear::After},
    HandOver{.talkingTo = "circuitActivator",
             .action = [](DialogueServices& s) { s.energizeCircuit(); },
             .clear = Clear::Before},
    HandOver{.talkingTo = "energizedCircuitActivator",
             .action = [](DialogueServices& s) { s.useCircuit(); },
             .clear = Clear::Before},
};

}  // namespace

void handOverAfterScenario() {
    DialogueServices& services = dialogueServices();
    WorldState* w = world();
    if (!w) {
        services.resumeGame();
        return;
    }
    if (w->talkingTo == "campfire") {
        // At a lit campfire its rest, teleport and potion buttons are still up and lead on, so
        // the world stays paused for them. At one not yet lit nothing on screen would lead on.
        w->talkingTo = "noOne";
        if (!services.campfireButtonsShown()) services.resumeGame();
        return;
    }
    auto row = std::find_if(kHandOvers.begin(), kHandOvers.end(),
                            [w](const HandOver& h) { return h.talkingTo == w->talkingTo; });
    if (row == kHandOvers.end() || (row->needsCarried && !(w->*row->needsCarried))) {
        services.resumeGame();
        return;
    }
    if (row->clear == Clear::Before) w->talkingTo = "noOne";
    row->action(services);
    // The action may have ended the world visit; only a visit still in progress is touched.
    if (row->clear == Clear::After && world() == w) w->talkingTo = "noOne";
    if (row->resumeAfter) services.resumeGame();
}

}  // namespace game
