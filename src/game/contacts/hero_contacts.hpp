#pragma once
#include "platform/physics/collision_event.hpp"

namespace game {

struct World;

// The hero's collision handler: turns the contacts of his five body elements into trees turning
// see-through, the blue-fire burn, wiggling plants, animal sounds, story scenes, talk offers
// (which set `talkingTo`), aggro and targeting. Contacts that begin while the scene is being
// left count for nothing; their end still runs. Events of a hero other than this visit's are
// ignored.
void onHeroCollision(World& w, const platform::CollisionEvent& event);

// The listener the hero's body carries: onHeroCollision while its visit lasts, nothing after.
platform::CollisionListener heroCollisionListener(World& w);

}  // namespace game
