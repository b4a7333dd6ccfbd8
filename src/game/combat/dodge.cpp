/*
 * Makes the hero sprint while the dodge button is held and dash when it is let go. A press marks
 * him as sprinting; a release or cancel either starts dodge() or ends the sprint at once. The dash
 * itself is one impulse on his body followed by two timers: the first stops him after 350 ms, the
 * second sets `dodgeReady` again after 400 ms.
 */
#include "game/combat/dodge.hpp"

#include <algorithm>
#include <memory>

#include "game/combat/sword_moves.hpp"
#include "game/hero/footsteps.hpp"
#include "game/hero/hero_animation.hpp"
#include "game/hero/hero_meters.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

constexpr double kDodgeImpulse = 800.0 / 350.0;  // kg m/s on the hero's body
constexpr double kDodgeMinStamina = 3;           // the dodge needs more than this
constexpr double kDodgeMs = 350, kDodgeCooldownMs = 400;
constexpr int kDodgeAfterimages = 5;
constexpr double kDodgeAfterimageStepMs = 80;

void dodge(World& w, Hero& hero) {
    // Taken once at release, so the joystick no longer steers the impulse; a direction of (1, 0)
    // gives about 2.29 along x.
    const platform::Point d = directionOr(hero, w.hud.joystickDX, w.hud.joystickDY);
    if (platform::PhysicsWorld::hasCurrent()) {
        platform::physics().applyLinearImpulse(hero, d.x * kDodgeImpulse, d.y * kDodgeImpulse,
                                               hero.x, hero.y);
    }
    std::weak_ptr<Hero> ref = hero.as<Hero>();
    w.fight.dodgeReady = false;
    platform::timers().performWithDelay(
        hero, kDodgeCooldownMs, whileVisiting(w, [](World& w) { w.fight.dodgeReady = true; }));

    hero.setSequence(getSequence("dash", hero.direction));
    hero.play();
    hero.isDashing = true;
    stopStepSound(w);
    w.ctx.sounds.playSound("dodge");
    spawnHeroAfterimages(w, kDodgeAfterimages, kDodgeAfterimageStepMs);

    platform::timers().performWithDelay(hero, kDodgeMs, whileVisiting(w, [ref](World& w) {
                                            auto h = ref.lock();
                                            if (!h || h->isDead || w.ctx.app.leavingStage) return;
                                            h->isDashing = false;
                                            platform::physics().setLinearVelocity(*h, 0, 0);
                                            // A sword move or planting begun during the dash keeps
                                            // its own animation.
                                            if (!h->isAttacking() && !h->isPlanting()) {
                                                playHeroIdle(w);
                                            }
                                            // onDodgeButton leaves the sprint running when it
                                            // starts a dash, so it is ended here.
                                            endSprint(w, *h);
                                        }));
}

}  // namespace

void onDodgeButton(World& w, const platform::ButtonEvent& event) {
    auto hero = w.hero();
    if (!hero || w.ctx.app.leavingStage) return;
    if (event.phase == ButtonPhase::Began) {
        hero->isSprinting = true;
    } else if (event.phase == ButtonPhase::Ended || event.phase == ButtonPhase::Cancelled) {
        // A stamina of exactly 3 is refused, and so is a hero with `isRunning` set.
        if (w.fight.dodgeReady && hero->stamina > kDodgeMinStamina && !hero->isRunning) {
            dodge(w, *hero);
        } else {
            endSprint(w, *hero);
        }
    }
}

}  // namespace game
