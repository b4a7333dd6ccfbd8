#include "game/world/hero_contacts.hpp"

namespace game {

// The hero's contact cases (trees, talk offers, story scenes, aggro, targeting) replace this.
void onHeroCollision(const platform::CollisionEvent&) {}

}  // namespace game
