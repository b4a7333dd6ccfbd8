#pragma once

namespace game {

// Per frame: depth sort, robot follow, health bars, target points, story triggers, stamina,
// ammunition, charge meters and one state step per enemy.
void onGameFrame();

}  // namespace game
