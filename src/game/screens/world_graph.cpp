/*
 * Reads the exit rows as links between screens: entryPoint resolves where one exit leads, and
 * arrivalsOn gathers those points for a target screen.
 */
#include "game/screens/world_graph.hpp"

namespace game {

// Each coordinate falls back separately: heroX 60 with no heroY, on an area at y 100 of height 40,
// gives (60, 120).
MapPoint entryPoint(const ExitRow& exit) {
    return {exit.heroX.value_or(exit.area.x + exit.area.width / 2),
            exit.heroY.value_or(exit.area.y + exit.area.height / 2)};
}

std::vector<Arrival> arrivalsOn(const ScreenDef& def, std::span<const ScreenDef* const> world) {
    std::vector<Arrival> out;
    for (const ScreenDef* from : world) {
        for (const ExitRow& exit : from->exits) {
            if (exit.toStage == def.stage) out.push_back({entryPoint(exit), from->stage});
        }
    }
    for (const MapPoint& p : def.arrivals) out.push_back({p, 0});
    return out;
}

}  // namespace game
