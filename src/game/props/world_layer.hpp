#pragma once

namespace game {

struct World;

// The world layer's end with its visit: every child, from the last to the first, loses its
// physics body and leaves the tree (props, loot, enemies, the hero and the robot alike); then
// the layer itself goes, its reference is emptied and `mapObjectList` forgets every prop.
// Nothing when the layer is already gone.
void clearWorldLayer(World& w);

}  // namespace game
