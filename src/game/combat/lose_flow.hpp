#pragma once

namespace game {

struct World;

struct Hero;

// The hero's death: he is dead at 0 health, the world pauses and the world scene's own
// transitions stop where they are (the damage vignette stays at full strength), the footsteps
// stop, he plays "death" and the menu button is disabled. A second later the HUD and his body
// go, the death count rises by one and "scenarioMapLose1" plays; its end returns to the title
// through the resume. Nothing is written to the save file.
void startLoseFlow(World& w, Hero& hero);

}  // namespace game
