#pragma once

namespace game {

struct World;

// Stops the world for a scenario, a window, the menu or the death: hides the HUD buttons, parks
// the joystick left of the screen, pauses physics and every timer in an enemy's `timers` table,
// stops the hero and the robot, and removes the joystick's touch handler and the three per-frame
// handlers. Every other timer and every transition runs on. A second pause repeats the steps.
void pauseGame(World& w);

// Gives the world back, only while it is paused: starts what the pause stopped and chooses the
// buttons by `talkingTo`; with nobody there, runs the story follow-ups. After the hero's death
// it goes to the title scene instead.
void resumeGame(World& w);

// How far left of the screen's left edge the pause parks the joystick.
inline constexpr double kJoystickParkedLeft = 200;
// Parks the joystick's base and knob left of the screen, where no window shape shows them.
void parkJoystick(World& w);

// Pause and resume every timer held in the `timers` table of each enemy in `enemyList`.
void pauseEnemyTimers(World& w);
void resumeEnemyTimers(World& w);

}  // namespace game
