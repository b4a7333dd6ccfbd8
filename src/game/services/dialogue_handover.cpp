#include "game/services/dialogue_handover.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "game/core/talk_target.hpp"
#include "game/records/world.hpp"
#include "game/services/carried_items.hpp"
#include "game/services/handovers.hpp"
#include "game/services/key_items.hpp"
#include "game/visit/pause.hpp"

namespace game {
namespace {

// When `talkingTo` goes back to "noOne" around the action: before it, so that the resume the
// action ends with takes the path for nobody; after it, for actions that resume later or not at
// all; or never, so that the resume offers the talk button again.
enum class Clear { Never, Before, After };

struct HandOver {
    TalkTarget talkingTo;
    void (*action)(World&);
    // The action needs this key item carried by the robot; without it the world is only resumed.
    bool Party::*needsCarried = nullptr;
    Clear clear = Clear::Never;
    bool resumeAfter = false;  // the action does not resume by itself
};

// The trade windows keep the world paused until they close; every activator resumes it.
constexpr std::array kHandOvers = {
    HandOver{.talkingTo = TalkTarget::blacksmith, .action = speakToBlacksmith},
    HandOver{.talkingTo = TalkTarget::merchant,
             .action = [](World& w) { displayMerchantUI(w, "general"); }},
    HandOver{.talkingTo = TalkTarget::crafter, .action = createCrafterUI},
    HandOver{.talkingTo = TalkTarget::skullVendor,
             .action = [](World& w) { displayMerchantUI(w, "skullVendor"); }},
    HandOver{.talkingTo = TalkTarget::activator,
             .action = activate,
             .needsCarried = &Party::ringCarriedisCarried},
    HandOver{.talkingTo = TalkTarget::blueFire,
             .action = blueFireActivate,
             .clear = Clear::After,
             .resumeAfter = true},
    HandOver{.talkingTo = TalkTarget::boneBlocker,
             .action = boneSoulActivate,
             .needsCarried = &Party::boneSoulCarriedisCarried,
             .clear = Clear::After},
    HandOver{.talkingTo = TalkTarget::branchActivator,
             .action = branchActivate,
             .needsCarried = &Party::blueFireCarriedisCarried,
             .clear = Clear::After},
    HandOver{.talkingTo = TalkTarget::circuitActivator,
             .action = energizeCircuit,
             .clear = Clear::Before},
    HandOver{.talkingTo = TalkTarget::energizedCircuitActivator,
             .action = useCircuit,
             .clear = Clear::Before},
};

}  // namespace

void handOverAfterScenario(World& w) {
    // An action may end the visit (a resume after the hero's death leaves for the title): the
    // record stays readable until this returns.
    const std::shared_ptr<World> holdVisit = w.weak().lock();
    if (w.story.talkingTo == TalkTarget::campfire) {
        // At a lit campfire its rest, teleport and potion buttons are still up and lead on, so
        // the world stays paused for them. At one not yet lit nothing on screen would lead on.
        w.story.talkingTo = TalkTarget::noOne;
        if (!campfireButtonsShown(w)) resumeGame(w);
        return;
    }
    auto row = std::find_if(kHandOvers.begin(), kHandOvers.end(),
                            [&w](const HandOver& h) { return h.talkingTo == w.story.talkingTo; });
    if (row == kHandOvers.end() || (row->needsCarried && !(w.party.*row->needsCarried))) {
        resumeGame(w);
        return;
    }
    if (row->clear == Clear::Before) w.story.talkingTo = TalkTarget::noOne;
    row->action(w);
    if (row->clear == Clear::After) w.story.talkingTo = TalkTarget::noOne;
    if (row->resumeAfter) resumeGame(w);
}

}  // namespace game
