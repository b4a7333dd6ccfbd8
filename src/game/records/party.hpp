#pragma once
#include <memory>

#include "platform/time/timers.hpp"

namespace game {

struct Hero;
struct Robot;

// The hero and the robot, and what the visit keeps of their equipment.
struct Party {
    std::weak_ptr<Hero> hero;
    std::weak_ptr<Robot> robot;
    bool robotIsHere = false;
    // From the save record; scaleHeroStats replaces the power and defence by their levels'.
    int swordLevel = 0, swordPower = 0, armorLevel = 0, armorDefense = 0;
    int bulletLimit = 0, currentBullets = 0;  // the robot's ammunition
    int robotUpgrade = 0;                     // the laser's power, added to the robot's shots
    double heroSpeedFactor = 1;
    bool robotFirstAngry = false;
    platform::TimerHandle robotShootingHero;
    // The robot carries that key item.
    bool ringCarriedisCarried = false, boneSoulCarriedisCarried = false,
         blueFireCarriedisCarried = false;
};

}  // namespace game
