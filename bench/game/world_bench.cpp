#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_folder.hpp"
#include "game/game.hpp"
#include "game/records/world.hpp"
#include "game/screens/test_field.hpp"
#include "game/shell/game_context.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/core/log.hpp"

namespace {

using bench_support::BenchFolder;

// A scene to leave the world for between builds, doing nothing of its own.
class IdleScene : public platform::Scene {};

// Building the world scene (create and show) on a test screen with 60 enemies and 300 props,
// from a save file on disk. Leaving it again is not timed. Every build starts from an empty
// physics world, so the time of one build does not grow with the builds before it.
void BM_BuildWorldScene(benchmark::State& state) {
    BenchFolder data("gloam-bench-data"), assets("gloam-bench-assets");
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        const platform::AppOptions options = bench_support::benchAppOptions(data, assets);
        platform::App app(options);
        auto ctx = std::make_shared<game::GameContext>();
        app.keep(ctx);                         // let go after the scenes, as in the game
        ctx->screenDefs = game::testFieldDef;  // a plain field of the stand-ins
        game::registerGameScenes(*ctx);
        platform::scenes().registerScene("idle", [] { return std::make_unique<IdleScene>(); });
        ctx->testScreenContent = {.enemies = static_cast<int>(state.range(0)),
                                  .props = static_cast<int>(state.range(1))};
        platform::GotoOptions go;
        go.params.set("mode", 1);
        std::size_t enemies = 0;
        for (auto _ : state) {
            platform::scenes().gotoScene("map", go);
            state.PauseTiming();
            const game::World* w = game::currentWorld(*ctx);
            enemies = w ? w->screen.enemyList.size() : 0;
            platform::scenes().gotoScene("idle");
            app.engine().stepFrames(2);
            state.ResumeTiming();
        }
        state.counters["enemies"] = static_cast<double>(enemies);
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_BuildWorldScene)->Args({60, 300})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace
