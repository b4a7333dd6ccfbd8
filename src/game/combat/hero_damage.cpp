#include "game/combat/hero_damage.hpp"

#include <algorithm>

#include "game/world/hero.hpp"
#include "game/world/world_state.hpp"

namespace game {

// Until the hero's hit feedback and the lose flow arrive: armour, then at least 1.
void heroTakeDamage(Hero& hero, double amount) {
    WorldState* w = world();
    double armour = w ? w->armorDefense : 0;
    hero.health = std::max(0.0, hero.health - std::max(1.0, amount - armour));
}

}  // namespace game
