#include "game/combat/hero_damage.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/combat/floating_text.hpp"
#include "game/combat/hero_hud.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/lose_flow.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/audio_manager.hpp"
#include "game/world/camera_shake.hpp"
#include "game/world/hero.hpp"
#include "game/world/hit_effects.hpp"
#include "game/world/world_layers.hpp"
#include "game/world/world_state.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

constexpr double kVignetteFadeMs = 250;
constexpr double kHitStopMs = 40, kHitStopScale = 0.05;
constexpr double kShakeMs = 250, kShakeMagnitude = 2.5;
constexpr double kRecoveryMs = 200;

// The red edge over the whole visible screen, fading out. The lose flow cancels the fade, so
// after the killing hit it stays at full strength until the scene goes.
void showDamageVignette(WorldState& w) {
    platform::Group* ui = worldGroup(&WorldState::uiGroup);
    if (!ui) return;
    auto vignette = platform::newImageRect(
        *ui, "Background/vignette.png", w.screenRight - w.screenLeft, w.screenBottom - w.screenTop);
    vignette->debugName = "vignette";
    vignette->x = (w.screenLeft + w.screenRight) / 2;
    vignette->y = (w.screenTop + w.screenBottom) / 2;
    platform::Tween fade;
    fade.alpha = 0;
    fade.time = kVignetteFadeMs;
    fade.onComplete = [ref = std::weak_ptr<platform::Image>(vignette)] {
        if (auto v = ref.lock()) v->removeSelf();
    };
    platform::transitions().to(*vignette, std::move(fade));
}

}  // namespace

void heroTakeDamage(Hero& hero, double amount) {
    WorldState* w = world();
    if (!w || hero.isDead) return;
    // Armour first, then whole points: every hit costs at least 1, also one that the armour
    // all but stops.
    const double damage = std::max(1.0, std::floor(amount - w->armorDefense));

    showDamageVignette(*w);
    applyLagEffect(kHitStopMs, kHitStopScale, &hero);
    if (auto camera = worldCamera()) shakeCameraAll(*camera, kShakeMs, kShakeMagnitude);
    audioManager().playSound("heroHit");

    hero.health -= damage;
    hero.isHittable = false;
    if (hero.health <= 0) {
        startLoseFlow(hero);
    } else {
        showDamageMap(hero, damage);
        createEffect(hero.x, hero.y, "explode");
        hero.brightness = 1;
        std::weak_ptr<Hero> ref = hero.as<Hero>();
        platform::timers().performWithDelay(hero, kRecoveryMs, [ref] {
            auto h = ref.lock();
            if (!platform::alive(h) || h->isDead || appState().leavingStage) return;
            h->brightness = 0;
            h->isHittable = true;
        });
    }
    updateHealthBar(hero);
}

}  // namespace game
