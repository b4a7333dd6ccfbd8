#pragma once

namespace game {

// The hero's arrival by hearthstone on a freshly built screen: he appears and
// `usedHearthstone` ends.
void teleIn();

}  // namespace game
