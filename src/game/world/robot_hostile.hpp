#pragma once

namespace game {

// The robot's hostile mode: tinted red, following slowly and shooting at the hero every 800 ms
// through the repeating timer `robotShootingHero`. A second call while angry changes nothing.
void angryRobot();
// Back to the companion: calm colour, normal follow, no more shooting.
void normalRobot();
// One shot of the angry robot at the hero (called by `robotShootingHero` only).
void shootHero();

}  // namespace game
