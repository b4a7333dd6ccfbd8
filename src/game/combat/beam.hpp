#pragma once

namespace game {

struct World;
struct EnemyUnit;

// The robot's beam at `target` (or along the hero's movement), its four bullets already taken:
// nothing with the hero dead or the scene being left. A ray grows from the robot and follows it
// for 1500 ms (`isBeaming` meanwhile, so the robot stays put); its hit area reaches 149 units
// along the aim from where it was fired and lasts 1200 ms. Every enemy it touches is hurt by
// 1.2 x the robot's power, its laser upgrade and luck less its defence, then again every 250 ms
// until 1000 ms after the touch; an animal dies at once, a rocket activator and a shielded enemy
// are spared.
void fireRobotBeam(World& w, EnemyUnit* target);

// The beam's repeating hits on `enemy`: `damage` every 250 ms while it lives and is not
// invincible, until 1000 ms from now. A second beam's hits replace the first's, and end when the
// first's 1000 ms run out.
void startBeamHits(World& w, EnemyUnit& enemy, double damage);

}  // namespace game
