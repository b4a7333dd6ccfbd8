#include "game/bosses/boss_rows.hpp"

#include <array>

#include "game/bosses/boss_moves.hpp"
#include "game/bosses/shared_moves.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/roster/enemy_row.hpp"

namespace game {
namespace {

const std::array<const BossRow*, 16> kEveryBossRow = {
    &kHeartHoarderFight, &kPandaFight,   &kDarkHunterFight,  &kTarnishedFight,
    &kBloodKingFight,    &kEmperorFight, &kScavengerFight,   &kAncientFight,
    &kCagedFight,        &kWarlockFight, &kGuardianFight,    &kHugeFight,
    &kWizardFight,       &kMediumFight,  &kMediumGreenFight, &kBallBossFight,
};

MoveFn findIn(std::span<const MoveEntry> moves, MoveId id) {
    for (const MoveEntry& m : moves) {
        if (m.id == id) return m.run;
    }
    return nullptr;
}

}  // namespace

std::span<const BossRow* const> everyBossRow() {
    return kEveryBossRow;
}

const BossRow* bossRowOf(std::string_view type) {
    for (const BossRow* row : kEveryBossRow) {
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
