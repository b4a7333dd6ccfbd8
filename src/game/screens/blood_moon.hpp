#pragma once
#include "game/core/save_record.hpp"
#include "game/screens/screen_def.hpp"

namespace game {

struct World;

// Whether a screen with this test gets the blood moon on this visit (a random draw where the
// test says so; drawn only once the bosses it names are beaten).
bool bloodMoonStarts(const BloodMoonTest& test, const GameData& record);

// The blood moon of one visit: `bloodMoonOn`, a faint red tint over the view for the whole visit,
// and a red streak falling down the screen every 200 ms until the scene is left (a pause does
// not hold it). The first blood moon after the Blood King's fire (`bloodkingStory` 5) moves the
// story on to 6 400 ms later, with "scenarioBloodKing4", and saves.
void bloodMoon(World& w);

}  // namespace game
