/*
 * Turns presses of the hook and bomb buttons into a charging flag and a charge level on the hero,
 * through one routine shared by both; without a hero a press does nothing.
 */
#include "game/combat/action_hooks.hpp"

#include "game/records/hero.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

using platform::ButtonPhase;

// A held button fills its meter; letting go or sliding off empties it.
void holdMeter(const platform::ButtonEvent& event, bool& charging, double& level) {
    // A press leaves the level alone, and phases not named here change nothing.
    if (event.phase == ButtonPhase::Began) {
        charging = true;
    } else if (event.phase == ButtonPhase::Ended || event.phase == ButtonPhase::Cancelled) {
        charging = false;
        level = 0;
    }
}

// Pointers to members pick which pair of fields is driven.
void holdHeroMeter(World& w, const platform::ButtonEvent& event, bool Hero::*charging,
                   double Hero::*level) {
    if (auto hero = w.hero()) holdMeter(event, (*hero).*charging, (*hero).*level);
}

}  // namespace

void onHookButton(World& w, const platform::ButtonEvent& event) {
    holdHeroMeter(w, event, &Hero::isScorpionCharging, &Hero::hookChargeLevel);
}

void onBombButton(World& w, const platform::ButtonEvent& event) {
    holdHeroMeter(w, event, &Hero::isBombCharging, &Hero::bombChargeLevel);
}

}  // namespace game
