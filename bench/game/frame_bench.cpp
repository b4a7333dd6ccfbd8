#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/screens/test_screen.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/shell/save_load.hpp"
#include "game/shell/scenes.hpp"
#include "game/world/camera.hpp"
#include "game/world/game_frame.hpp"
#include "game/world/hero.hpp"
#include "game/world/hero_movement.hpp"
#include "game/world/world_state.hpp"
#include "platform/app/app.hpp"
#include "platform/core/log.hpp"

namespace {

struct FrameBenchFolder {
    std::filesystem::path path;
    explicit FrameBenchFolder(const char* prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        path = ::mkdtemp(pattern.data());
    }
    ~FrameBenchFolder() { std::filesystem::remove_all(path); }
};

// A world visit on the test screen with `enemies` enemies and `props` props, the hero walking up
// and down through them with the joystick held at full tilt, so that the depth sort has work.
class BusyScreen {
  public:
    BusyScreen(int enemies, int props) {
        platform::AppOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = data_.path.string();
        options.assetsDir = assets_.path.string();
        options.ads = "none";
        app_ = std::make_unique<platform::App>(options);
        game::resetAppState();
        game::audioManager().reset();
        game::registerGameScenes();
        game::setTestScreenContent({.enemies = enemies, .props = props});
        // Past the opening scene and the first target's, which would pause the world.
        game::GameData record = game::makeDefaultGameData();
        record.set("mapStage", "tutorialStory", 2);
        record.set("mapStage", "npc2", 3);
        game::saveGameData(1, record);
        platform::GotoOptions go;
        go.params.set("mode", 1);
        platform::scenes().gotoScene("map", go);
        app_->engine().stepFrames(40);  // past the first show's steps
        game::WorldState& w = *game::world();
        w.startReadingPosition = true;
        w.joystickMoving = w.joystickActive = true;
        w.joystickDX = 0;
        w.joystickDY = 11;
        if (auto hero = game::worldHero()) {
            hero->x = 600;
            hero->y = 60;
            hero->isMoving = true;
        }
    }
    ~BusyScreen() {
        game::setTestScreenContent({});
        game::audioManager().reset();
    }
    // Turns the walk round at the top and bottom of the screen.
    void steer() {
        game::WorldState& w = *game::world();
        auto hero = game::worldHero();
        if (hero->y > w.mapHeight - 60) w.joystickDY = -11;
        if (hero->y < 60) w.joystickDY = 11;
    }
    platform::Engine& engine() { return app_->engine(); }

  private:
    FrameBenchFolder data_{"gloam-bench-data"}, assets_{"gloam-bench-assets"};
    std::unique_ptr<platform::App> app_;
};

// The world's three per-frame handlers (movement, camera, game frame with the depth sort and an
// enemy step each): the update of one frame, without physics or drawing.
void BM_GameFrameUpdate(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        for (auto _ : state) {
            screen.steer();
            game::updateHeroMovement();
            game::followHeroCamera();
            game::onGameFrame();
        }
        state.counters["enemies"] = static_cast<double>(game::world()->enemyList.size());
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_GameFrameUpdate)->Args({60, 300})->Args({0, 0})->Unit(benchmark::kMicrosecond);

// The same screen through the whole headless frame: input, timers, transitions, the handlers,
// physics and collision events (nothing is drawn).
void BM_GameFrameHeadless(benchmark::State& state) {
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        BusyScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        for (auto _ : state) {
            screen.steer();
            screen.engine().step();
        }
        state.counters["paused"] = game::appState().gameIsPaused ? 1 : 0;
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_GameFrameHeadless)->Args({60, 300})->Unit(benchmark::kMicrosecond);

}  // namespace
