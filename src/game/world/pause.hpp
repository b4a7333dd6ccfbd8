#pragma once

namespace game {

// Stops the world for a scenario, a window, the menu or the death: physics, every enemy's
// pending steps, the joystick and the per-frame handlers.
void pauseGame();
// Gives the world back (only while paused) and decides what the player sees next.
void resumeGame();

}  // namespace game
