#pragma once

namespace game {

struct World;

// Empties the world layer from its last object to its first, then removes the layer itself and
// leaves it unset; nothing when it is already unset.
void clearWorldLayer(World& w);

}  // namespace game
