#pragma once

namespace game {

struct World;

// Keeps the eight points chasing enemies head for around the hero: up, down, left and right at
// 36 units; far left and far right at 72 units and 2 lower; far up and far down at 72 units.
void placeHeroTargetMarkers(World& w);

}  // namespace game
