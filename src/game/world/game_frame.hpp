#pragma once

namespace game {

struct World;

// Per frame, in this order: the depth sort, the robot's follow and facing, the enemies' health
// bars, the hero's target points, the position-triggered story steps (once the visit reads
// positions), the sprint ramp, stamina (unless sprinting or attacking), the robot's ammunition,
// the six charge meters, the hero's bars, and one state step for every living enemy, last placed
// first (none during a hit-stop). A scenario started here pauses the game, yet the frame
// finishes.
void onGameFrame(World& w);

}  // namespace game
