#pragma once

namespace game {

struct World;

// The hero's arrival by hearthstone on a freshly built screen: he appears and
// `usedHearthstone` ends.
void teleIn(World& w);

}  // namespace game
