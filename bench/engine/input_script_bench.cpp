// The headless runner's scripted input over a long run: 33,000 key presses nobody listens to,
// spread over 100,000 frames, each frame asking for its own events and dispatching them. A scan of
// every event on every frame made this run take seconds; a lookup by frame takes milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/input_script.hpp"
#include "platform/core/engine.hpp"

namespace {

constexpr int kPresses = 33'000, kFrames = 100'000;

void BM_ScriptedRunOfManyIdleKeys(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < kPresses; ++i) text += std::to_string(1 + i * 3) + " key idle\n";
    std::string error;
    auto events = platform::parseInputScript(text, error);
    if (!events) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::Engine engine;
    for (auto _ : state) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            platform::injectScripted(engine.input(), *events, frame);
            engine.input().processQueued();
        }
    }
    state.counters["events"] = static_cast<double>(events->size());
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_ScriptedRunOfManyIdleKeys)->Unit(benchmark::kMillisecond);

}  // namespace
