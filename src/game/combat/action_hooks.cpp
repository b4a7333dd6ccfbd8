#include "game/combat/action_hooks.hpp"

#include <algorithm>

#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

// A held button fills its meter; letting go or sliding off empties it.
void holdMeter(const platform::ButtonEvent& event, bool& charging, double& level) {
    if (event.phase == ButtonPhase::Began) {
        charging = true;
    } else if (event.phase == ButtonPhase::Ended || event.phase == ButtonPhase::Cancelled) {
        charging = false;
        level = 0;
    }
}

void holdHeroMeter(World& w, const platform::ButtonEvent& event, bool Hero::*charging,
                   double Hero::*level) {
    if (auto hero = w.hero()) holdMeter(event, (*hero).*charging, (*hero).*level);
}

// Letting go of the dodge button and running out of stamina both end the sprint.
void endSprint(World& w, Hero& hero) {
    hero.isRunning = false;
    hero.isSprinting = false;
    hero.speedBoost = 0;
    w.party.heroSpeedFactor = 1;
}

}  // namespace

void onAttackButton(World& w, const platform::ButtonEvent& event) {
    auto hero = w.hero();
    if (!hero) return;
    holdMeter(event, hero->chargeAttack, hero->chargeAttackLevel);
    if (event.phase == ButtonPhase::Cancelled) hero->chargeAttackFull = false;
}

void onDodgeButton(World& w, const platform::ButtonEvent& event) {
    auto hero = w.hero();
    if (!hero || w.ctx.app.leavingStage) return;
    if (event.phase == ButtonPhase::Began) {
        hero->isSprinting = true;
    } else if (event.phase == ButtonPhase::Ended || event.phase == ButtonPhase::Cancelled) {
        endSprint(w, *hero);
    }
}

void onHookButton(World& w, const platform::ButtonEvent& event) {
    holdHeroMeter(w, event, &Hero::isScorpionCharging, &Hero::hookChargeLevel);
}

void onBombButton(World& w, const platform::ButtonEvent& event) {
    holdHeroMeter(w, event, &Hero::isBombCharging, &Hero::bombChargeLevel);
}

void onScanButton(const platform::ButtonEvent&) {}

void onPotionButton(World& w, const platform::ButtonEvent& event) {
    holdHeroMeter(w, event, &Hero::isDrinkCharging, &Hero::drinkChargeLevel);
}

void drainSprintStamina(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    if (hero->stamina > 0) {
        hero->stamina = std::max(0.0, hero->stamina - hero->sprintStaminaCost);
        bool fast = hero->isRunning && w.gameData.flag("ability", "run");
        w.party.heroSpeedFactor = fast ? 1.8 : 1.2;
    } else {
        endSprint(w, *hero);
    }
}

void tickBulletRecharge(World& w) {
    if (w.fight.bulletRechargeCounter >= kBulletRechargeFrames) {
        w.fight.bulletRechargeCounter = 0;
        rechargeBullet(w);
    } else {
        w.fight.bulletRechargeCounter += 1;
    }
}

void rechargeBullet(World& w) {
    if (w.party.currentBullets < w.party.bulletLimit) w.party.currentBullets += 1;
}

}  // namespace game
