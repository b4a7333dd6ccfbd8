#pragma once
#include <memory>

#include "platform/display/display_object.hpp"
#include "platform/time/frame_listeners.hpp"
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
    // The carried ring's and bone soul's images (the blue fire is the screen's own prop), and the
    // per-frame listeners that keep each carried item over the robot.
    platform::ObjRef ringCarried, boneSoulCarried;
    platform::FrameHandle carryRing, carryBoneSoul, carryBlueFire;
};

}  // namespace game
