// Real screens drawn: the new game's flow to the seventh screen (tests/e2e/data/
// new-game-to-stage-7.txt, 13,300 frames: the start screen, the logo, the tutorial fight, the
// hub, the first screen again and the one below it) replayed in this process as the headless
// runner replays it (seed 7, a fresh data folder, no art installed, so every image is its
// placeholder), with every frame drawn by the software renderer at content size.
//
// One iteration is the whole flow. `update_us` is the mean processor time of a frame's update
// (the engine's step), `render_us` of its drawing, `render_p99_us` the 99th percentile of the
// drawing. Beside each frame's drawing its bare twin draws the same picture straight through SDL
// (bench/engine/bare_frame.hpp: the draw list read from the frame's objects, untimed, then drawn
// with the cheapest SDL call that draws it right), in turns with the engine, first one then the
// other; `bare_us` is its mean and `ratio_to_bare` the engine's median drawing over the twin's.
// Every 50th frame both pictures are compared: `pixels_off` is the largest share of pixels that
// differed. A twin that cannot draw a frame's objects, or draws another picture, fails the
// benchmark with the reason.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/bare_frame.hpp"
#include "bench_folder.hpp"
#include "busy_screen.hpp"
#include "game/game.hpp"
#include "platform/app/app.hpp"
#include "platform/app/input_script.hpp"
#include "platform/core/log.hpp"
#include "platform/render/renderer.hpp"

namespace {

using bench_support::BenchFolder;
using bench_support::threadSeconds;

constexpr int kFrames = 13300;
constexpr int kCompareEvery = 50;

std::vector<platform::ScriptedEvent> readFlow(std::string& error) {
    std::ifstream in(std::string(GLOAM_SOURCE_DIR) + "/tests/e2e/data/new-game-to-stage-7.txt",
                     std::ios::binary);
    if (!in) {
        error = "the flow's script could not be read";
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    auto events = platform::parseInputScript(text.str(), error);
    return events ? *events : std::vector<platform::ScriptedEvent>{};
}

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    auto at = v.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

void BM_ScreenReplayDrawn(benchmark::State& state) {
    std::string error;
    const auto script = readFlow(error);
    if (script.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto previousSink = platform::setLogSink([](std::string_view) {});
    std::vector<double> update, render, bare;
    double worstOff = 0;
    for (auto _ : state) {
        BenchFolder data{"gloam-bench-data"}, assets{"gloam-bench-assets"};
        platform::AppOptions options = bench_support::benchAppOptions(data, assets);
        options.seed = 7;
        platform::App app(options);
        game::startGame(app);
        auto renderer = platform::Renderer::headless();
        std::unique_ptr<BareFrame> twin;
        platform::Stage& stage = app.engine().stage();
        for (int frame = 1; frame <= kFrames && error.empty(); ++frame) {
            platform::injectScripted(app.engine().input(), script, frame);
            double t0 = threadSeconds();
            app.engine().step();
            double t1 = threadSeconds();
            update.push_back(t1 - t0);
            if (!twin) {
                renderer->render(stage);  // the frame's size, for the twin's
                twin = std::make_unique<BareFrame>(stage, renderer->frameWidth(),
                                                   renderer->frameHeight());
            }
            state.PauseTiming();
            twin->retake(stage);
            state.ResumeTiming();
            if (!twin->ready() || twin->skipped() > 0) {
                error = "the bare twin cannot draw frame " + std::to_string(frame);
                break;
            }
            auto drawBare = [&] {
                const double b0 = threadSeconds();
                twin->draw();
                bare.push_back(threadSeconds() - b0);
            };
            if (frame % 2 == 1) drawBare();
            t0 = threadSeconds();
            renderer->render(stage);
            t1 = threadSeconds();
            render.push_back(t1 - t0);
            if (frame % 2 == 0) drawBare();
            if (frame % kCompareEvery == 0) {
                state.PauseTiming();
                const double off = differingShare(*renderer, twin->frame());
                worstOff = std::max(worstOff, off);
                if (off > 0.001)
                    error = "the bare twin draws another picture at frame " + std::to_string(frame);
                state.ResumeTiming();
            }
        }
        twin.reset();
    }
    platform::setLogSink(previousSink);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["frames"] = kFrames;
    state.counters["update_us"] = mean(update) * 1e6;
    state.counters["render_us"] = mean(render) * 1e6;
    state.counters["render_p99_us"] = quantile(render, 0.99) * 1e6;
    state.counters["bare_us"] = mean(bare) * 1e6;
    const double bareMedian = quantile(bare, 0.5);
    state.counters["ratio_to_bare"] = bareMedian > 0 ? quantile(render, 0.5) / bareMedian : 0;
    state.counters["pixels_off"] = worstOff;
}
BENCHMARK(BM_ScreenReplayDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
