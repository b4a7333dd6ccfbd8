#include "game/bosses/boss_rows.hpp"

#include <algorithm>
#include <vector>

#include "game/bosses/boss_moves.hpp"
#include "game/bosses/shared_moves.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace game {
namespace {

// The boss rows, as the roster's rows point to them (a row placed as a boss through its boss
// form, the ball's): a boss is its roster row, its boss row and its file, and no list elsewhere
// names it. Gathered once, in the roster's order.
const std::vector<const BossRow*>& rowsOfTheRoster() {
    static const std::vector<const BossRow*> kRows = [] {
        std::vector<const BossRow*> rows;
        auto add = [&rows](const BossRow* row) {
            if (row && std::ranges::find(rows, row) == rows.end()) rows.push_back(row);
        };
        for (const EnemyRow* row : rosterRows()) {
            add(row->bossRow);
            if (row->bossForm) add(row->bossForm->bossRow);
        }
        return rows;
    }();
    return kRows;
}

MoveFn findIn(std::span<const MoveEntry> moves, MoveId id) {
    for (const MoveEntry& m : moves) {
        if (m.id == id) return m.run;
    }
    return nullptr;
}

}  // namespace

std::span<const BossRow* const> everyBossRow() {
    return rowsOfTheRoster();
}

const BossRow* bossRowOf(std::string_view type) {
    for (const BossRow* row : rowsOfTheRoster()) {
        if (row->type == type) return row;
    }
    return nullptr;
}

const BossRow* bossRowOf(const EnemyUnit& boss) {
    return boss.row ? boss.row->bossRow : nullptr;
}

MoveFn findMove(const BossRow& row, MoveId id) {
    if (MoveFn own = findIn(row.moves, id)) return own;
    return findIn(sharedMoves(), id);
}

void markBuffed(World&, EnemyUnit& boss) {
    boss.bossState.alreadyBuffed = true;
}

}  // namespace game
