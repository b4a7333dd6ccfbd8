#pragma once

namespace game {

struct World;

// Builds the screen `whatStage` names (1 to 26; nothing for any other number) on a fresh
// `w.screen`, so nothing of an earlier screen survives into it: sets
// `underGround`, runs the screen's builder, sets `mapName`, plays the screen's music and, on the
// first visit, marks the screen visited in `gameData` and saves.
void buildStageScreen(World& w);

}  // namespace game
