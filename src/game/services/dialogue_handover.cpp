#include "game/services/dialogue_handover.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "game/core/talk_target.hpp"
#include "game/records/world.hpp"
#include "game/services/carried_items.hpp"
#include "game/services/key_items.hpp"
#include "game/services/windows/blacksmith_window.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/services/windows/crafter_window.hpp"
#include "game/services/windows/merchant_window.hpp"
#include "game/visit/pause.hpp"

namespace game {
namespace {

// The trade windows keep the world paused until they close; every activator resumes it.
constexpr std::array kHandOvers = {
    HandOver{.talkingTo = TalkTarget::blacksmith,
             .action = speakToBlacksmith,
             .opens = WindowId::blacksmith},
    HandOver{.talkingTo = TalkTarget::merchant,
             .action = [](World& w) { displayMerchantUI(w, Vendor::general); },
             .opens = WindowId::merchant},
    HandOver{
        .talkingTo = TalkTarget::crafter, .action = createCrafterUI, .opens = WindowId::crafter},
    HandOver{.talkingTo = TalkTarget::skullVendor,
             .action = [](World& w) { displayMerchantUI(w, Vendor::skullVendor); },
             .opens = WindowId::merchant},
    HandOver{.talkingTo = TalkTarget::activator,
             .action = activate,
             .needsCarried = &Party::ringCarriedisCarried},
    HandOver{.talkingTo = TalkTarget::blueFire,
             .action = blueFireActivate,
             .clear = HandOverClear::After,
             .resumeAfter = true},
    HandOver{.talkingTo = TalkTarget::boneBlocker,
             .action = boneSoulActivate,
             .needsCarried = &Party::boneSoulCarriedisCarried,
             .clear = HandOverClear::After},
    HandOver{.talkingTo = TalkTarget::branchActivator,
             .action = branchActivate,
             .needsCarried = &Party::blueFireCarriedisCarried,
             .clear = HandOverClear::After},
    HandOver{.talkingTo = TalkTarget::circuitActivator,
             .action = energizeCircuit,
             .clear = HandOverClear::Before},
    HandOver{.talkingTo = TalkTarget::energizedCircuitActivator,
             .action = useCircuit,
             .clear = HandOverClear::Before},
};

}  // namespace

std::span<const HandOver> handOverRows() {
    return kHandOvers;
}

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
    if (row->clear == HandOverClear::Before) w.story.talkingTo = TalkTarget::noOne;
    row->action(w);
    if (row->clear == HandOverClear::After) w.story.talkingTo = TalkTarget::noOne;
    if (row->resumeAfter) resumeGame(w);
}

}  // namespace game
