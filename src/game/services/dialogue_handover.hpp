#pragma once
#include <optional>
#include <span>

#include "game/core/talk_target.hpp"
#include "game/records/party.hpp"
#include "game/records/window_stack.hpp"

namespace game {

struct World;

// When `talkingTo` goes back to "noOne" around a hand-over's action: before it, so that the
// resume the action ends with takes the path for nobody; after it, for actions that resume later
// or not at all; or never, so that the resume offers the talk button again.
enum class HandOverClear { Never, Before, After };

// One row of the hand-over table: what the end of a scenario with `talkingTo` leads to.
struct HandOver {
    TalkTarget talkingTo;
    void (*action)(World&);
    // The window the action opens, if it opens one.
    std::optional<WindowId> opens = std::nullopt;
    // The action needs this key item carried by the robot; without it the world is only resumed.
    bool Party::*needsCarried = nullptr;
    HandOverClear clear = HandOverClear::Never;
    bool resumeAfter = false;  // the action does not resume by itself
};

// Every row, in the order they are tried.
std::span<const HandOver> handOverRows();

// What follows the last line of a scenario over the visit, chosen by whom or what the hero
// stands at (`talkingTo`): a trade window, an activator's action, or the world given back. The
// world scene calls it when the dialogue player reports the scenario read.
void handOverAfterScenario(World& w);

}  // namespace game
