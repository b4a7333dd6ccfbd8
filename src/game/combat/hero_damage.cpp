#include "game/combat/hero_damage.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/combat/floating_text.hpp"
#include "game/combat/hero_hud.hpp"
#include "game/combat/hit_effects.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/lose_flow.hpp"
#include "game/records/camera_group.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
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
void showDamageVignette(World& w) {
    platform::Group* ui = w.layer(&Layers::uiGroup);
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

void heroTakeDamage(World& w, Hero& hero, double amount) {
    if (hero.isDead) return;
    // Armour first, then whole points: every hit costs at least 1, also one that the armour
    // all but stops.
    const double damage = std::max(1.0, std::floor(amount - w.party.armorDefense));

    showDamageVignette(w);
    applyLagEffect(w, kHitStopMs, kHitStopScale, &hero);
    shakeCameraAll(w, kShakeMs, kShakeMagnitude);
    w.ctx.sounds.playSound("heroHit");

    hero.health -= damage;
    hero.isHittable = false;
    if (hero.health <= 0) {
        startLoseFlow(w, hero);
    } else {
        showDamageMap(w, hero, damage);
        createEffect(w, hero.x, hero.y, "explode");
        hero.brightness = 1;
        std::weak_ptr<Hero> ref = hero.as<Hero>();
        auto recover = [ref](World& w) {
            auto h = ref.lock();
            if (!platform::alive(h) || h->isDead || w.ctx.app.leavingStage) return;
            h->brightness = 0;
            h->isHittable = true;
        };
        platform::timers().performWithDelay(hero, kRecoveryMs, whileVisiting(w, recover));
    }
    updateHealthBar(w, hero);
}

}  // namespace game
