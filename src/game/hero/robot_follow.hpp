#pragma once

namespace game {

struct World;

// Per frame: the robot closes its `distanToHero` share of the gap to the hero (4%, 0.8% while
// angry) unless it is within `kRobotFollowDeadZone` of him or beaming.
void updateRobotFollow(World& w);
// Per frame: the robot looks towards the hero, "right" or "left" (mirrored) when the gap is
// wider than high, else "down" or "up".
void updateRobotFacing(World& w);

}  // namespace game
