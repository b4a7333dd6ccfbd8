// Every roster row carries its whole kind: the blocks the behaviour reads for the techniques its
// rounds land, and what the fight and the bars read. A gap compiles and runs quietly (a fighter
// whose round names a shot it has not got never shoots, and nothing else notices), so the rows
// are walked here for gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/behaviour/enemy_techniques.hpp"
#include "game/combat/enemy_drops.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/roster/sequence_sets.hpp"
#include "game/roster/spawn_enemy.hpp"
#include "game/shell/sound_names.hpp"
#include "roster_fixture.hpp"
#include "support/game_names.hpp"

namespace {

using game::EnemyRow;
using game::Technique;
using Role = EnemyRow::Role;
using roster_test::RosterTest;

// Every row of the roster and the boss forms hanging from them.
std::vector<const EnemyRow*> allRows() {
    std::vector<const EnemyRow*> rows;
    for (const EnemyRow* row : game::rosterRows()) {
        rows.push_back(row);
        if (row->bossForm) rows.push_back(row->bossForm);
    }
    return rows;
}

// The techniques a plan's rounds may land: every cell's, its level gate's and its second
// strikes', at low health too.
std::set<Technique> techniquesDrawn(const game::AttackPlan& plan) {
    std::set<Technique> out;
    auto add = [&out](const game::AttackCells& cells) {
        for (const game::AttackCell& c : cells) {
            for (Technique t : {c.dispatch.technique, c.atGate, c.dispatch.follow.technique,
                                c.followAtGate.technique}) {
                if (t != Technique::none) out.insert(t);
            }
        }
    };
    add(plan.cells);
    if (plan.atLowHealth) add(*plan.atLowHealth);
    return out;
}

// The block a technique needs on the row, and whether the row has it.
struct Needs {
    Technique technique;
    const char* block;
    bool (*has)(const EnemyRow&);
};
const Needs kNeeds[] = {
    {Technique::shot, "an aimed shot", [](const EnemyRow& r) { return r.shot != nullptr; }},
    {Technique::laser, "a laser look", [](const EnemyRow& r) { return r.laser != nullptr; }},
    {Technique::radial, "a radial burst", [](const EnemyRow& r) { return r.radial != nullptr; }},
    {Technique::hitBox, "a hit box", [](const EnemyRow& r) { return r.hitBox != nullptr; }},
    {Technique::charge, "a charge", [](const EnemyRow& r) { return r.charge != nullptr; }},
};

// The names a unit of the row can be shown: its sheet's sequences, and those the sheet says it
// lacks or no sheet needs to have (the sprite then keeps what it shows).
std::set<std::string> sequencesOf(const EnemyRow& row) {
    game::ResolvedSheet sheet = game::resolveSequenceSet(row.sheet);
    if (!row.sequences.empty()) sheet.sequences = row.sequences;
    std::set<std::string> names;
    for (const auto& s : sheet.sequences) names.insert(s.name);
    for (std::string_view s : sheet.lacks) names.emplace(s);
    for (std::string_view s : game::kMayLack) names.emplace(s);
    return names;
}

// The sequences the behaviour plays on a unit of the row: its start, walking, dying, its attack
// rounds' poses and what its techniques play.
std::set<std::string> sequencesPlayed(const EnemyRow& row) {
    std::set<std::string> out;
    if (!row.startSequence.empty()) out.insert(row.startSequence);
    if (row.role == Role::Townsperson) return out;
    out.insert("death");
    const game::Conduct& c = row.conduct;
    if (c.onPatrol == game::Conduct::OnPatrol::standIdle || row.sleeper) {
        out.insert("idle");
    }
    const bool walks = row.role == Role::Animal || (c.fights() && !c.movesByItsMoves);
    if (walks) {
        for (const char* facing : {"right", "left"}) out.insert(facing);
        if (row.role == Role::Enemy) {
            for (const char* facing : {"up", "down"}) out.insert(facing);
        }
    }
    if (row.role == Role::Animal) out.insert({"idle", "eat"});
    if (const game::AttackPlan* plan = row.attacks; plan && !plan->playsItsOwnAttack) {
        for (const std::string facing : {"right", "left", "up", "down"}) {
            out.insert("attack_" + facing);
            if (!plan->throwsLater) out.insert("attack2_" + facing);
        }
        if (plan->throwsLater) out.insert("throw");
    }
    if (row.attacks && techniquesDrawn(*row.attacks).count(Technique::laser)) out.insert("laser");
    if (row.charge) {
        for (std::string_view s : game::chargeSequences(row.charge->family)) out.emplace(s);
    }
    return out;
}

bool registeredSound(const char* name) {
    for (const auto& s : game::soundEffects()) {
        if (s.name == name) return true;
    }
    return false;
}

// What a row lacks, each gap a line; nothing for a whole row.
std::vector<std::string> gapsOf(const EnemyRow& row) {
    std::vector<std::string> gaps;
    auto gap = [&](const std::string& what) {
        gaps.push_back(std::string(row.constructor) + " (" +
                       std::string(game::unitTypeName(row.type)) + "): " + what);
    };
    // A boss row (placed as a boss by its screen) has its title and reward; its fight is the
    // boss turns', not the attack rounds.
    const bool boss = row.isBoss || row.reward == game::DeathReward::bossReward ||
                      game::hasBossReward(row) || std::string_view(row.bossTitle) != "Boss";
    const bool fighter = row.role == Role::Enemy && row.conduct.fights() && !boss;
    if (fighter && !row.attacks) gap("fights with no attack plan");
    if (row.attacks) {
        // A round draws attack kind 1, 2 or 3: each cell must run something, at low health too.
        auto eachCellRuns = [&](const game::AttackCells& cells, const char* when) {
            for (std::size_t k = 0; k < cells.size(); ++k) {
                if (cells[k].dispatch.technique == Technique::none) {
                    gap("attack kind " + std::to_string(k + 1) + when + " runs no technique");
                }
            }
        };
        eachCellRuns(row.attacks->cells, "");
        if (row.attacks->atLowHealth) eachCellRuns(*row.attacks->atLowHealth, " at low health");
        const std::set<Technique> drawn = techniquesDrawn(*row.attacks);
        for (const Needs& n : kNeeds) {
            const bool draws = drawn.count(n.technique) > 0;
            if (draws && !n.has(row))
                gap("draws " + std::string(game::techniqueName(n.technique)) + " without " +
                    n.block);
            if (!draws && n.has(row)) gap(std::string("has ") + n.block + " it never draws");
        }
    }
    if (row.role != Role::Townsperson) {
        if (!row.material || row.material->sides < 1) gap("no material die");
        if (!row.hitSound || !registeredSound(row.hitSound)) gap("no registered hit sound");
        if (!(row.barHeight > 0)) gap("no bar height");
    }
    if (row.noticeSound && !registeredSound(row.noticeSound)) gap("an unregistered notice sound");
    if (boss) {
        if (std::string_view(row.bossTitle) == "Boss") gap("a boss without its title");
        if (row.reward != game::DeathReward::bossReward || !game::hasBossReward(row)) {
            gap("a boss without its reward");
        }
    }
    const std::set<std::string> sheet = sequencesOf(row);
    for (const std::string& s : sequencesPlayed(row)) {
        if (!sheet.count(s)) gap("plays \"" + s + "\", which its sheet lacks");
    }
    return gaps;
}

// The walk itself on rows made to fail: each gap is named with its row.
// The sheets draw the random part of a sequence time from the running game: the walk runs in one.
TEST_F(RosterTest, TheKindWalkNamesEachGapWithItsRow) {
    EnemyRow guard = *game::rosterRow("createEnemyGuard");
    EXPECT_TRUE(gapsOf(guard).empty());

    EnemyRow noBox = guard;
    noBox.hitBox = nullptr;
    EXPECT_EQ(gapsOf(noBox),
              std::vector<std::string>{"createEnemyGuard (guard): draws hitBox without a hit box"});

    // A fighter whose second attack kind lost its technique stands through that round.
    game::AttackPlan dull = *guard.attacks;
    dull.cells[1] = {};
    EnemyRow dullGuard = guard;
    dullGuard.attacks = &dull;
    EXPECT_EQ(gapsOf(dullGuard), std::vector<std::string>{
                                     "createEnemyGuard (guard): attack kind 2 runs no technique"});

    EnemyRow stray = guard;
    stray.shot = game::rosterRow("createEnemyArcher")->shot;
    stray.material = nullptr;
    stray.hitSound = "clank";
    stray.sequences = {{.name = "idle"}};
    const auto gaps = gapsOf(stray);
    for (const char* expected :
         {"has an aimed shot it never draws", "no material die", "no registered hit sound",
          "plays \"death\", which its sheet lacks", "plays \"attack2_up\", which its sheet lacks",
          "plays \"right\", which its sheet lacks"}) {
        EXPECT_NE(std::find(gaps.begin(), gaps.end(),
                            std::string("createEnemyGuard (guard): ") + expected),
                  gaps.end())
            << expected;
    }

    EnemyRow boss = *game::rosterRow("createEnemyWizardRed");
    boss.bossTitle = "Boss";
    boss.reward = game::DeathReward::loot;
    EXPECT_EQ(gapsOf(boss), (std::vector<std::string>{
                                "createEnemyWizardRed (wizard): a boss without its title",
                                "createEnemyWizardRed (wizard): a boss without its reward"}));
}

TEST_F(RosterTest, EveryRowCarriesItsWholeKind) {
    std::string report;
    int fighters = 0;
    for (const EnemyRow* row : allRows()) {
        for (const std::string& g : gapsOf(*row)) report += g + "\n";
        fighters += row->attacks != nullptr;
    }
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_GT(fighters, 40);  // the walk reached the fighters at all
}

}  // namespace
