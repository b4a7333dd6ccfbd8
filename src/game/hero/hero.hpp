#pragma once
#include <memory>

#include "game/records/hero.hpp"

namespace game {

struct World;

// Makes the hero in the world layer with his sequences, body, aim arrow and target points,
// playing "idle_down" (hidden while he arrives by hearthstone), and lists him in
// `timeScaledList`. His progress and statistics are filled in afterwards from the save record.
std::shared_ptr<Hero> createHero(World& w);

}  // namespace game
