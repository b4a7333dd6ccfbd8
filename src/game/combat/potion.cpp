/*
 * Turns a press and release of the potion button into a drink: the potion is spent, an effect
 * sprite follows the hero, and the heal comes after a wait. The sprite owns the follow timer and
 * both waits, so the drink is timed by its life. canDrink is cleared at the start and set again at
 * the end, which keeps two drinks from overlapping.
 */
#include "game/combat/potion.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/combat/floating_text.hpp"
#include "game/hero/effect_at_hero.hpp"
#include "game/records/hero.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/display/factory.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

constexpr double kHealDelayMs = 500, kAfterHealMs = 50;
constexpr double kFollowEveryMs = 20, kFollowRaise = 4;
constexpr double kNormalDose = 0.6, kLargerDose = 0.8, kRollShare = 0.1;

std::shared_ptr<platform::Sprite> spawnDrinkEffect(World& w, const Hero& hero) {
    platform::Group* layer = w.layer(&Layers::worldLayer);
    if (!layer) return nullptr;
    auto sprite = playEffectAtHero(*layer, hero,
                                   {"Background/heal.png", 23, 28, 24, "play", 800, "drinkEffect"});
    sprite->toFront();
    return sprite;
}

void heal(World& w, Hero& hero) {
    hero.isHealing = true;
    // With a maximum of 100 the roll is 1 to 10, so the normal dose heals 61 to 70 and the larger
    // one 81 to 90.
    const int roll = platform::random(1, static_cast<int>(hero.maxHealth * kRollShare));
    double dose = kNormalDose;
    // The mark of a full meter is used up only when the ability is owned.
    if (hero.biggerDrink && w.gameData.flag("ability", "healPotionLv2")) {
        hero.biggerDrink = false;
        dose = kLargerDose;
    }
    const double amount = std::floor(hero.maxHealth * dose + roll);
    // Health is capped, the number shown is not: at 90 of 100 a heal of 65 gives 100 and shows 65.
    hero.health = std::min<double>(hero.maxHealth, hero.health + amount);
    showDamageMap(w, hero, amount);
    w.ctx.sounds.playSound("buff");
}

}  // namespace

void onPotionButton(World& w, const platform::ButtonEvent& event) {
    auto hero = w.hero();
    if (!hero) return;
    switch (event.phase) {
        case ButtonPhase::Began:
            hero->isDrinkCharging = true;
            w.fight.drinkButtonBegan = true;
            return;
        case ButtonPhase::Cancelled:
            hero->isDrinkCharging = false;
            hero->drinkChargeLevel = 0;
            return;
        case ButtonPhase::Ended:
            break;
        case ButtonPhase::Moved:
            return;
    }
    // A release counts once, and only after a press seen here.
    if (!w.fight.drinkButtonBegan) return;
    w.fight.drinkButtonBegan = false;
    hero->isDrinkCharging = false;
    // Emptying the meter does not cost the larger dose, as heal() looks at biggerDrink instead.
    hero->drinkChargeLevel = 0;
    if (hero->canDrink && hero->potionCapacity >= 1) drinkHealPotion(w);
}

// Does not test the stock or canDrink; the caller must, as onPotionButton() does.
void drinkHealPotion(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    hero->potionCapacity -= 1;
    if (auto button = w.hud.potionButton.lock()) {
        button->setLabel(std::to_string(hero->potionCapacity));
    }
    hero->canDrink = false;
    auto sprite = spawnDrinkEffect(w, *hero);
    if (!sprite) return;

    std::weak_ptr<Hero> heroRef = hero;
    std::weak_ptr<platform::Sprite> spriteRef = sprite;
    // A count of 0 repeats without end, so the handle is kept and cancelled at the heal.
    auto follow = platform::timers().performWithDelay(
        *sprite, kFollowEveryMs,
        whileVisiting(w,
                      [heroRef, spriteRef](World& w) {
                          auto h = heroRef.lock();
                          auto s = spriteRef.lock();
                          if (!h || !s || h->isDead || w.ctx.app.leavingStage) return;
                          s->x = h->x;
                          s->y = h->y - kFollowRaise;
                      }),
        0);

    // Both waits are transitions of the sprite, so that a hit-stop holds the heal up.
    platform::Tween wait;
    wait.time = kHealDelayMs;
    wait.onComplete = whileVisiting(w, [heroRef, spriteRef, follow](World& w) {
        auto h = heroRef.lock();
        // A hero who died during the wait is not healed, yet the steps below still run and clear
        // the sprite away.
        if (h && !h->isDead) heal(w, *h);
        platform::timers().cancel(follow);
        auto s = spriteRef.lock();
        if (!s) return;
        platform::Tween after;
        after.time = kAfterHealMs;
        // Touches nothing but the two weak references, so it needs no World.
        after.onComplete = [heroRef, spriteRef] {
            if (auto s = spriteRef.lock()) s->removeSelf();
            if (auto h = heroRef.lock()) h->canDrink = true;
        };
        platform::transitions().to(*s, std::move(after));
    });
    platform::transitions().to(*sprite, std::move(wait));
}

}  // namespace game
