// The wizard. In phase 2 it casts its magic rings every turn, whatever its counter; hard mode,
// read as the cast begins, makes them three quicker ones.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;

constexpr BossTurn kTurns[] = {
    {.k = kAnyCount,
     .phase = Phase::two,
     .windUp = {.delay = 100},
     .move = M::bossWizardMagicRings,
     .args = {.count = 2, .interval = 180},
     .hardArgs = MoveArgs{.count = 3, .interval = 130}},
    {.k = atLeast(5), .phase = Phase::one, .move = M::bossWizardJumpDust},
    {.k = at(4), .phase = Phase::one, .move = M::bossWizardDustOrBalls},
    {.k = at(3), .phase = Phase::one, .move = M::bossWizardJumpDust},
    {.k = between(1, 2), .phase = Phase::one, .move = M::bossWizardDustOrBalls},
};

}  // namespace

extern const BossRow kWizardFight{
    .type = "wizard", .turns = kTurns, .wrapAt = 5, .wrapTo = 0, .phase2IgnoresCounter = true};

}  // namespace game
