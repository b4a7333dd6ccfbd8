#pragma once

namespace game {

struct World;

// The clean-up of a screen as the scene is left: what lies on the ground that nothing else in the
// game supplies is taken along (a hook of the visit), the scene's own transitions stop (never the
// next scene's nor the dialogue's), a running hit-stop ends (the transitions it held run on),
// the blood rain and the angry robot's shots stop, the area, second-area, boss-area and
// block-area blockers go with their bodies, every enemy's timers table is cancelled and dropped,
// and physics pauses until the next visit starts it.
void stopWorldForExit(World& w);

}  // namespace game
