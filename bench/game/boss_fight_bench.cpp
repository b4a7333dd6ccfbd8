#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>

#include "busy_screen.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "platform/app/app.hpp"
#include "platform/core/log.hpp"

namespace {

using bench_support::BusyScreen;

struct BusyMove {
    std::string_view constructor;
    game::MoveId move;
    game::MoveArgs args;
    int everyFrames;  // the move is started again this often, so that it is always under way
};

// The busiest boss moves with four ordinary enemies fighting round the hero: the guardian's
// teleport barrage, the ancient's rock hands and the panda's bomb rain, each started again before
// the last one is over. The whole headless frame, outside hit-stops.
void BM_BossFightFrame(benchmark::State& state, BusyMove busy) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        BusyScreen screen(0, 0, true);
        game::World& w = screen.world();
        w.hud.joystickMoving = w.hud.joystickActive = false;
        auto hero = w.hero();
        hero->x = 500;
        hero->y = 300;
        auto boss = game::spawnNamed(w, busy.constructor, hero->x + 90, hero->y,
                                     {.aggressive = false, .level = 10, .isBoss = true});
        boss->health = boss->maxHealth / 2.0;
        boss->phase2 = true;
        for (int i = 0; i < 4; ++i) {
            const double angle = i * 90.0 * 3.14159265358979 / 180;
            auto e = game::spawnNamed(w, "createEnemyGuard", hero->x + 70 * std::cos(angle),
                                      hero->y + 70 * std::sin(angle), {.aggressive = true});
            if (e) game::setAggro(w, *e, true);
        }
        int frame = 0;
        auto fight = [&] {
            screen.keepHeroStanding();
            if (frame++ % busy.everyFrames == 0) game::runBossMove(w, *boss, busy.move, busy.args);
            screen.engine().step();
        };
        for (int i = 0; i < 180; ++i) fight();
        int lagging = 0;
        for (auto _ : state) {
            if (w.fight.isLagging) {
                state.PauseTiming();
                fight();
                ++lagging;
                state.ResumeTiming();
                continue;
            }
            fight();
        }
        state.counters["hitStopFrames"] = lagging;
        state.counters["paused"] = screen.ctx().app.gameIsPaused ? 1 : 0;
    }
    platform::setLogSink(previousSink);
}
BENCHMARK_CAPTURE(BM_BossFightFrame, guardianBarrage,
                  BusyMove{
                      "createEnemyGuardian", game::MoveId::bossGuardianTeleportBarrage, {}, 150})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BossFightFrame, ancientRockHands,
                  BusyMove{"createEnemyAncient", game::MoveId::bossAncientRockHands, {}, 40})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BossFightFrame, pandaBombRain,
                  BusyMove{"createEnemyPanda", game::MoveId::bossPandaBombRain, {.count = 6}, 30})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
