#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/screens/test_screen.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/scenes.hpp"
#include "game/world/world_state.hpp"
#include "platform/app/app.hpp"
#include "platform/core/log.hpp"

namespace {

struct BenchFolder {
    std::filesystem::path path;
    explicit BenchFolder(const char* prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};

// A scene to leave the world for between builds, doing nothing of its own.
class IdleScene : public platform::Scene {};

// Building the world scene (create and show) on a test screen with 60 enemies and 300 props,
// from a save file on disk. Leaving it again is not timed.
void BM_BuildWorldScene(benchmark::State& state) {
    BenchFolder data("gloam-bench-data"), assets("gloam-bench-assets");
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        platform::AppOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = data.path.string();
        options.assetsDir = assets.path.string();
        options.ads = "none";
        platform::App app(options);
        game::resetAppState();
        game::audioManager().reset();
        game::registerGameScenes();
        platform::scenes().registerScene("idle", [] { return std::make_unique<IdleScene>(); });
        game::setTestScreenContent({.enemies = static_cast<int>(state.range(0)),
                                    .props = static_cast<int>(state.range(1))});
        platform::GotoOptions go;
        go.params.set("mode", 1);
        std::size_t enemies = 0;
        for (auto _ : state) {
            platform::scenes().gotoScene("map", go);
            state.PauseTiming();
            enemies = game::world() ? game::world()->enemyList.size() : 0;
            platform::scenes().gotoScene("idle");
            app.engine().stepFrames(2);
            state.ResumeTiming();
        }
        state.counters["enemies"] = static_cast<double>(enemies);
        game::setTestScreenContent({});
        game::audioManager().reset();
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_BuildWorldScene)->Args({60, 300})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace
