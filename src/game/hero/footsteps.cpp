/*
 * Keeps footsteps going as a chain: each playStepSound call plays one step and arms a timer on the
 * hero for the next, until a call finds him missing, dashing or standing and returns without
 * arming. The timer handle and the current gait's key live in w.hud, while dust is paced apart
 * from the sound by the hero's isDusting flag.
 */
#include "game/hero/footsteps.hpp"

#include <cmath>

#include "game/hero/effect_at_hero.hpp"
#include "game/hero/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr int kStepChannel = 3;
constexpr double kWalkStepMs = 100, kRunStepMs = 50;
constexpr double kDustMs = 500;

}  // namespace

void playStepSound(World& w) {
    auto hero = w.hero();
    if (!hero || hero->dashing() || !hero->isMoving) return;
    const char* key = hero->isRunning ? "runStep" : "walkStep";
    if (w.hud.currentStepKey != key) {
        stopStepSound(w);
        w.hud.currentStepKey = key;
    }
    w.ctx.sounds.playSound(key, {.channel = kStepChannel});
    w.hud.stepSoundTimer = platform::timers().performWithDelay(
        *hero, hero->isRunning ? kRunStepMs : kWalkStepMs, whileVisiting(w, playStepSound));
    // The flag holds for 500 ms, so a walk at 100 ms a step raises a puff about every fifth step,
    // a run about every tenth.
    if (!hero->isDusting) spawnStepDust(w, *hero);
}

void stopStepSound(World& w) {
    // The handle is cleared below, so a second call in a row does nothing.
    if (!w.hud.stepSoundTimer) return;
    platform::timers().cancel(w.hud.stepSoundTimer);
    w.hud.stepSoundTimer = {};
    if (platform::hasAudio()) platform::audio().stop(kStepChannel);
}

void spawnStepDust(World& w, Hero& hero) {
    platform::Group* ground = w.layer(&Layers::groundLayer);
    if (!ground) return;
    hero.isDusting = true;
    // The sequence's 500 ms equals kDustMs, so the puff is removed as its single play ends; change
    // both together.
    auto dust = playEffectAtHero(
        *ground, hero, {"Characters/EnemyEffects/dust.png", 11, 10, 6, "dust", 500, "stepDust"});
    if (hero.xScale < 0) dust->xScale = -1;
    // Owned by the hero, so the puff's end still clears his flag if the puff went first.
    std::weak_ptr<platform::Sprite> dustRef = dust;
    std::weak_ptr<Hero> heroRef = hero.as<Hero>();
    platform::timers().performWithDelay(hero, kDustMs, [dustRef, heroRef] {
        if (auto d = dustRef.lock(); d && !d->isRemoved()) d->removeSelf();
        if (auto h = heroRef.lock()) h->isDusting = false;
    });
}

}  // namespace game
