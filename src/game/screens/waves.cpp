/*
 * Sends the current screen's reinforcements: the public calls each pass their own Wave value to
 * sendWave, which spawns the units of the matching rows and starts their glides.
 */
#include "game/screens/waves.hpp"

#include <string>

#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/constructor_table.hpp"
#include "game/screens/screen_def.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

// Every row of that wave is sent, not just the first; a screen with no definition or no such row
// sends nothing.
void sendWave(World& w, Wave wave) {
    const ScreenDef* def = w.screen.def;
    if (!def) return;
    for (const WaveRow& row : def->waves) {
        if (row.wave != wave) continue;
        for (const WaveUnit& u : row.units) {
            const Constructor c = resolveConstructor(u.constructor);
            // A name that resolves to something other than a unit is logged and skipped, and the
            // rest of the wave still comes.
            if (c.kind != Constructor::Kind::unit) {
                platform::log("Wave: no enemy constructor named ", u.constructor);
                continue;
            }
            auto enemy = spawnEnemy(w, *c.unit, u.from.x, u.from.y, {.aggressive = true});
            if (!enemy || !u.to) continue;
            platform::transitions().to(*enemy, {.x = u.to->x, .y = u.to->y, .time = u.glideMs});
        }
    }
}

}  // namespace

void callAdditionalEnemies(World& w) {
    sendWave(w, Wave::callAdditionalEnemies);
}
void callAdditionalEnemies2(World& w) {
    sendWave(w, Wave::callAdditionalEnemies2);
}
void callAdditionalEnemies3(World& w) {
    sendWave(w, Wave::callAdditionalEnemies3);
}

}  // namespace game
