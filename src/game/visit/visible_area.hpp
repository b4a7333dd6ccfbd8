#pragma once

namespace game {

struct World;

// Per frame, for the whole visit (paused or not): takes the window's visible area into the
// visit's screen edges (`screenLeft` ... `screenBottom`, which the camera clamps to). When the
// window has changed shape, what waits out of sight beyond an edge follows that edge: the action
// buttons the layout does not place, the objective marker while it is parked and, during a
// pause, the joystick. What is on screen stays where it is.
void followVisibleArea(World& w);

}  // namespace game
