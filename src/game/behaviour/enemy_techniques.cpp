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
#include "game/shell/game_context.hpp"

namespace game {
namespace {

using T = Technique;

// ---- The registry: one row per technique, in the enum's order.

void withHero(World& w, EnemyUnit& e, void (*fn)(World&, EnemyUnit&, Hero&)) {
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

constexpr bool registryInOrder() {
    for (std::size_t i = 0; i < kRegistry.size(); ++i) {
        if (static_cast<std::size_t>(kRegistry[i].technique) != i) return false;
    }
    return true;
}

// ---- The wind-up table

struct WindUpRow {
    std::array<std::string_view, 9> types;
    std::optional<double> first, later;  // kinds 1 and 2; kinds 3 and more (none: kept)
    const char* firstSound = nullptr;
    const char* laterSound = nullptr;
};

const std::array<WindUpRow, 27> kWindUps = {{
    {{"mud"}, 400, 200},
    {{"wheel"}, 300, 200},
    {{"minion"}, 450, 350},
    {{"eyeBall"}, 450, 250},
    {{"slime", "slimeMini"}, 500, 200},
    {{"ball"}, 250, 200},
    {{"blob"}, 500, 400},
    {{"shotGun", "shotGunDark"}, 250, 200},
    {{"storm"}, 500, 500, "electro"},
    {{"warden"}, 400, 200},
    {{"tick"}, 300, 280},
    {{"ghoul", "ghoulMini"}, 300, 200},
    {{"summoner"}, 300, 800, nullptr, "summon"},
    {{"wasp"}, 350, 250, "wasp", "wasp"},
    {{"bat"}, 350, 250},
    {{"warrior"}, 200, 150},
    {{"gunner"}, 450, 350},
    {{"caster"}, 400, 350},
    {{"spider"}, 200, std::nullopt},
    {{"trashRed"}, 400, 300},
    {{"trashDark"}, 400, 200},
    {{"trash"}, 400, 200},
    {{"tooth"}, 500, 200},
    {{"guard", "guardDark"}, 100, 200},
    {{"scifiArcher"}, 600, 300},
    {{"scifiArcherDark"}, 300, 300},
    {{"botBomb"}, 100, std::nullopt},
    // The archer, hunter, toad, ball tank, spitter, mech and the duellists keep what they hold.
}};

// ---- The dispatch table

enum class When { any, darkSubType, hider, lowHealth };

// One kind's cell: the technique, with the level at or above which another technique or second
// strike replaces it.
struct Cell {
    Dispatch dispatch;
    int gate = 0;  // 0: no level gate
    Technique atGate = Technique::none;
    FollowUp followAtGate;
};

constexpr Cell just(Technique t) {
    return {.dispatch = {.technique = t}};
}
constexpr Cell zeroThen(Technique t) {
    return {.dispatch = {.zeroFirst = true, .technique = t}};
}
constexpr Cell then(Cell c, Technique second, double ms, const char* key = "attacking") {
    c.dispatch.follow = {second, ms, key};
    return c;
}
constexpr Cell fromLevel(Cell c, int level, Technique instead) {
    c.gate = level;
    c.atGate = instead;
    return c;
}
constexpr Cell secondFromLevel(Cell c, int level, Technique second, double ms) {
    c.gate = level;
    c.followAtGate = {second, ms, "attacking"};
    return c;
}

struct DispatchRow {
    std::array<std::string_view, 5> types;
    When when;
    std::array<Cell, 3> kinds;  // 1, 2, 3 and more
};

constexpr std::array<Cell, 3> all(Technique t) {
    return {just(t), just(t), just(t)};
}

const std::array<DispatchRow, 34> kDispatch = {{
    {{"archer"},
     When::any,
     {just(T::shot), just(T::arrowBomb), then(zeroThen(T::shot), T::shot, 400)}},
    {{"blob"}, When::any, {just(T::shot), just(T::lob), then(just(T::shot), T::shot, 450)}},
    {{"slime", "slimeMini"}, When::any, all(T::hitBox)},
    {{"hunter"},
     When::any,
     {just(T::shot), secondFromLevel(just(T::shot), 19, T::shot, 450),
      then(just(T::shot), T::shot, 450)}},
    {{"gunner"},
     When::any,
     {just(T::shot), then(just(T::shot), T::shot, 450), then(just(T::lob), T::shot, 450)}},
    {{"caster"},
     When::any,
     {just(T::radial), then(just(T::radial), T::radial, 400),
      then(just(T::radial), T::radial, 400)}},
    {{"tick"},
     When::any,
     {secondFromLevel(just(T::shot), 19, T::shot, 500), just(T::charge),
      then(just(T::shot), T::shot, 500)}},
    {{"toad"}, When::hider, {just(T::shot), just(T::shot), then(zeroThen(T::shot), T::shot, 300)}},
    {{"toad"}, When::any, {just(T::shot), just(T::shot), zeroThen(T::shot)}},
    {{"wheel"},
     When::any,
     {just(T::shot), fromLevel(just(T::shot), 17, T::laser),
      then(zeroThen(T::shot), T::shot, 450)}},
    {{"ballTank"}, When::lowHealth, all(T::charge)},
    {{"ballTank"},
     When::any,
     {just(T::shot), just(T::shot), then(zeroThen(T::shot), T::shot, 450)}},
    {{"shotGun"}, When::any, {just(T::shot), just(T::shot), then(zeroThen(T::shot), T::shot, 500)}},
    {{"shotGunDark"},
     When::any,
     {just(T::lob), then(just(T::lob), T::shot, 500, "attacking2"),
      then(zeroThen(T::shot), T::shot, 500)}},
    {{"scifiArcher"},
     When::any,
     {just(T::shot), just(T::shot), fromLevel(zeroThen(T::shot), 16, T::arrowBomb)}},
    {{"scifiArcherDark"},
     When::any,
     {just(T::shot), just(T::arrowBomb), then(zeroThen(T::shot), T::shot, 400)}},
    {{"spitter"},
     When::any,
     {just(T::shot), just(T::laser), then(zeroThen(T::shot), T::shot, 250)}},
    {{"summoner"}, When::any, {just(T::shot), just(T::shot), zeroThen(T::summon)}},
    {{"storm"}, When::any, {just(T::hitBox), just(T::hitBox), just(T::radial)}},
    {{"wasp", "bat", "warrior", "spider", "botBomb"}, When::any, all(T::charge)},
    {{"blaster"}, When::any, all(T::blaster)},
    {{"assassin"}, When::any, all(T::assassin)},
    {{"dagger"}, When::any, all(T::dagger)},
    {{"mech"}, When::any, {just(T::shot), just(T::laser), then(just(T::shot), T::shot, 450)}},
    {{"mud", "minion"}, When::any, {just(T::hitBox), just(T::hitBox), zeroThen(T::hitBox)}},
    {{"eyeBall"},
     When::darkSubType,
     {just(T::charge), then(just(T::shot), T::shot, 400), zeroThen(T::charge)}},
    {{"eyeBall"},
     When::any,
     {just(T::shot), just(T::charge), then(zeroThen(T::shot), T::shot, 400)}},
    {{"ball"},
     When::any,
     {just(T::hitBox), just(T::hitBox),
      secondFromLevel(then(just(T::hitBox), T::hitBox, 500), 16, T::shot, 500)}},
    {{"warden"}, When::any, {just(T::hitBox), just(T::hitBox), just(T::radial)}},
    {{"tooth"}, When::any, all(T::radial)},
    {{"trash"},
     When::any,
     {secondFromLevel(just(T::shot), 18, T::shot, 500), then(just(T::shot), T::shot, 500),
      just(T::hitBox)}},
    {{"trashRed", "trashDark", "guard"},
     When::any,
     {just(T::charge), just(T::charge), just(T::hitBox)}},
    {{"guardDark"},
     When::any,
     {just(T::charge), just(T::charge), then(just(T::hitBox), T::hitBox, 600)}},
    {{"ghoul", "ghoulMini"},
     When::any,
     {just(T::hitBox), just(T::hitBox), then(just(T::hitBox), T::hitBox, 400)}},
}};

bool applies(When when, const EnemyUnit& e) {
    switch (when) {
        case When::darkSubType:
            return e.subType == "dark";
        case When::hider:
            return e.kind == "hider";
        case When::lowHealth:
            return e.health <= 0.3 * e.maxHealth;
        case When::any:
            return true;
    }
    return true;
}

template <std::size_t N>
bool lists(const std::array<std::string_view, N>& types, std::string_view type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

const DispatchRow* dispatchRowOf(const EnemyUnit& e) {
    auto it = std::find_if(kDispatch.begin(), kDispatch.end(), [&](const DispatchRow& r) {
        return lists(r.types, e.type) && applies(r.when, e);
    });
    return it == kDispatch.end() ? nullptr : &*it;
}

}  // namespace

static_assert(registryInOrder(), "one registry row per technique, in the enum's order");

Dispatch dispatchFor(const EnemyUnit& e, int kind) {
    const DispatchRow* row = dispatchRowOf(e);
    if (!row) return {};
    const Cell& cell = row->kinds[std::clamp(kind, 1, 3) - 1];
    Dispatch d = cell.dispatch;
    if (cell.gate > 0 && e.level >= cell.gate) {
        if (cell.atGate != Technique::none) d.technique = cell.atGate;
        if (cell.followAtGate.technique != Technique::none) d.follow = cell.followAtGate;
    }
    return d;
}

WindUp windUpFor(std::string_view type, int kind) {
    auto it = std::find_if(kWindUps.begin(), kWindUps.end(),
                           [&](const WindUpRow& r) { return lists(r.types, type); });
    if (it == kWindUps.end()) return {};
    return kind >= 3 ? WindUp{it->later, it->laterSound} : WindUp{it->first, it->firstSound};
}

bool playsItsOwnAttack(std::string_view type) {
    return type == "blaster" || type == "assassin" || type == "dagger";
}

void runTechnique(World& w, EnemyUnit& e, Technique t, const std::string& sequence) {
    kRegistry[static_cast<std::size_t>(t)].run(w, e, sequence);
}

std::string_view techniqueName(Technique t) {
    return kRegistry[static_cast<std::size_t>(t)].name;
}

}  // namespace game
