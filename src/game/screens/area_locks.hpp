#pragma once

namespace game {

// Walls up the current screen's boss arena (its blockers go into `bossAreaBlockers`) and sets
// `walledUp`.
void lockBossArea();

}  // namespace game
