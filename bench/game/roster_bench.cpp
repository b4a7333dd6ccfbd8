// The roster on one screen: placing one unit of every constructor, and the frames that follow
// with all of them standing or patrolling in their idle state.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_folder.hpp"
#include "game/game.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/test_field.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/core/log.hpp"

namespace {

using bench_support::BenchFolder;

struct RosterRun {
    BenchFolder data{"gloam-bench-data"}, assets{"gloam-bench-assets"};
    std::unique_ptr<platform::App> app;
    std::shared_ptr<game::GameContext> ctx = std::make_shared<game::GameContext>();

    RosterRun() {
        const platform::AppOptions options = bench_support::benchAppOptions(data, assets);
        app = std::make_unique<platform::App>(options);
        app->keep(ctx);
        // Past the opening scenes, so that no dialogue holds the world still.
        game::GameData record = game::makeDefaultGameData();
        record.set("mapStage", "tutorialStory", 2);
        record.set("mapStage", "npc2", 3);
        game::saveGameData(1, record);
        ctx->screenDefs = game::testFieldDef;  // a plain field of the stand-ins
        game::registerGameScenes(*ctx);
        platform::GotoOptions go;
        go.params.set("mode", 1);
        platform::scenes().gotoScene("map", go);
        app->engine().stepFrames(1);
    }
    // One of each constructor, on a grid over the screen away from the hero.
    std::vector<std::shared_ptr<game::EnemyUnit>> spawnAll() {
        game::World& w = *game::currentWorld(*ctx);
        std::vector<std::shared_ptr<game::EnemyUnit>> units;
        int i = 0;
        for (const game::EnemyRow* row : game::rosterRows()) {
            units.push_back(game::spawnEnemy(w, *row, 400 + 40 * (i % 10), 60 + 40 * (i / 10)));
            ++i;
        }
        return units;
    }
};

void BM_SpawnWholeRoster(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        RosterRun run;
        std::size_t placed = 0;
        for (auto _ : state) {
            auto units = run.spawnAll();
            state.PauseTiming();
            placed = units.size();
            for (auto& u : units) u->removeSelf();
            run.app->engine().stepFrames(1);
            state.ResumeTiming();
        }
        state.counters["units"] = static_cast<double>(placed);
    }
    platform::setLogSink(std::move(previousSink));
}
BENCHMARK(BM_SpawnWholeRoster)->Unit(benchmark::kMillisecond);

// 60 frames of the whole roster standing in its idle state; the per-frame cost is the time
// divided by 60.
void BM_RosterIdleSixtyFrames(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        RosterRun run;
        auto units = run.spawnAll();
        for (auto _ : state) run.app->engine().stepFrames(60);
        state.counters["units"] = static_cast<double>(units.size());
        state.counters["paused"] = run.ctx->app.gameIsPaused ? 1 : 0;
    }
    platform::setLogSink(std::move(previousSink));
}
BENCHMARK(BM_RosterIdleSixtyFrames)->Unit(benchmark::kMillisecond);

}  // namespace
