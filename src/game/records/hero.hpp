#pragma once
#include <memory>
#include <string>

#include "game/core/facing.hpp"
#include "game/core/fixtures.hpp"
#include "game/core/hero_action.hpp"
#include "game/core/world_object.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

namespace game {

// The hero, Ziri: an animated sprite on "Characters/hero2.png" with a body of five numbered
// elements (core/fixtures.hpp), the ones every contact handler tests:
//   kFeet (solid circle, radius 7), kHurt (sensor, 12 by 18, centred 7 above the reference
//   point), kAggro (sensor, radius 65), kTarget (sensor, radius 100), kLoot (sensor, radius 25).
// The reference point (x, y) lies at the horizontal centre and 60% down the frame: the feet.
struct Hero : platform::Sprite, WorldObject {
    using Sprite::Sprite;

    static constexpr Category kCategory = Category::hero;

    // Progress, copied from the save record when the world scene is built.
    double health = 0;
    int level = 1, luck = 0, levelPoints = 0, potionCapacity = 0;
    double exp = 0, xpToNextLevel = 0, charge = 0;

    // Fighting statistics, derived from the level by scaleHeroStats.
    int maxHealth = 0, maxStamina = 0, str = 0, def = 0, gear = 0, power = 0;
    double stamina = 0;

    // Facing and motion.
    Direction direction = Direction::down;
    double dx = 0, dy = 0;  // the last direction given to an animation or facing
    bool isMoving = false, isRunning = false, isSprinting = false, isDusting = false;
    bool isTouchingaTree = false;
    bool pushBack = false, pushWayback = false;

    // What the hero is busy with: attacking, planting and pulling exclude each other.
    HeroAction action = HeroAction::idle;
    // A hook throw is an attack that holds the hero in place while it pulls.
    bool isAttacking() const {
        return action == HeroAction::attacking || action == HeroAction::pulling;
    }
    // A dodge or a charge strike's dash: enemy and boss hits pass him by meanwhile. It may
    // overlap any action.
    bool isDashing = false;
    bool dashing() const { return isDashing; }
    bool isPulling() const { return action == HeroAction::pulling; }
    bool isPlanting() const { return action == HeroAction::planting; }
    bool isHittable = true, firstAttack = false;
    bool flashAttack = false;  // the sword's hits come from a charge strike
    bool canDrink = true, canShoot = true, canFreeze = true, canBomb = true, canPull = true,
         canDrift = true;

    // Charge meters of the held buttons and their full flags.
    bool isDrinkCharging = false, biggerDrink = false, isFreezeCharging = false,
         biggerFreeze = false, isScorpionCharging = false, hookBomb = false, isBombCharging = false,
         bombBigger = false, chargeAttack = false, chargeAttackFull = false;
    double drinkChargeLevel = 0, freezeChargeLevel = 0, hookChargeLevel = 0, bombChargeLevel = 0,
           chargeAttackLevel = 0;

    // One-shot flags for the next floating number over the hero: a heal, or experience.
    bool isHealing = false, expGain = false;

    double speedBoost = 0;
    double sprintStaminaCost = 0.2;  // per frame of sprint
    double attackStaminaCost = 6;    // per sword attack, hook and bomb
    double regenRate = 0.85;         // stamina regained per frame
    int attackCounter = 0;           // the combo step

    // The hero's bars at the top left of the HUD, and their parts: each back and fill is
    // anchored at its left edge, so it grows and shrinks on its right side.
    platform::ObjRef healthBarGroupHero;
    platform::ObjRef backgroundBar, healthBar, backgroundBarStamina, staminaBar;
    platform::ObjRef backgroundBarBullet, bulletBar;
    std::weak_ptr<platform::Text> levelBar;

    // The eight invisible points chasing enemies head for, kept around the hero every frame.
    platform::ObjRef targetUp, targetDown, targetLeft, targetRight;
    platform::ObjRef targetUpFar, targetDownFar, targetLeftFar, targetRightFar;
};

}  // namespace game
