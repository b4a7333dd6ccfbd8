#include <benchmark/benchmark.h>

#include <string>

#include "busy_screen.hpp"
#include "game/hero/hero_movement.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera.hpp"
#include "game/world/game_frame.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace {

using bench_support::BusyScreen;
using bench_support::Fight;

// The world's three per-frame handlers (movement, camera, game frame with the depth sort and an
// enemy step each): the update of one frame, without physics or drawing.
void BM_GameFrameUpdate(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        game::World& w = screen.world();
        for (auto _ : state) {
            screen.steer();
            game::updateHeroMovement(w);
            game::followHeroCamera(w);
            game::onGameFrame(w);
        }
        state.counters["enemies"] = static_cast<double>(w.screen.enemyList.size());
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_GameFrameUpdate)->Args({60, 300})->Args({0, 0})->Unit(benchmark::kMicrosecond);

// The same screen through the whole headless frame: input, timers, transitions, the handlers,
// physics and collision events (nothing is drawn).
void BM_GameFrameHeadless(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        // No scene may pause the world, or the frame measured would be an idle one.
        BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
        for (auto _ : state) {
            screen.steer();
            screen.keepHeroStanding();
            screen.engine().step();
        }
        state.counters["paused"] = screen.ctx().app.gameIsPaused ? 1 : 0;
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_GameFrameHeadless)->Args({60, 300})->Unit(benchmark::kMicrosecond);

// The busiest frame of a fight, sixty enemies, as the player meets it: every frame counts,
// those held by a hit-stop too. `hitStopShare` is the share of frames a hit-stop held (no physics
// and no enemy steps); `runningFrame_us` is the mean cost of the others.
void BM_FightFrame(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        Fight fight(60);
        double runningSeconds = 0;
        long running = 0, stopped = 0;
        for (auto _ : state) {
            if (fight.due()) {
                state.PauseTiming();
                fight.restart();
                state.ResumeTiming();
            }
            const auto t0 = std::chrono::steady_clock::now();
            const bool ran = fight.frame();
            const auto t1 = std::chrono::steady_clock::now();
            if (ran) {
                runningSeconds += std::chrono::duration<double>(t1 - t0).count();
                ++running;
            } else {
                ++stopped;
            }
        }
        state.counters["enemies"] = static_cast<double>(fight.world().screen.enemyList.size());
        state.counters["shotsInFlight"] = fight.shotsInFlight();
        state.counters["paused"] = fight.paused() ? 1 : 0;
        state.counters["hitStopShare"] =
            running + stopped > 0 ? static_cast<double>(stopped) / (running + stopped) : 0;
        state.counters["runningFrame_us"] = running > 0 ? runningSeconds / running * 1e6 : 0;
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

// The running frames of a fight by the size of the crowd: each iteration is one frame in which
// the world ran; frames held by a hit-stop are stepped between them untimed. A crowd that costs
// more than its size in proportion shows here.
void BM_CrowdFrame(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        Fight fight(static_cast<int>(state.range(0)));
        int stopped = 0;
        long frames = 0;
        for (auto _ : state) {
            state.SetIterationTime(fight.runningFrameSeconds(stopped));
            ++frames;
        }
        state.counters["enemies"] = static_cast<double>(fight.world().screen.enemyList.size());
        state.counters["paused"] = fight.paused() ? 1 : 0;
        state.counters["hitStopShare"] =
            frames + stopped > 0 ? static_cast<double>(stopped) / (frames + stopped) : 0;
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_CrowdFrame)
    ->Arg(15)
    ->Arg(60)
    ->Arg(120)
    ->Arg(240)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
