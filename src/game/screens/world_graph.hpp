#pragma once
#include <span>
#include <vector>

#include "game/screens/screen_def.hpp"

namespace game {

// The world graph is the screens' exit rows: each leads to a stage and sets the hero's entry
// point there. These read it.

// Where an exit puts the hero on its target screen: the coordinates it sets, and for one it keeps
// the middle of the exit rectangle, where the hero stood when he touched it.
MapPoint entryPoint(const ExitRow& exit);

// Where the hero may arrive on `def`'s screen: the entry point of every exit of the world that
// leads there (with the stage it comes from), then the def's own arrival points (stage 0).
struct Arrival {
    MapPoint at;
    int fromStage = 0;
};
std::vector<Arrival> arrivalsOn(const ScreenDef& def, std::span<const ScreenDef* const> world);

}  // namespace game
