// The medium (the red one), which fights with shared moves only. Outside phase 2 its third turn
// sets the counter back to 0, so it never reaches its fourth.
#include "game/bosses/boss_rows.hpp"
#include "game/props/area_locks.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kAttack400{.sequence = "attack", .delay = 400};
constexpr WindUp kSlam{.sequence = "slam", .delay = 400};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(5), .windUp = kAttack400, .move = M::bossBurstLine, .args = {.interval = 100}},
    // Its own sheet has no pose of this turn's own; the attack pose stands in.
    {.k = at(4), .windUp = kAttack400, .move = M::bossBurstRings},
    {.k = at(3), .phase = Phase::one, .counterTo = 0, .windUp = kSlam, .move = M::bossBurstRing},
    {.k = at(3), .phase = Phase::two, .windUp = kSlam, .move = M::bossBurstRings},
    {.k = between(1, 2),
     .windUp = {.sequence = "attack", .delay = 500},
     .move = M::bossBurstLine,
     .args = {.interval = 150},
     .hardArgs = MoveArgs{.interval = 100}},
};

}  // namespace

extern const BossRow kMediumFight{
    .type = "medium",
    .turns = kTurns,
    .wrapAt = 5,
    .wrapTo = 1,
    .reward = {.gates = {unlockArea}, .blocker = "leftCenterRight", .item = "run"}};

}  // namespace game
