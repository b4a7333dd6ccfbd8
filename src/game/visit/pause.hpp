#pragma once

namespace game {

struct World;

// Stops the world for a scenario, a window, the menu or the death: hides the HUD buttons, parks
// the joystick off screen, pauses physics and every timer in an enemy's `timers` table, stops
// the hero and the robot, and removes the joystick's touch handler and the three per-frame
// handlers. Every other timer and every transition runs on. A second pause repeats the steps.
void pauseGame(World& w);

// Gives the world back, only while it is paused: starts what the pause stopped and chooses the
// buttons by `talkingTo`; with nobody there, runs the story follow-ups. After the hero's death
// it goes to the title scene instead.
void resumeGame(World& w);

// Pause and resume every timer held in the `timers` table of each enemy in `enemyList`.
void pauseEnemyTimers(World& w);
void resumeEnemyTimers(World& w);

}  // namespace game
