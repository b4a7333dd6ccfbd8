#pragma once

namespace game {

struct World;

// The stage dispatch, run once by the world scene's creation. For `whatStage` 1 to 26, on a fresh
// `w.screen` (nothing of an earlier screen survives into it): sets `underGround`, starts the
// blood moon when the screen's test holds, builds the screen (buildScreen), brings a saved
// position that lies beyond the map onto it (logged, saved with the next save), sets `mapName`,
// plays the screen's music and keeps it in `whatMusic`, marks the screen visited in `gameData`
// and saves on the first visit, and moves on the story step the screen starts (saved). Any other
// number builds nothing, plays nothing and sets no flag. Then, in every case, a ring or bone soul
// that the hero picked up on this screen and still holds is carried by the robot again.
void buildStageScreen(World& w);

}  // namespace game
