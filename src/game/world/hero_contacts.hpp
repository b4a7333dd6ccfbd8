#pragma once
#include "platform/physics/collision_event.hpp"

namespace game {

// The hero's collision handler: turns the contacts of his five body elements into trees turning
// see-through, talk offers, story scenes, aggro and targeting.
void onHeroCollision(const platform::CollisionEvent& event);

}  // namespace game
