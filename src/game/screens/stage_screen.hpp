#pragma once

namespace game {

// Builds the screen `whatStage` names (1 to 26; nothing for any other number): sets
// `underGround`, runs the screen's builder, sets `mapName`, plays the screen's music and, on the
// first visit, marks the screen visited in `gameData` and saves.
void buildStageScreen();

}  // namespace game
