#pragma once

namespace game {

struct Hero;
struct World;

// Takes the slot's save record into the visit, read once: the one a failed save of the slot left
// in memory (`ctx.app.unsavedRecords`), else the one the save store reads, or a new game's when
// there is none (or the file is damaged). A record whose `mapStage.no` is not a whole
// screen number from 1 to 26 is logged and starts on screen 20 with the hero at (150, 120), so the
// next save is sound again. That is a repair: the file as it was is kept as ".before-repair". (A
// position beyond the screen's edges is mended once the screen's size is known, by the stage
// dispatch.)
void obtainGameData(World& w, int slot);

// Puts the hero where the record says and copies his progress, the sword and armour levels and
// powers, the robot's ammunition and laser power into the hero and the visit.
void copyRecordIntoHero(World& w, Hero& hero);

}  // namespace game
