#pragma once

namespace game {

struct Hero;
struct World;

// The footstep loop on audio channel 3: "walkStep" every 100 ms, "runStep" every 50 ms while
// the hero runs, each step with a dust puff unless one is still showing. Nothing while he dashes
// or stands; a change of gait cuts the sound of the other.
void playStepSound(World& w);
// Stops the loop and its sound, when it runs.
void stopStepSound(World& w);

// A puff of dust at the hero's feet in the ground layer, mirrored with him, gone after 500 ms.
void spawnStepDust(World& w, Hero& hero);

}  // namespace game
