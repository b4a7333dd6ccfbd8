#pragma once
#include "game/shell/title_state.hpp"

namespace game {

// The title's animated backdrop: the background, the campfire with the hero and the robot, the
// fox and the deer walking their rounds, the red rain and the game's title.
void buildBackground(TitleState& st);
void buildCampfire(TitleState& st);
void startRain(TitleState& st);
void spawnRainDrop(TitleState& st);
void startFoxAndDeer(TitleState& st);
void buildTitleText(TitleState& st);

// Two white flashes of the background with "lightningBomb" (a reset, the Normal difficulty).
void flashLightning(TitleState& st);
// Two dark red flashes of the background with "lightningBomb" (the Hard difficulty).
void flashRed(TitleState& st);

}  // namespace game
