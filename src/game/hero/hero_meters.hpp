#pragma once

namespace game {

struct World;
struct Hero;

// One frame of sprinting: spends `sprintStaminaCost` and sets the speed factor (1.8 once running
// with the `run` ability, else 1.2); out of stamina the sprint ends.
void drainSprintStamina(World& w);
// Letting go of the dodge button, running out of stamina and the end of a dodge all end the
// sprint: no run, no sprint, no boost, the common speed.
void endSprint(World& w, Hero& hero);

// One frame of stamina: `regenRate` more while below `maxStamina`, never past it.
void regenStamina(World& w);

// One frame of the sprint ramp while the dodge button is held: the sprint's own step spends
// stamina (and may end the sprint), then `speedBoost` climbs by 0.1 until, at 1.5, the hero
// runs.
void stepSprint(World& w);

// One frame of the six charge meters, in this order: the robot's charged laser, the sword's
// charge strike, the big bomb, the hook bomb, the big freeze, the big potion. A meter whose
// button is held climbs by 0.1 a frame; once at its threshold (1.5 or 2) its full flag is set, so
// from 0 it is full on the 16th or the 21st frame of holding.
void tickChargeMeters(World& w);

}  // namespace game
