#pragma once
#include <memory>
#include <string>

#include "game/core/world_object.hpp"
#include "platform/display/sprite.hpp"

namespace game {

// The robot companion, 0ru1: a sprite on "Characters/Companion GREEN with shadow.png" with one
// solid circle (radius 3) as its body, following the hero and shooting for him.
struct Robot : platform::Sprite, WorldObject {
    using Sprite::Sprite;
    static constexpr Category kCategory = Category::robot;

    std::string myName = "robot";  // the sword recognises the angry robot by it
    bool isHittable = true;
    bool isCharging = false, chargeShot = false;
    double chargeLevel = 0;
    int power = 13;  // replaced by scaleHeroStats
    int luck = 2;
    double distanToHero = 0.04;  // share of the gap to the hero closed each frame
    int wakeUpCall = 8;          // sword hits the angry robot takes before it calms down
    bool angry = false;
    bool isBeaming = false;
};

}  // namespace game
