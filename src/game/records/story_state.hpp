#pragma once
#include "game/core/talk_target.hpp"

namespace game {

// The story and dialogue flags of the visit.
struct StoryState {
    TalkTarget talkingTo = TalkTarget::noOne;  // whom or what the hero stands beside
    bool showcaseOrStory = false;              // a scenario or an ability window is open
    bool startReadingPosition = false;
    bool playerMapLose = false;  // the hero has died; the next resume returns to the title
    bool showingNewAbility = false;
    bool strongEnemyMapLeft = true, strongEnemyMapRight = true;
};

}  // namespace game
