#include "game/world/game_frame.hpp"

#include "game/behaviour/target_markers.hpp"
#include "game/world/stat_formulas.hpp"

namespace game {

// The depth sort, robot follow, story triggers, meters and enemy steps join these two.
void onGameFrame() {
    updateHpLocation();
    placeHeroTargetMarkers();
}

}  // namespace game
