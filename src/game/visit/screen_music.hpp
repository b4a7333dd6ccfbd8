#pragma once

namespace game {

struct World;

// Stops whatever plays and plays the current screen's music again at volume 0.5: "lurking",
// "earth" or "mystery" as the screen named it (`whatMusic`), "lurking" for anything else. A boss
// fight's end and a campfire the hero walks away from hand back to it.
void playScreenMusic(World& w);

}  // namespace game
