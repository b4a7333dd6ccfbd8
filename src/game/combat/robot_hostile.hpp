#pragma once

namespace game {

struct World;

// The robot's hostile mode: tinted red, following slowly and shooting at the hero every 800 ms
// through the repeating timer `robotShootingHero`. A second call while angry changes nothing.
void angryRobot(World& w);
// Back to the companion: calm colour, normal follow, no more shooting.
void normalRobot(World& w);
// One shot of the angry robot at the hero (called by `robotShootingHero` only).
void shootHero(World& w);

}  // namespace game
