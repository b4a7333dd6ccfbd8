#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/enemy_state_kind.hpp"
#include "game/core/world_object.hpp"
#include "game/roster/attack_kind.hpp"
#include "platform/display/sprite.hpp"
#include "platform/time/timers.hpp"

namespace game {

// Every delayed step of an enemy's behaviour, under a fixed key naming the step. Pause, resume
// and the clean-up on leaving the screen walk these tables and nothing else; storing under a key
// again replaces the handle without cancelling the earlier timer.
using TimersTable = std::map<std::string, platform::TimerHandle>;

// An enemy, boss, animal or townsperson placed by a screen. Body element 1 is the feet (a solid
// circle for enemies and bosses, a sensor for animals and townspeople), element 2 the hurt sensor
// (townspeople: a small solid).
struct EnemyUnit : platform::Sprite, WorldObject {
    using Sprite::Sprite;
    using WorldObject::kind;  // the game's kind, not the display kind
    static constexpr Category kCategory = Category::unit;

    bool aggressive = false;  // turns on the hero when he comes near
    EnemyState state = EnemyState::patrol;
    std::string stateAnim;                   // the animation state ("death" once dying)
    std::optional<EnemyState> initialState;  // idle for units placed idle
    AttackKind attack = AttackKind::melee;   // picks its techniques

    int level = 1;
    int power = 0, str = 0, def = 0, gear = 0, maxHealth = 0, xpValue = 0, luck = 0;
    double health = 0;
    // Resistance to the sword's push; absent counts as 1.
    std::optional<double> density;
    // Milliseconds from one attack to the next.
    double attackSpeed = 1500;

    bool isAttacking = false, isFrozen = false, isEngage = false, isAggro = false;
    bool isTarget = false, isHittable = false, isInvinsible = false, shielded = false;
    bool isPull = false, isHealing = false;
    bool spawnType = false;   // spawned minis and activators: no loot, no experience
    bool oneAtaTime = false;  // the dark hunter's ball-tank mini

    // Where the unit was placed: a leashed enemy walks back here.
    double startX = 0, startY = 0;

    // The running timers of the unit's behaviour; dropped (nullopt) when the screen is left.
    std::optional<TimersTable> timers = TimersTable{};
    platform::TimerHandle freezeTimer, pullTimer;

    // The health bar over the unit, which every fighting unit has (animals and townspeople do
    // not); the game frame keeps it over the unit (updateEnemyHealthBar).
    bool hasHealthBar = false;
    platform::ObjRef healthBarGroup;

    // The trees the unit stands behind, which stay see-through meanwhile.
    std::vector<platform::ObjRef> currentTrees;
};

}  // namespace game
