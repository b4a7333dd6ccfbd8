#pragma once

namespace game {

struct World;

// The target mark over the current target: a sprite in main2Group, invisible until a target is
// set (combat/targeting.hpp).
void createMarkTarget(World& w);

// Forgets the current target (which is no longer engaged: sound "clear"); in every case the scan
// starts over and no enemy counts as engaged.
void clearTarget(World& w);

}  // namespace game
