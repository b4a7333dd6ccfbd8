#pragma once
#include <string>

namespace game {

struct World;

// Drops one item of `key` with the icon `icon` at (x, y): it hops out away from the hero, lands
// and waits for him; `experience` is what an "exp" orb pays.
void dropLoot(World& w, const std::string& key, const std::string& icon, double x, double y,
              int experience = 0);

}  // namespace game
