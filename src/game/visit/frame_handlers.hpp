#pragma once

namespace game {

struct World;

// The joystick's touch handler on `joystickArea`, then the three per-frame handlers in their
// frame order: the hero's movement, the camera, the game frame (the world scene's hook). All owned
// by the scene's view, so they stop with it. Installing again replaces, never doubles, them;
// removing them also lets go of the touch that held the joystick.
void installWorldHandlers(World& w);
void removeWorldHandlers(World& w);

}  // namespace game
