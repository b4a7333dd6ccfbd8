// A real world frame drawn: sixty enemies fighting round the hero among the screen's props, with
// the HUD over them, as the software renderer draws it at content size, timed against its bare
// twin (the same picture straight through SDL, bench/engine/bare_frame.hpp) as the engine's
// render benchmark is. No art is installed, so every image is its placeholder.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../engine/bare_frame.hpp"
#include "../engine/bare_ratio.hpp"
#include "busy_screen.hpp"
#include "platform/core/log.hpp"
#include "platform/render/renderer.hpp"

namespace {

using bench_support::Fight;

// The fight after its two seconds, with a renderer that has drawn it once (so that its textures
// are made) and the twin of that frame; nullptr twin (and the benchmark skipped) when the twin
// cannot draw the frame as the engine does.
struct WorldFrame {
    Fight fight{60, 300};
    std::unique_ptr<platform::Renderer> renderer = platform::Renderer::headless();
    std::unique_ptr<BareFrame> bare;

    explicit WorldFrame(benchmark::State& state) {
        platform::Stage& stage = fight.engine().stage();
        renderer->render(stage);
        bare = std::make_unique<BareFrame>(stage, renderer->frameWidth(), renderer->frameHeight());
        state.counters["skipped"] = bare->skipped();
        state.counters["placeholders"] = bare->placeholders();
        if (!bare->ready() || bare->skipped() > 0) {
            state.SkipWithError("the bare twin cannot draw this frame as the engine does");
            bare.reset();
            return;
        }
        bare->draw();
        const double off = differingShare(*renderer, bare->frame());
        state.counters["pixels_off"] = off;
        if (off > 0.001) {
            state.SkipWithError("the bare twin draws another picture");
            bare.reset();
        }
    }
};

void BM_WorldFrameRender(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        WorldFrame f(state);
        if (f.bare) {
            platform::Stage& stage = f.fight.engine().stage();
            BareRatio ratio(state);
            for (auto _ : state) {
                ratio.iteration([&] { f.renderer->render(stage); }, [&] { f.bare->draw(); });
            }
        }
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_WorldFrameRender)->Unit(benchmark::kMillisecond);

void BM_WorldFrameRenderBare(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        WorldFrame f(state);
        if (f.bare) {
            for (auto _ : state) f.bare->draw();
        }
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_WorldFrameRenderBare)->Unit(benchmark::kMillisecond);

}  // namespace
