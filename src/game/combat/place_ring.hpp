#pragma once

namespace game {

struct World;

// The ring activator blinks light red and white twice, 100 ms a step, and 400 ms after the call
// the ring it takes (`activatorNumber`: 1 red, 2 green, 3 blue, 4 yellow) sits 21 units above
// it until the scene goes; the blue ring also starts "scenarioActivatorUsedBlue". The steps are
// plain timers, so they run while the game is paused for the key item.
void placeTheRing(World& w);

}  // namespace game
