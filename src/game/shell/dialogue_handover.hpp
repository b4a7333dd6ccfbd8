#pragma once

namespace game {

// What follows the last line of a scenario, chosen by whom or what the hero stands at: a trade
// window, an activator's action, or the world given back. Outside the world scene there is
// nobody to hand over to and the world is only resumed (which does nothing unless paused).
void handOverAfterScenario();

}  // namespace game
