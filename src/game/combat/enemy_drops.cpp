/*
 * Turns a unit's death into pick-ups on the ground and changes to the map. The reward kind in the
 * unit's row picks one path: a boss's gift and gates, an activator's gate, a split into smaller
 * units, or a drop that is fixed or rolled. Keys for pick-ups pass through one helper that also
 * finds their icon, and a null key means that the roll gave nothing. The boss and activator paths
 * change saved keys and therefore save the world; the others do not save here.
 */
#include "game/combat/enemy_drops.hpp"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "game/bosses/boss_row.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/combat/loot.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

using Gate = BossReward::Gate;

// ---- Bosses --------------------------------------------------------------------------------

constexpr double kRewardBeside = 6;

// The offsets are fixed at 6 units, except for `leftUpTo5`, which draws 0 to 5 anew at each call.
// A side without a case of its own gives the boss's own x.
double rewardX(const EnemyUnit& boss, RewardSide side) {
    switch (side) {
        case RewardSide::left:
            return boss.x - kRewardBeside;
        case RewardSide::right:
            return boss.x + kRewardBeside;
        case RewardSide::leftUpTo5:
            return boss.x - platform::random(0, 5);
    }
    return boss.x;
}

void dropItem(World& w, const std::string& key, double x, double y) {
    dropLoot(w, key, lootIconPath(key), x, y);
}

// Beaten for good (its key in `boss` cleared and saved), its gates open, its gift beside it.
void payBossReward(World& w, EnemyUnit& boss, const BossRow& bossRow) {
    const BossReward& reward = bossRow.reward;
    for (Gate gate : reward.gates) {
        // An empty gate slot is skipped.
        if (gate) gate(w);
    }
    if (reward.blocker) w.gameData.set("blockers", reward.blocker, false);
    w.gameData.set("boss", std::string(bossRow.type), false);
    // The row chooses whether the save comes before or after the drop. Either way there is one
    // save, and it follows the clearing of the blocker and boss keys, so both are in it.
    if (!reward.saveAfterDrop) saveWorld(w);
    dropItem(w, reward.item, rewardX(boss, reward.side), boss.y);
    if (reward.saveAfterDrop) saveWorld(w);
}

// ---- Ball-tank activators --------------------------------------------------------------------

struct ActivatorGate {
    // One passage: the activator's number, the key to clear in the save's `blockers`, and the
    // function that opens it in the running world.
    int number;
    const char* blocker;
    Gate gate;
};

// The numbers must stay distinct: the search below runs to the end, so of two equal rows the later
// one would win.
constexpr std::array<ActivatorGate, 12> kActivatorGates = {{
    {1, "downCenterUp", unlockSmallArea},
    {2, "rightUpDown", unlockSmallArea},
    {3, "leftUpDown", unlockSmallArea},
    {4, "centerUpAboveUpRight", unlockBlockArea},
    {5, "leftDownRight", unlockArea},
    {6, "rightDownLeft", unlockArea},
    {7, "ugLeftRight", unlockArea},
    {8, "leftLeftLeft", unlockSmallArea},
    {9, "farRightCenterDown", unlockArea},
    {10, "leftUpAboveUp", unlockArea},
    {11, "ugDownMiddle", unlockSmallArea},
    {12, "ugUpLeftMiddle", unlockArea},
}};

void openActivatorGate(World& w, const EnemyUnit& activator) {
    const ActivatorGate* row = nullptr;
    for (const ActivatorGate& g : kActivatorGates) {
        if (g.number == activator.number) row = &g;
    }
    if (row) {
        // The key is cleared before the gate function runs. Activator 4, for example, clears
        // "centerUpAboveUpRight" and then calls `unlockBlockArea`.
        w.gameData.set("blockers", row->blocker, false);
        row->gate(w);
    } else {
        // The hub's activator stands there without a number.
        unlockAreaOne(w);
    }
    saveWorld(w);
}

// ---- The slime's split -----------------------------------------------------------------------

constexpr std::array<double, 2> kSlimeSplitMs = {450, 500};

// The timers belong to the scene group and carry a copy of the position, so they do not depend on
// the slime. The offset is drawn once: with 15, both minis appear 15 to the right and 15 above, 50
// ms apart.
void splitSlime(World& w, const EnemyUnit& slime) {
    platform::Group* view = w.layer(&Layers::sceneGroup);
    if (!view) return;
    const int d = platform::random(10, 20);
    const double x = slime.x + d, y = slime.y - d;
    for (double at : kSlimeSplitMs) {
        platform::timers().performWithDelay(*view, at, whileVisiting(w, [x, y](World& w) {
            // Checked when the timer fires, as the hero may have begun to leave since the slime
            // died.
            if (w.ctx.app.leavingStage) return;
            createEnemySlimeMini(w, x, y, true);
        }));
    }
}

// ---- Rolls ---------------------------------------------------------------------------------

const char* roll(const MaterialDie& die) {
    const int face = platform::random(1, die.sides);
    // Faces past the end of the list give nothing. A die with 6 sides and 2 listed faces pays on 1
    // and 2 and returns null on 3 to 6.
    return face <= static_cast<int>(die.faces.size()) ? die.faces[face - 1] : nullptr;
}

constexpr int kFewVials = 5;

// The roll's range: every kill gives something while the hero carries no potion; materials only
// come once he carries a potion and more than a few vials.
int lootRange(World& w) {
    auto hero = w.hero();
    if (!hero || hero->potionCapacity <= 0) return 3;
    // Exactly 5 vials still counts as few.
    return w.gameData.itemCount("vial") <= kFewVials ? 8 : 25;
}

// One number serves all three ranges. Of 3, one gives a potion and two a vial; of 8, one a potion,
// three a vial and four nothing; of 25, one a potion, three a vial, five go on to the material die
// and sixteen give nothing.
const char* lootOf(int rolled, const EnemyUnit& enemy) {
    if (rolled == 1) return "healPotion";
    if (rolled >= 2 && rolled <= 4) return "vial";
    // The material is dereferenced here, so a row that takes this roll needs a material die.
    if (rolled >= 15 && rolled <= 19) return roll(*rowOf(enemy).material);
    return nullptr;
}

void dropHere(World& w, const char* key, double x, double y) {
    if (key) dropItem(w, key, x, y);
}

// The boss row of a unit's row when it gives a reward.
const BossRow* rewardingBossRow(const EnemyRow& row) {
    // The item decides: a boss row without one counts as having no reward.
    return row.bossRow && row.bossRow->reward.item ? row.bossRow : nullptr;
}

}  // namespace

void dropOrdinaryLoot(World& w, EnemyUnit& enemy) {
    const char* key = lootOf(platform::random(1, lootRange(w)), enemy);
    if (!key) return;
    dropHere(w, key, enemy.x - platform::random(5, 10), enemy.y);
}

bool hasBossReward(const EnemyRow& row) {
    return rewardingBossRow(row) != nullptr;
}

void dropEnemyRewards(World& w, EnemyUnit& enemy) {
    const EnemyRow& row = rowOf(enemy);
    switch (row.reward) {
        case DeathReward::bossReward:
            // Without a reward item this whole step is left out, including the gates, the cleared
            // keys and the save.
            if (const BossRow* bossRow = rewardingBossRow(row)) {
                payBossReward(w, enemy, *bossRow);
            }
            return;
        case DeathReward::activatorGate:
            return openActivatorGate(w, enemy);
        case DeathReward::coal:
            return dropHere(w, "coal", enemy.x, enemy.y);
        case DeathReward::split:
            return splitSlime(w, enemy);
        case DeathReward::pelt:
            // A unit with `spawnType` set leaves no pelt and no loot; the coal and the split do
            // not ask for it.
            if (!enemy.spawnType) dropHere(w, roll(*row.material), enemy.x, enemy.y);
            return;
        case DeathReward::loot:
            if (!enemy.spawnType) dropOrdinaryLoot(w, enemy);
            return;
    }
}

}  // namespace game
