#include "game/combat/action_hooks.hpp"

#include <algorithm>

#include "game/shell/app_state.hpp"
#include "game/world/hero.hpp"
#include "game/world/robot.hpp"
#include "game/world/world_state.hpp"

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

void holdHeroMeter(const platform::ButtonEvent& event, bool Hero::*charging, double Hero::*level) {
    if (auto hero = worldHero()) holdMeter(event, (*hero).*charging, (*hero).*level);
}

// Letting go of the dodge button and running out of stamina both end the sprint.
void endSprint(WorldState& w, Hero& hero) {
    hero.isRunning = false;
    hero.isSprinting = false;
    hero.speedBoost = 0;
    w.heroSpeedFactor = 1;
}

}  // namespace

void onAttackButton(const platform::ButtonEvent& event) {
    auto hero = worldHero();
    if (!hero) return;
    holdMeter(event, hero->chargeAttack, hero->chargeAttackLevel);
    if (event.phase == ButtonPhase::Cancelled) hero->chargeAttackFull = false;
}

void onDodgeButton(const platform::ButtonEvent& event) {
    WorldState* w = world();
    auto hero = worldHero();
    if (!w || !hero || appState().leavingStage) return;
    if (event.phase == ButtonPhase::Began) {
        hero->isSprinting = true;
    } else if (event.phase == ButtonPhase::Ended || event.phase == ButtonPhase::Cancelled) {
        endSprint(*w, *hero);
    }
}

void onLaserButton(const platform::ButtonEvent& event) {
    if (auto robot = worldRobot()) holdMeter(event, robot->isCharging, robot->chargeLevel);
}

void onFreezeButton(const platform::ButtonEvent& event) {
    holdHeroMeter(event, &Hero::isFreezeCharging, &Hero::freezeChargeLevel);
}

void onHookButton(const platform::ButtonEvent& event) {
    holdHeroMeter(event, &Hero::isScorpionCharging, &Hero::hookChargeLevel);
}

void onBombButton(const platform::ButtonEvent& event) {
    holdHeroMeter(event, &Hero::isBombCharging, &Hero::bombChargeLevel);
}

void onScanButton(const platform::ButtonEvent&) {}

void onPotionButton(const platform::ButtonEvent& event) {
    holdHeroMeter(event, &Hero::isDrinkCharging, &Hero::drinkChargeLevel);
}

void drainSprintStamina() {
    WorldState* w = world();
    auto hero = worldHero();
    if (!w || !hero) return;
    if (hero->stamina > 0) {
        hero->stamina = std::max(0.0, hero->stamina - hero->sprintStaminaCost);
        bool fast = hero->isRunning && w->gameData.flag("ability", "run");
        w->heroSpeedFactor = fast ? 1.8 : 1.2;
    } else {
        endSprint(*w, *hero);
    }
}

void tickBulletRecharge() {
    WorldState* w = world();
    if (!w) return;
    if (w->bulletRechargeCounter >= kBulletRechargeFrames) {
        w->bulletRechargeCounter = 0;
        rechargeBullet();
    } else {
        w->bulletRechargeCounter += 1;
    }
}

void rechargeBullet() {
    WorldState* w = world();
    if (w && w->currentBullets < w->bulletLimit) w->currentBullets += 1;
}

}  // namespace game
