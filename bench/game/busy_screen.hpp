#pragma once
// The game's screens as the frame benchmarks run them: a busy screen with the hero walking
// through it, and a fight round him.
#include <time.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bench_folder.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/core/world_object.hpp"
#include "game/game.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/screens/test_field.hpp"
#include "game/shell/game_context.hpp"
#include "game/shell/save_load.hpp"
#include "game/world/world_scene.hpp"
#include "platform/app/app.hpp"
#include "platform/core/engine.hpp"

namespace bench_support {

// The processor time this thread has had, in seconds: a frame's cost on a machine whose other
// work stretches the wall clock (benchmarks here share it with builds) is what the game did.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A world visit on the test screen with `enemies` enemies and `props` props, the hero walking up
// and down through them with the joystick held at full tilt, so that the depth sort has work.
class BusyScreen {
  public:
    // `withoutScenes`: the story asks for its scenes against an empty table, so that none pauses
    // the world.
    // `watch` is called with the app as soon as it is made, before any scene or body is.
    BusyScreen(int enemies, int props, bool withoutScenes = false,
               const std::function<void(platform::App&)>& watch = {}) {
        const platform::AppOptions options = bench_support::benchAppOptions(data_, assets_);
        app_ = std::make_unique<platform::App>(options);
        if (watch) watch(*app_);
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

    // Something that follows every fight from its app's first frame (a bare twin): `made` is
    // called with each fight's app as soon as it is made, `ending` before it goes.
    struct Watch {
        std::function<void(platform::App&)> made;
        std::function<void()> ending;
    };

    explicit Fight(int count, int props = 0, Watch watch = {})
        : count_(count), props_(props), watch_(std::move(watch)) {
        start();
    }
    ~Fight() {
        if (watch_.ending) watch_.ending();
    }
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // The fight has had its frames and is to start again (untimed) before the next.
    bool due() const { return framesLeft_ == 0; }
    void restart() {
        if (watch_.ending) watch_.ending();
        screen_.reset();
        start();
    }
    int fights() const { return fights_; }

    // Steps one frame; true when the world ran in it (no hit-stop held physics and the enemies).
    bool frame() {
        const auto at = static_cast<std::size_t>(kFramesPerFight - framesLeft_);
        --framesLeft_;
        screen_->keepHeroStanding();
        screen_->engine().step();
        const bool ran = !stoppedThisFrame_;
        if (fights_ == 1) {
            firstFight_.push_back(ran);
        } else if (firstFight_[at] != ran) {
            ++unforeseen_;
        }
        return ran;
    }
    // Whether the frame about to be stepped will run, as it did in the first fight (every fight
    // is the same stretch from the same seed); false during the first. What an instruction count
    // of running frames alone marks before it knows.
    bool willRun() const {
        const auto at = static_cast<std::size_t>(kFramesPerFight - framesLeft_);
        return fights_ > 1 && firstFight_[at];
    }
    // Frames of later fights that ran where the first fight's was held, or the other way round:
    // 0 when every fight is the same.
    long unforeseen() const { return unforeseen_; }
    // Steps until a frame has run and gives its processor time; the frames held by a hit-stop
    // between are stepped untimed.
    double runningFrameSeconds(int& stoppedFrames) {
        for (;;) {
            if (due()) restart();
            const double t0 = threadSeconds();
            const bool ran = frame();
            const double t1 = threadSeconds();
            if (ran) return t1 - t0;
            ++stoppedFrames;
        }
    }

    game::World& world() { return screen_->world(); }
    platform::Engine& engine() { return screen_->engine(); }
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
        screen_ = std::make_unique<BusyScreen>(0, props_, true, watch_.made);
        game::World& w = screen_->world();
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
        ++fights_;
    }

    int count_, props_;
    Watch watch_;
    std::unique_ptr<BusyScreen> screen_;
    int framesLeft_ = 0;
    bool stoppedThisFrame_ = false;
    int fights_ = 0;
    std::vector<bool> firstFight_;  // which of its frames ran
    long unforeseen_ = 0;
};

}  // namespace bench_support
