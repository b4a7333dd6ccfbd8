#pragma once

namespace game {

// Writes the visit's whole `gameData` to its slot's save file. A failed write is reported by the
// save store and play goes on.
void saveWorld();

// Copies the hero's progress, the robot's position and the current screen into `gameData`, then
// saves. Screen exits and campfire rests call it before leaving.
void saveHeroProgress();

// Copies the hero's level and experience into `gameData`, then saves (after a level-up).
void saveHeroStats();

}  // namespace game
