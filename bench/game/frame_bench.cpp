#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_folder.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/game.hpp"
#include "game/hero/hero_movement.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/test_field.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/visit/camera.hpp"
#include "game/world/game_frame.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/core/log.hpp"

namespace {

using bench_support::BenchFolder;

// A world visit on the test screen with `enemies` enemies and `props` props, the hero walking up
// and down through them with the joystick held at full tilt, so that the depth sort has work.
class BusyScreen {
  public:
    // `withoutScenes`: the story asks for its scenes against an empty table, so that none pauses
    // the world.
    BusyScreen(int enemies, int props, bool withoutScenes = false) {
        const platform::AppOptions options = bench_support::benchAppOptions(data_, assets_);
        app_ = std::make_unique<platform::App>(options);
        // The app keeps the context, as the game's start-up does, and lets it go after the scenes.
        auto ctx = std::make_shared<game::GameContext>();
        app_->keep(ctx);
        ctx_ = ctx.get();
        ctx_->screenDefs = game::testFieldDef;  // a plain field of the stand-ins
        game::registerGameScenes(*ctx_);
        if (withoutScenes) ctx_->story.useScenarioTable(game::ScenarioTable{});
        ctx_->testScreenContent = {.enemies = enemies, .props = props};
        // Past the opening scene and the first target's, which would pause the world.
        game::GameData record = game::makeDefaultGameData();
        record.set("mapStage", "tutorialStory", 2);
        record.set("mapStage", "npc2", 3);
        game::saveGameData(1, record);
        platform::GotoOptions go;
        go.params.set("mode", 1);
        platform::scenes().gotoScene("map", go);
        app_->engine().stepFrames(40);  // past the first show's steps
        game::World& w = world();
        w.story.startReadingPosition = true;
        w.hud.joystickMoving = w.hud.joystickActive = true;
        w.hud.joystickDX = 0;
        w.hud.joystickDY = 11;
        if (auto hero = w.hero()) {
            hero->x = 600;
            hero->y = 60;
            hero->isMoving = true;
        }
    }
    // Turns the walk round at the top and bottom of the screen.
    void steer() {
        game::World& w = world();
        auto hero = w.hero();
        if (hero->y > w.screen.mapHeight - 60) w.hud.joystickDY = -11;
        if (hero->y < 60) w.hud.joystickDY = 11;
    }
    // The enemies fight now: the hero's health is topped up so that he never falls and the lose
    // flow never pauses the world being measured.
    void keepHeroStanding() {
        if (auto hero = world().hero()) {
            hero->health = hero->maxHealth = 1000000;
            hero->isHittable = true;
        }
    }
    platform::Engine& engine() { return app_->engine(); }
    game::World& world() { return *game::currentWorld(*ctx_); }
    game::GameContext& ctx() { return *ctx_; }

  private:
    BenchFolder data_{"gloam-bench-data"}, assets_{"gloam-bench-assets"};
    std::unique_ptr<platform::App> app_;
    game::GameContext* ctx_ = nullptr;  // kept by the app
};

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

// The busiest frame of a fight: 60 ordinary enemies of every fighting kind round the hero, all
// turned on him, their attack rounds, techniques and shots under way (after two seconds of
// fighting), through the whole headless frame. The hero's health is topped up so he never falls.
void BM_FightFrame(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        BusyScreen screen(0, 0, true);
        game::World& w = screen.world();
        w.hud.joystickMoving = w.hud.joystickActive = false;
        auto hero = w.hero();
        hero->x = 500;
        hero->y = 300;
        std::vector<const game::EnemyRow*> fighters;
        for (const game::EnemyRow* row : game::rosterRows()) {
            if (row->role == game::EnemyRow::Role::Enemy && !row->isBoss && row->conduct.fights()) {
                fighters.push_back(row);
            }
        }
        for (int i = 0; i < 60; ++i) {
            const double angle = i * 6.0 * 3.14159265358979 / 180;
            auto e = game::spawnEnemy(w, *fighters[static_cast<std::size_t>(i) % fighters.size()],
                                      hero->x + 110 * std::cos(angle),
                                      hero->y + 80 * std::sin(angle), {.aggressive = true});
            if (e) game::setAggro(w, *e, true);
        }
        auto fight = [&] {
            screen.keepHeroStanding();
            screen.engine().step();
        };
        for (int i = 0; i < 120; ++i) fight();
        for (auto _ : state) fight();
        int shots = 0;
        for (const auto& layer : {w.layers.worldLayer, w.layers.main2Group}) {
            for (const auto& c : layer.lock()->children()) {
                shots += c->category == static_cast<std::uint8_t>(game::Category::enemyShot);
            }
        }
        state.counters["enemies"] = static_cast<double>(w.screen.enemyList.size());
        state.counters["shotsInFlight"] = shots;
        state.counters["paused"] = screen.ctx().app.gameIsPaused ? 1 : 0;
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
