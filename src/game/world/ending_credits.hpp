#pragma once

namespace game {

// The ending credits over the world, card after card; they stop when the scene is left.
void endingCredits();

}  // namespace game
