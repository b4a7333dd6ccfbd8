#pragma once
#include "platform/display/display_object.hpp"

namespace game {

struct World;

// The ring activator blinks light red and white twice, 100 ms a step, and 400 ms after the call
// the ring it takes (`activatorNumber`: 1 red, 2 green, 3 blue, 4 yellow) sits 21 units above
// it until the scene goes; the blue ring also starts "scenarioActivatorUsedBlue". The steps are
// plain timers, so they run while the game is paused for the key item.
void placeTheRing(World& w);

// The ring that `activator` took on an earlier visit, resting in it as it came to rest then (no
// blink, no scenario).
void showPlacedRing(World& w, const platform::ObjRef& activator);

}  // namespace game
