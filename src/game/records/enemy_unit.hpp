#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/enemy_state_kind.hpp"
#include "game/core/facing.hpp"
#include "game/core/sleep.hpp"
#include "game/core/unit_kind.hpp"
#include "game/core/unit_type.hpp"
#include "game/core/world_object.hpp"
#include "game/records/boss_state.hpp"
#include "game/records/timers_table.hpp"
#include "platform/display/geometry.hpp"
#include "platform/display/sprite.hpp"

namespace game {

struct EnemyRow;

// An enemy, boss, animal or townsperson placed by a screen. Body element 1 is the feet (a solid
// circle for most fighters, a sensor for the mini toad, animals and townspeople), element 2 the
// hurt sensor (solid on the three static bosses; a townsperson's small solid base). The body
// never rotates.
//
// The three operations every unit answers are free functions, the same for all: `takeDamage` is
// enemyTakeDamage (combat), the bar that createHealthBar makes is kept
// up by updateEnemyHealthBar for a unit with `hasHealthBar`, and `collision` is the enemies'
// contact handler for a unit with `listensToCollisions`.
struct EnemyUnit : platform::Sprite, WorldObject {
    using Sprite::Sprite;
    static constexpr Category kCategory = Category::unit;

    // ---- Identity (subType, isEnemy, isBoss, isFriendly, isMapObject and number live in
    // WorldObject)
    // The roster row it was placed from, for its whole life: everything that varies by kind.
    // Only a unit made outside the roster (a test's) has none.
    const EnemyRow* row = nullptr;
    UnitType type = UnitType::none;  // its row's, or the boss form's
    UnitKind kind = UnitKind::none;  // hides the display object's kind(): the game's family
    bool aggressive = false;         // the hero's aggro and targeting sensors engage it
    bool spawnType = false;          // minis and activators: no loot, no experience
    bool oneAtaTime = false;  // the dark hunter's ball-tank mini: its death lets him summon again
    bool isStronger = false;  // the red trash's stronger variant
    std::optional<EnemyState> initialState;  // taken again on arriving home
    Sleep sleep = Sleep::never;
    void wakeUp() {
        if (sleep == Sleep::asleep) sleep = Sleep::awake;
    }
    int level = 1;

    // ---- Position and body state
    double initialX = 0, initialY = 0;  // home: the leash, the walk back, the patrol square

    // ---- Statistics
    // Whole numbers from the rows, but a boss's power-up multiplies them and the blows floor
    // their sum, so they keep their fractions.
    double power = 0, str = 0, def = 0;
    int gear = 0, maxHealth = 0, xpValue = 0, luck = 0;
    double health = 0;
    std::optional<double> density;    // knock-back weight; absent counts as 1
    std::optional<double> moveSpeed;  // least chase step per frame; none on the standing bosses
    double attackSpeed = 0;           // ms from one attack round (or boss turn) to the next
    std::optional<double> speedBox;   // wind-up of a blow or speed of a shot; none on bosses
    int dps = 0;                      // the blow being dealt

    // ---- Behaviour state
    EnemyState state = EnemyState::patrol;
    std::vector<platform::Point> patrolWaypoints;  // the patrol square's corners, walking order
    int currentWaypointIndex = 1;                  // 1-based
    std::optional<int> pauseTimer;                 // frames still to wait
    bool idle = false;  // the patrol step of a standing kind has shown "idle" once
    bool isAggro = false, isEngage = false, isMoving = false;
    Facing facing = Facing::none;
    std::string currentAnimation;
    AnimState stateAnim = AnimState::none;

    // ---- Attack and damage state
    bool isAttacking = false;
    int attackKind = 0;  // the round counter that chooses the technique
    bool attackAnimation = false;
    bool phase2 = false;
    bool isInvinsible = false, shielded = false, isFrozen = false, isPull = false;
    bool isHittable = false, isTarget = false;
    // One-shot flags for the next floating number over the unit: a heal, or experience.
    bool isHealing = false, expGain = false;

    // What a boss's fight has used up (unset on every other unit; the boss moves set it).
    BossState bossState;

    // The running timers of the unit's behaviour; dropped (nullopt) when the screen is left.
    std::optional<TimersTable> timers = TimersTable{};
    platform::TimerHandle freezeTimer, pullTimer;
    // The beam's repeating hits on the unit, and the ice crystal of its freeze.
    platform::TimerHandle damageTimer;
    platform::ObjRef crystal;

    // The health bar over the unit, which every fighting unit has (animals and townspeople do
    // not); the game frame keeps it over the unit (updateEnemyHealthBar).
    bool hasHealthBar = false;
    platform::ObjRef healthBarGroup;
    platform::ObjRef healthBar;  // the fill inside the group: its width is the gauge
    // Bosses, animals and townspeople have no contact handler of their own.
    bool listensToCollisions = false;

    // The trees the unit stands behind, which stay see-through meanwhile.
    std::vector<platform::ObjRef> currentTrees;
};

// Runs `fn` on every timer of the unit's table; nothing once the table has been dropped.
template <class F>
void forEachTimer(const EnemyUnit& unit, F&& fn) {
    if (!unit.timers) return;
    for (const auto& [key, handle] : *unit.timers) fn(handle);
}

}  // namespace game
