#include "game/services/talk.hpp"

#include "platform/core/log.hpp"

namespace game {

// The townspeople's and objects' talks replace this.
void onTalkButtonTap(const platform::ButtonEvent& event) {
    if (event.phase == platform::ButtonPhase::Ended) platform::log("Talk: nobody answers yet");
}

}  // namespace game
