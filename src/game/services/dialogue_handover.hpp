#pragma once

namespace game {

struct World;

// What follows the last line of a scenario over the visit, chosen by whom or what the hero
// stands at (`talkingTo`): a trade window, an activator's action, or the world given back. The
// world scene calls it when the dialogue player reports the scenario read.
void handOverAfterScenario(World& w);

}  // namespace game
