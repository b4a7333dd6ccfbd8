#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bare_crowd.hpp"
#include "busy_screen.hpp"
#include "game/hero/hero_movement.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera.hpp"
#include "game/world/game_frame.hpp"
#include "instruction_count.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace {

using bench_support::BareCrowd;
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
// and no enemy steps); `runningFrame_us` is the mean processor time of the others.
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
            const double t0 = bench_support::threadSeconds();
            const bool ran = fight.frame();
            const double t1 = bench_support::threadSeconds();
            if (ran) {
                runningSeconds += t1 - t0;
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

// The running frames of a fight by the size of the crowd: each iteration is the processor time
// of one frame in which the world ran; frames held by a hit-stop are stepped between them
// untimed. A crowd that costs more than its size in proportion shows here.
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

// The crowd's twin in bare Box2D (bare_crowd.hpp), beside the game in the same process: each
// iteration steps one running frame of the fight (frames held by a hit-stop are stepped between,
// untimed, and the twin does not step for them, as the engine's physics does not) and then the
// twin's frame, and times the twin's. `engine_us` and `bare_us` are the medians of the two,
// `ratio_to_bare` the one over the other; `bodies` and `contacts` are the twin's at the end, and
// `placedByHand` the bodies a frame that the game moved by hand.
void BM_CrowdFrameBare(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    std::string otherWork;
    {
        // Each fight's twin follows it from its app's first frame, so that it has the same past;
        // it is timed from the fight's first measured frame on.
        std::unique_ptr<BareCrowd> twin;
        double drift = 0;
        Fight fight(
            static_cast<int>(state.range(0)), 0,
            {.made = [&](platform::App& app) { twin = std::make_unique<BareCrowd>(app.physics()); },
             .ending =
                 [&] {
                     twin->check();
                     if (otherWork.empty()) otherWork = twin->otherWork();
                     drift = std::max(drift, twin->drift());
                     twin.reset();
                 }});
        twin->startTiming();
        std::vector<double> ours, bare;
        const bool counting = bench_support::underCallgrind();
        long counted = 0;
        for (auto _ : state) {
            double engineSeconds = 0;
            bool countedOurs = false;
            for (bool ran = false; !ran;) {
                if (fight.due()) {
                    fight.restart();
                    twin->startTiming();
                }
                countedOurs = counting && fight.willRun();
                const double t0 = bench_support::threadSeconds();
                {
                    const bench_support::CountedSpan span(countedOurs);
                    ran = fight.frame();
                }
                const double t1 = bench_support::threadSeconds();
                engineSeconds = t1 - t0;
                if (!ran) twin->catchUp();
            }
            counted += countedOurs ? 1 : 0;
            const double t0 = bench_support::threadSeconds();
            {
                const bench_support::CountedSpan span(countedOurs);
                twin->frame();
            }
            const double t1 = bench_support::threadSeconds();
            twin->check();
            ours.push_back(engineSeconds);
            bare.push_back(t1 - t0);
            state.SetIterationTime(t1 - t0);
        }
        auto median = [](std::vector<double> v) {
            if (v.empty()) return 0.0;
            auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
            std::nth_element(v.begin(), mid, v.end());
            return *mid;
        };
        const double engineMedian = median(ours), bareMedian = median(bare);
        state.counters["engine_us"] = engineMedian * 1e6;
        state.counters["bare_us"] = bareMedian * 1e6;
        state.counters["ratio_to_bare"] = bareMedian > 0 ? engineMedian / bareMedian : 0;
        state.counters["bodies"] = twin->bodies();
        state.counters["contacts"] = twin->contacts();
        state.counters["placedByHand"] = twin->placedPerStep();
        state.counters["madePerFrame"] = twin->madePerStep();
        state.counters["contactEvents"] = twin->contactEventsPerStep();
        state.counters["drift_px"] = std::max(drift, twin->drift());
        state.counters["unmatched"] = static_cast<double>(twin->unmatched());
        state.counters["enemies"] = static_cast<double>(fight.world().screen.enemyList.size());
        if (counting) {
            state.counters["countedFrames"] = static_cast<double>(counted);
            state.counters["unforeseen"] = static_cast<double>(fight.unforeseen());
        }
    }
    platform::setLogSink(previousSink);
    if (!otherWork.empty())
        state.SkipWithError(("the bare twin did other work: " + otherWork).c_str());
}
BENCHMARK(BM_CrowdFrameBare)->Arg(60)->Arg(240)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
