/*
 * Picks the technique an enemy uses in an attack round and starts it. dispatchFor and windUpFor
 * only read the row's attack plan, so asking them starts nothing. runTechnique and techniqueName
 * look a technique up by its enum value in one constant table, which a compile-time check keeps in
 * the enum's order.
 */
#include "game/behaviour/enemy_techniques.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_charges.hpp"
#include "game/behaviour/enemy_hit_box.hpp"
#include "game/behaviour/enemy_shots.hpp"
#include "game/behaviour/special_attacks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

using T = Technique;

// ---- The registry: one row per technique, in the enum's order.

void withHero(World& w, EnemyUnit& e, void (*fn)(World&, EnemyUnit&, Hero&)) {
    // Without a hero the technique is silently skipped, which is why the techniques behind this
    // can take him by reference.
    if (auto hero = w.hero()) fn(w, e, *hero);
}

struct TechniqueEntry {
    Technique technique;
    std::string_view name;
    void (*run)(World& w, EnemyUnit& e, const std::string& sequence);
};

constexpr std::array<TechniqueEntry, 12> kRegistry = {{
    {T::none, "none", [](World&, EnemyUnit&, const std::string&) {}},
    {T::shot, "shot",
     [](World& w, EnemyUnit& e, const std::string& seq) {
         if (mayStrike(w, e)) shootEnemyProjectile(w, e, seq);
     }},
    {T::laser, "laser", [](World& w, EnemyUnit& e, const std::string&) { fireEnemyLaser(w, e); }},
    {T::radial, "radial",
     [](World& w, EnemyUnit& e, const std::string&) { fireRadialBurst(w, e); }},
    {T::hitBox, "hitBox",
     [](World& w, EnemyUnit& e, const std::string& seq) { spawnEnemyHitBox(w, e, seq); }},
    {T::charge, "charge",
     [](World& w, EnemyUnit& e, const std::string& seq) { enemyChargeAttack(w, e, seq); }},
    {T::arrowBomb, "arrowBomb",
     [](World& w, EnemyUnit& e, const std::string&) { withHero(w, e, shootArrowBomb); }},
    {T::lob, "lob",
     [](World& w, EnemyUnit& e, const std::string&) { withHero(w, e, lobEnemyBomb); }},
    {T::summon, "summon",
     [](World& w, EnemyUnit& e, const std::string&) {
         // No timer ends a summon, so the attack is closed in the same call, straight after the
         // creature is made.
         summonGhoulMini(w, e);
         e.attackAnimation = false;
         setEnemyWalkState(w, e);
     }},
    {T::blaster, "blaster",
     [](World& w, EnemyUnit& e, const std::string&) {
         setEnemyAttackState(w, e);
         withHero(w, e, blasterAttack);
     }},
    {T::assassin, "assassin",
     [](World& w, EnemyUnit& e, const std::string&) {
         setEnemyAttackState(w, e);
         withHero(w, e, assassinAttack);
     }},
    {T::dagger, "dagger",
     [](World& w, EnemyUnit& e, const std::string&) {
         setEnemyAttackState(w, e);
         withHero(w, e, daggerAttack);
     }},
}};

// Rows left out at the end of the array would be zero-filled, and as `none` is 0 their technique
// would not match their index, so a short table fails here too.
constexpr bool registryInOrder() {
    for (std::size_t i = 0; i < kRegistry.size(); ++i) {
        if (static_cast<std::size_t>(kRegistry[i].technique) != i) return false;
    }
    return true;
}

}  // namespace

static_assert(registryInOrder(), "one registry row per technique, in the enum's order");

Dispatch dispatchFor(const EnemyUnit& e, int kind) {
    const AttackPlan* plan = rowOf(e).attacks;
    if (!plan) return {};
    // At exactly 30% the low-health cells already apply: with a maxHealth of 200, from 60 down.
    const bool low = plan->atLowHealth && e.health <= 0.3 * e.maxHealth;
    const AttackCells& cells = low ? *plan->atLowHealth : plan->cells;
    // Kinds outside 1 to 3 take the nearest cell: 0 reads index 0 and 5 reads index 2.
    const AttackCell& cell = cells[std::clamp(kind, 1, 3) - 1];
    Dispatch d = cell.dispatch;
    // A gate of 0 means there is none. From the gate level on, technique and follow-up are
    // replaced separately, and `none` in either keeps the cell's own, so a gate cannot switch a
    // technique off.
    if (cell.gate > 0 && e.level >= cell.gate) {
        if (cell.atGate != Technique::none) d.technique = cell.atGate;
        if (cell.followAtGate.technique != Technique::none) d.follow = cell.followAtGate;
    }
    return d;
}

AttackWindUp windUpFor(const EnemyRow& row, int kind) {
    if (!row.attacks) return {};
    return kind >= 3 ? row.attacks->laterWindUp : row.attacks->windUp;
}

void runTechnique(World& w, EnemyUnit& e, Technique t, const std::string& sequence) {
    kRegistry[static_cast<std::size_t>(t)].run(w, e, sequence);
}

std::string_view techniqueName(Technique t) {
    return kRegistry[static_cast<std::size_t>(t)].name;
}

}  // namespace game
