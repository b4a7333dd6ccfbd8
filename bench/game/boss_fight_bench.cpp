// Every boss in a real fight: placed aggressive, so that it takes its turns on its own chain, with
// four ordinary enemies fighting round the hero, who stands beside the boss facing it and swings
// his sword whenever he may. Each iteration is the processor time of one frame in which the world
// ran; frames held by a hit-stop are stepped between them untimed, as the crowd benchmark steps
// them. The counters show that it is a fight: `attacking` is the share of those frames the boss
// was busy with a turn, `healthLost` what it lost per second of running frames, `swings` the
// hero's sword steps per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "busy_screen.hpp"
#include "game/behaviour/aggro.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/sword_moves.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace {

using bench_support::BusyScreen;
using bench_support::threadSeconds;

// The roster row that places each of the sixteen bosses, in the order of the boss table.
const game::EnemyRow* placingRow(const game::BossRow& boss) {
    for (const game::EnemyRow* row : game::rosterRows()) {
        if (row->bossRow == &boss) return row;
        if (row->bossForm && row->bossForm->bossRow == &boss) return row;
    }
    return nullptr;
}

// One boss's fight, started again from the same seed after a set number of frames (or once the
// boss falls), so that the frames measured are always the same stretch of one fight.
class BossFight {
  public:
    static constexpr int kWarmUpFrames = 120;
    static constexpr int kFramesPerFight = 600;

    explicit BossFight(const game::EnemyRow& row) : row_(row) { start(); }

    bool ready() const { return boss_ != nullptr; }
    const game::EnemyUnit& boss() const { return *boss_; }

    // Steps until a frame has run and gives its processor time.
    double runningFrameSeconds() {
        for (;;) {
            if (framesLeft_ == 0 || boss_->isDead) {
                boss_.reset();  // before its world
                screen_.reset();
                start();
            }
            const double health = boss_->health;
            const bool heroWasAttacking = world().hero()->isAttacking();
            const double t0 = threadSeconds();
            const bool ran = frame();
            const double t1 = threadSeconds();
            if (!heroWasAttacking && world().hero()->isAttacking()) ++tally.swings;
            if (boss_->health < health) tally.healthLost += health - boss_->health;
            if (!ran) {
                ++tally.stopped;
                continue;
            }
            ++tally.running;
            tally.attacking += boss_->isAttacking ? 1 : 0;
            return t1 - t0;
        }
    }

    // What the frames stepped so far showed.
    struct Tally {
        long running = 0, stopped = 0, attacking = 0, swings = 0;
        double healthLost = 0;
    } tally;

  private:
    game::World& world() { return screen_->world(); }

    void start() {
        screen_ = std::make_unique<BusyScreen>(0, 0, true);
        game::World& w = world();
        w.hud.joystickMoving = w.hud.joystickActive = false;
        auto hero = w.hero();
        hero->x = 500;
        hero->y = 300;
        boss_ =
            game::spawnEnemy(w, row_, hero->x + 60, hero->y, {.aggressive = true, .isBoss = true});
        if (!boss_) return;
        game::setAggro(w, *boss_, true);
        for (int i = 0; i < 4; ++i) {
            const double angle = i * 90.0 * 3.14159265358979 / 180;
            auto e = game::spawnNamed(w, "createEnemyGuard", hero->x + 70 * std::cos(angle),
                                      hero->y + 70 * std::sin(angle), {.aggressive = true});
            if (e) game::setAggro(w, *e, true);
        }
        // Last of the frame's listeners, it sees what the physics step after it will see.
        platform::frameListeners().add(*hero,
                                       [this] { stoppedThisFrame_ = world().fight.isLagging; });
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        framesLeft_ = kFramesPerFight;
    }

    // The hero stands at the boss's side, facing it, and swings as soon as he may.
    bool frame() {
        --framesLeft_;
        game::World& w = world();
        screen_->keepHeroStanding();
        auto hero = w.hero();
        hero->stamina = hero->maxStamina;
        const bool fromLeft = hero->x <= boss_->x;
        hero->x = boss_->x + (fromLeft ? -40 : 40);
        hero->y = boss_->y;
        hero->direction = fromLeft ? game::Direction::right : game::Direction::left;
        if (!hero->isAttacking()) game::performAttack(w);
        // The story's scenes are left out (none pauses the world being measured); a story boss
        // is held for each of its scenes until it closes, so a boss idle for a second is let go
        // as the closing would let it go.
        idleFrames_ = boss_->isAttacking ? 0 : idleFrames_ + 1;
        if (const game::BossRow* row = game::bossRowOf(*boss_);
            row && row->story && idleFrames_ >= 60) {
            game::resumeStoryBoss(w, *row->story);
            idleFrames_ = 0;
        }
        screen_->engine().step();
        return !stoppedThisFrame_;
    }

    const game::EnemyRow& row_;
    std::unique_ptr<BusyScreen> screen_;
    std::shared_ptr<game::EnemyUnit> boss_;  // let go before the screen
    int framesLeft_ = 0, idleFrames_ = 0;
    bool stoppedThisFrame_ = false;
};

void BM_BossFightFrame(benchmark::State& state) {
    const game::BossRow& bossRow = *game::everyBossRow()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(bossRow.type));
    const game::EnemyRow* row = placingRow(bossRow);
    if (!row) {
        state.SkipWithError("no roster row places this boss");
        return;
    }
    auto previousSink = platform::setLogSink([](std::string_view) {});
    {
        BossFight fight(*row);
        // One whole fight first, untimed, which must be one: the boss attacking and losing health.
        if (fight.ready()) {
            for (int i = 0; i < BossFight::kFramesPerFight; ++i) fight.runningFrameSeconds();
        }
        if (!fight.ready()) {
            state.SkipWithError("the boss could not be placed");
        } else if (fight.tally.attacking == 0 || fight.tally.healthLost <= 0) {
            state.SkipWithError("no fight: the boss never attacked or never lost health");
        } else {
            fight.tally = {};
            for (auto _ : state) state.SetIterationTime(fight.runningFrameSeconds());
            const BossFight::Tally& t = fight.tally;
            const double seconds = t.running / 60.0;
            state.counters["attacking"] =
                t.running > 0 ? static_cast<double>(t.attacking) / t.running : 0;
            state.counters["healthLost"] = seconds > 0 ? t.healthLost / seconds : 0;
            state.counters["swings"] = seconds > 0 ? t.swings / seconds : 0;
            state.counters["hitStopShare"] =
                t.running + t.stopped > 0 ? static_cast<double>(t.stopped) / (t.running + t.stopped)
                                          : 0;
        }
    }
    platform::setLogSink(previousSink);
}
BENCHMARK(BM_BossFightFrame)->DenseRange(0, 15)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
