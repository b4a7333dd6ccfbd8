#pragma once
#include <span>
#include <string_view>

#include "game/bosses/boss_row.hpp"

namespace game {

struct EnemyUnit;

// The sixteen bosses, each row in its own file beside this one; the roster's rows point to them.
extern const BossRow kHeartHoarderFight;
extern const BossRow kPandaFight;
extern const BossRow kDarkHunterFight;
extern const BossRow kTarnishedFight;
extern const BossRow kBloodKingFight;
extern const BossRow kEmperorFight;
extern const BossRow kScavengerFight;
extern const BossRow kAncientFight;
extern const BossRow kCagedFight;
extern const BossRow kWarlockFight;
extern const BossRow kGuardianFight;
extern const BossRow kHugeFight;
extern const BossRow kWizardFight;
extern const BossRow kMediumFight;
extern const BossRow kMediumGreenFight;
extern const BossRow kBallBossFight;

// Every boss row a roster row points to, in the roster's order.
std::span<const BossRow* const> everyBossRow();

// The row of a boss type, by the name the save's `boss` record knows it by, or nullptr.
const BossRow* bossRowOf(std::string_view type);
// The row the boss's roster row points to (nullptr for a unit no boss row was placed from).
const BossRow* bossRowOf(const EnemyUnit& boss);

// The move the boss's row builds under `id`, else the shared one, else nullptr.
MoveFn findMove(const BossRow& row, MoveId id);

// The second heal of a few bosses counts as their buff: a turn's follow-up.
void markBuffed(World& w, EnemyUnit& boss);

}  // namespace game
