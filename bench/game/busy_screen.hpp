#pragma once
// A world visit on the test screen, for the benchmarks of busy frames.
#include <memory>

#include "bench_folder.hpp"
#include "game/game.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/screens/test_field.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"

namespace bench_support {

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

}  // namespace bench_support
