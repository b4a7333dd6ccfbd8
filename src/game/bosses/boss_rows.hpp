#pragma once
#include <span>
#include <string_view>

#include "game/bosses/boss_row.hpp"

namespace game {

struct EnemyUnit;

// The sixteen bosses, each row in its own file beside this one.
extern const BossRow kHeartHoarderBoss;
extern const BossRow kPandaBoss;
extern const BossRow kDarkHunterBoss;
extern const BossRow kTarnishedBoss;
extern const BossRow kBloodKingBoss;
extern const BossRow kEmperorBoss;
extern const BossRow kScavengerBoss;
extern const BossRow kAncientBoss;
extern const BossRow kCagedBoss;
extern const BossRow kWarlockBoss;
extern const BossRow kGuardianBoss;
extern const BossRow kHugeBoss;
extern const BossRow kWizardBoss;
extern const BossRow kMediumBoss;
extern const BossRow kMediumGreenBoss;
extern const BossRow kBallBoss;

std::span<const BossRow* const> everyBossRow();

// The row of a boss type, or nullptr.
const BossRow* bossRowOf(std::string_view type);
const BossRow* bossRowOf(const EnemyUnit& boss);

// The move the boss's row builds under `id`, else the shared one, else nullptr.
MoveFn findMove(const BossRow& row, MoveId id);

// The second heal of a few bosses counts as their buff: a turn's follow-up.
void markBuffed(World& w, EnemyUnit& boss);

}  // namespace game
