/*
 * Lays burning lava on the built screen in timed waves: each step places one wave from a fixed
 * table, then sets a single timer for the next, so at most one wave of a run is pending.
 */
#include "game/screens/story_fires.hpp"

#include <array>
#include <cstddef>
#include <span>

#include "game/props/bundles.hpp"
#include "game/props/constructors.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"

namespace game {
namespace {

struct FireWave {
    // Counted from the wave before, not from the start: 0, 1000, 2000 and 3000 put the waves at 0,
    // 1, 3 and 6 seconds.
    double afterPreviousMs;
    std::span<const MapPoint> at;
};

constexpr MapPoint kWave1[] = {{1120, 900}, {1440, 940}, {1500, 740}, {1300, 700}, {1300, 930}};
constexpr MapPoint kWave2[] = {{1050, 630}, {1420, 850}, {1040, 930}, {1380, 720}};
constexpr MapPoint kWave3[] = {{1200, 950}, {1180, 690}, {1480, 800}};
constexpr MapPoint kWave4[] = {{1200, 860}, {1090, 740}, {1320, 760}};
constexpr std::array<FireWave, 4> kWaves = {{
    {0, kWave1},
    {1000, kWave2},
    {2000, kWave3},
    {3000, kWave4},
}};

void placeWave(World& w, const FireWave& wave) {
    // The points are relative to the map background's position; with no background they are used
    // as they stand.
    auto bg = w.screen.mapBackground.lock();
    const double ox = bg ? bg->x : 0, oy = bg ? bg->y : 0;
    for (const MapPoint& p : wave.at) createBgBurningLavaStory(w, ox + p.x, oy + p.y);
}

// Places wave `i` and schedules the next. The delays belong to the scene, not to any unit's
// timers, so the game's pause does not hold them back.
void spreadFrom(World& w, std::size_t i) {
    placeWave(w, kWaves[i]);
    if (i + 1 >= kWaves.size()) return;
    platform::Group* view = w.layer(&Layers::sceneGroup);
    if (!view) return;
    platform::timers().performWithDelay(*view, kWaves[i + 1].afterPreviousMs,
                                        whileVisiting(w, [next = i + 1](World& w) {
                                            // Returning here ends the whole chain, since only
                                            // spreadFrom sets the next timer.
                                            if (w.ctx.app.leavingStage) return;
                                            spreadFrom(w, next);
                                        }));
}

}  // namespace

void addFireEveryWhere(World& w) {
    spreadFrom(w, 0);
}

}  // namespace game
