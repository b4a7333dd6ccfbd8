#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_folder.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/behaviour/enemy_conduct.hpp"
#include "game/game.hpp"
#include "game/hero/hero_movement.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/visit/camera.hpp"
#include "game/world/game_frame.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/core/engine.hpp"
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
    // flow never pauses the world being measured. His short spell of safety after each blow runs
    // as in play, so that the share of frames stopped by hits is the game's own.
    void keepHeroStanding() {
        if (auto hero = world().hero()) hero->health = hero->maxHealth = 1000000;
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

// A fight: `count` ordinary enemies of every fighting kind in rings of sixty round the hero, all
// turned on him, after two seconds of fighting, so that their attack rounds, techniques and shots
// are under way. Every frame is the whole headless frame; the hero's health is topped up so that
// he never falls.
//
// Effects of hits pile up in the world as the fight goes on, so a fight lasts a set number of
// frames and then starts again from the same seed: the frames measured are always the same
// stretch of one fight, however many the benchmark asks for.
class Fight {
  public:
    static constexpr int kWarmUpFrames = 120;
    static constexpr int kFramesPerFight = 300;

    explicit Fight(int count) : count_(count) { start(); }

    // The fight has had its frames and is to start again (untimed) before the next.
    bool due() const { return framesLeft_ == 0; }
    void restart() {
        screen_.reset();
        start();
    }

    // Steps one frame; true when the world ran in it (no hit-stop held physics and the enemies).
    bool frame() {
        --framesLeft_;
        screen_->keepHeroStanding();
        screen_->engine().step();
        return !stoppedThisFrame_;
    }
    // Steps until a frame has run and gives its time; the frames held by a hit-stop between are
    // stepped untimed.
    double runningFrameSeconds(int& stoppedFrames) {
        for (;;) {
            if (due()) restart();
            const auto t0 = std::chrono::steady_clock::now();
            const bool ran = frame();
            const auto t1 = std::chrono::steady_clock::now();
            if (ran) return std::chrono::duration<double>(t1 - t0).count();
            ++stoppedFrames;
        }
    }

    game::World& world() { return screen_->world(); }
    bool paused() { return screen_->ctx().app.gameIsPaused; }
    int shotsInFlight() {
        int shots = 0;
        for (const auto& layer : {world().layers.worldLayer, world().layers.main2Group}) {
            for (const auto& c : layer.lock()->children()) {
                shots += c->category == static_cast<std::uint8_t>(game::Category::enemyShot);
            }
        }
        return shots;
    }

  private:
    void start() {
        screen_ = std::make_unique<BusyScreen>(0, 0, true);
        game::World& w = screen_->world();
        w.hud.joystickMoving = w.hud.joystickActive = false;
        auto hero = w.hero();
        hero->x = 500;
        hero->y = 300;
        std::vector<const game::EnemyRow*> fighters;
        for (const game::EnemyRow* row : game::rosterRows()) {
            if (row->role == game::EnemyRow::Role::Enemy && !row->isBoss &&
                game::conductOf(row->type).fights) {
                fighters.push_back(row);
            }
        }
        for (int i = 0; i < count_; ++i) {
            const int ring = i / 60;
            const double angle = (i % 60) * 6.0 * 3.14159265358979 / 180;
            auto e = game::spawnEnemy(w, *fighters[static_cast<std::size_t>(i) % fighters.size()],
                                      hero->x + (110 + 45 * ring) * std::cos(angle),
                                      hero->y + (80 + 35 * ring) * std::sin(angle),
                                      {.aggressive = true});
            if (e) game::setAggro(w, *e, true);
        }
        // Last of the frame's listeners, it sees what the physics step after it will see.
        platform::frameListeners().add(
            *hero, [this] { stoppedThisFrame_ = screen_->world().fight.isLagging; });
        for (int i = 0; i < kWarmUpFrames; ++i) {
            screen_->keepHeroStanding();
            screen_->engine().step();
        }
        framesLeft_ = kFramesPerFight;
    }

    int count_;
    std::unique_ptr<BusyScreen> screen_;
    int framesLeft_ = 0;
    bool stoppedThisFrame_ = false;
};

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
