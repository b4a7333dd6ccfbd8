#pragma once

namespace game {

struct World;

// The painter's order of the world layer: the map objects (the hero, the robot, enemies, props,
// every child whose `isMapObject` is set) are drawn by their y, lowest on screen on top; the
// other children keep their order beneath them, and the overlays (the health bars) keep theirs
// above them. One stable sort, and nothing moves while the order already holds.
void sortWorldByDepth(World& w);

}  // namespace game
