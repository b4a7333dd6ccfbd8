#pragma once

namespace game {

struct World;
struct MapProp;

// The damage of a prop with hit points (the space ships, the skull head): `hp` goes down by the
// amount, never below 0, and the bar is shown at `hp` / `maxHp` of its width, shrinking towards
// its left edge; bar and background stay shown. Nothing on a dead prop. It never marks the prop
// dead: the striker tests `hp` itself.
void takeDamage2(MapProp& prop, int amount);

// The hidden bar of such a prop, above the world and not depth-sorted: a black background 22 by 6
// at opacity 0.8 whose left edge is 9 left of the prop, and the bar image 20 by 4 one unit inside
// it, both centred `rise` above the prop's y.
void addHitPointBar(World& w, MapProp& prop, double rise);

}  // namespace game
