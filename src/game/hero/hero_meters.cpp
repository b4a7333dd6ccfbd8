/*
 * Advances the hero's sprint, stamina and charge meters by one frame per call, keeping all state
 * on the hero, the robot and `w.party.heroSpeedFactor`. `stepSprint` pays through
 * `drainSprintStamina`, which hands over to `endSprint` once stamina is spent. `tickChargeMeters`
 * runs one shared rule over the robot's meter and a table of member pointers into `Hero`.
 */
#include "game/hero/hero_meters.hpp"

#include <algorithm>
#include <array>

#include "game/hero/hero.hpp"
#include "game/hero/robot.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

constexpr double kMeterStep = 0.1;
constexpr double kRunningBoost = 1.5;
// Ten steps of 0.1 do not add up to exactly 1: a meter counts as full from the step that
// reaches its threshold in whole tenths.
constexpr double kTenthsSlack = 1e-9;

bool reached(double level, double threshold) {
    return level >= threshold - kTenthsSlack;
}

// Reaching the threshold and setting `full` take separate calls: at 1.4 one call brings the level
// to 1.5, the next sets the flag. Nothing here lowers a level or clears a flag; without charging
// both stay as they are.
void tick(bool charging, double& level, double threshold, bool& full) {
    if (!charging) return;
    if (reached(level, threshold)) {
        full = true;
    } else {
        level += kMeterStep;
    }
}

struct HeroMeter {
    bool Hero::*charging;
    double Hero::*level;
    double threshold;
    bool Hero::*full;
};

// After the robot's meter (laser, 1.5), in the frame's order.
constexpr std::array<HeroMeter, 5> kHeroMeters = {{
    {&Hero::chargeAttack, &Hero::chargeAttackLevel, 1.5, &Hero::chargeAttackFull},
    {&Hero::isBombCharging, &Hero::bombChargeLevel, 2, &Hero::bombBigger},
    {&Hero::isScorpionCharging, &Hero::hookChargeLevel, 2, &Hero::hookBomb},
    {&Hero::isFreezeCharging, &Hero::freezeChargeLevel, 2, &Hero::biggerFreeze},
    {&Hero::isDrinkCharging, &Hero::drinkChargeLevel, 1.5, &Hero::biggerDrink},
}};
constexpr double kRobotLaserThreshold = 1.5;

}  // namespace

void endSprint(World& w, Hero& hero) {
    hero.isRunning = false;
    hero.isSprinting = false;
    hero.speedBoost = 0;
    w.party.heroSpeedFactor = 1;
}

void drainSprintStamina(World& w) {
    auto hero = w.hero();
    if (!hero) return;
    // Any stamina above 0 pays for a whole step: with 0.5 left and a cost of 1 it drops to 0 and
    // the step still counts; the next call ends the sprint.
    if (hero->stamina > 0) {
        hero->stamina = std::max(0.0, hero->stamina - hero->sprintStaminaCost);
        bool fast = hero->isRunning && w.gameData.flag("ability", "run");
        w.party.heroSpeedFactor = fast ? 1.8 : 1.2;
    } else {
        endSprint(w, *hero);
    }
}

void regenStamina(World& w) {
    auto hero = w.hero();
    // Stamina already above the maximum is left alone, not cut down.
    if (!hero || hero->stamina >= hero->maxStamina) return;
    hero->stamina = std::min<double>(hero->maxStamina, hero->stamina + hero->regenRate);
}

void stepSprint(World& w) {
    auto hero = w.hero();
    if (!hero || !hero->isSprinting) return;
    // The drain reads `isRunning` before this call can set it, so the 1.8 factor comes one frame
    // after the run starts.
    drainSprintStamina(w);
    if (reached(hero->speedBoost, kRunningBoost)) {
        hero->isRunning = true;
    } else {
        hero->speedBoost += kMeterStep;
    }
}

void tickChargeMeters(World& w) {
    // The table points into `Hero`, so the robot's meter is ticked apart, and even when there is
    // no hero.
    if (auto robot = w.robot()) {
        tick(robot->isCharging, robot->chargeLevel, kRobotLaserThreshold, robot->chargeShot);
    }
    auto hero = w.hero();
    if (!hero) return;
    for (const HeroMeter& m : kHeroMeters) {
        tick((*hero).*m.charging, (*hero).*m.level, m.threshold, (*hero).*m.full);
    }
}

}  // namespace game
