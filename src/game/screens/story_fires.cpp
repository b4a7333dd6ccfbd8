#include "game/screens/story_fires.hpp"

namespace game {

// The blood king's screen places its fires here once it is built.
void addFireEveryWhere() {}

}  // namespace game
