#pragma once

namespace game {

struct Hero;

// The one way the hero loses health: `amount` is the attacker's damage before armour.
void heroTakeDamage(Hero& hero, double amount);

}  // namespace game
