#pragma once

namespace platform {
struct CollisionEvent;
}

namespace game {

struct World;
struct MapProp;
struct PropRow;
struct PropPlacement;

// A floor button as it is made: "floorFire" for a fire-breather, and its collision listener.
void armFloorButton(World& w, MapProp& button, const PropRow& row, const PropPlacement& placement);

// A button's listener. The hero's feet stepping onto a live button press it ("pressed", "beep"):
// a fire-breather breathes a fire burst, a normal button opens its door posts, which still block;
// stepping off shows the button again ("floorFire", or "floor" with the posts closing) with a
// "beep". A pullable dragged onto a live button is caught there for good, 10 above the button:
// both are spent, the burst or the posts' opening follows, the pullable's body turns static 1 ms
// later, outside the physics step, and the button's save key is cleared and saved at once; 300 ms
// later a fire-breather brings the blue fire of the pullable's number 25 above the button and a
// normal button's door posts go. A spent button ignores the hero.
void onFloorButtonCollision(World& w, MapProp& button, const platform::CollisionEvent& event);

// One burst of blue fire at the button, 10 above it: it grows in 100 ms, burns the hero (once)
// for 600 ms while he stands in it, then shrinks in 100 ms and goes.
void spawnFloorButtonFireBurst(World& w, MapProp& button);

}  // namespace game
