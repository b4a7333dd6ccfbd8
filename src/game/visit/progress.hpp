#pragma once

namespace game {

struct World;

// Writes the visit's whole `gameData` to its slot's save file and keeps the outcome in
// `ctx.app.lastSaveOk` for the loading scene to report. Play goes on after a failed write, and the
// record it tried to write is kept in `ctx.app.unsavedRecords` for the slot's next visit; the
// next save writes the whole record again.
void saveWorld(World& w);

// Copies the hero's progress, the robot's position and the current screen into `gameData`, then
// saves. Screen exits and campfire rests call it before leaving.
void saveHeroProgress(World& w);
// The copy alone, for a save that puts something right before it writes (a teleport's arrival
// point).
void copyHeroProgress(World& w);

// Copies the hero's level and experience into `gameData`, then saves (after a level-up).
void saveHeroStats(World& w);

}  // namespace game
