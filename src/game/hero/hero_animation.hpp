#pragma once
#include <string>

#include "game/core/facing.hpp"

namespace game {

struct World;

struct Hero;

// The sprite-sequence name of an action in a direction: "attack2" and "downleft" give
// "attack2_downleft".
std::string getSequence(const std::string& action, Direction direction);

// The hero's idle pose for his facing, unless a dash keeps its own animation.
void playHeroIdle(World& w);

}  // namespace game
