// The caged. Its casts are silent.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kCast{.sequence = "cast", .delay = 400};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .windUp = kCast,
     .move = M::bossCagedSummonSpiders,
     .args = {.count = 2}},
    {.k = atLeast(6), .phase = Phase::one, .windUp = kCast, .move = M::bossCagedElectricCage},
    {.k = at(5), .move = M::bossCagedSlashOrShock},
    {.k = at(4), .phase = Phase::two, .windUp = kCast, .move = M::bossCagedCageHeal},
    {.k = at(4), .phase = Phase::one, .windUp = kCast, .move = M::bossCagedElectricCage},
    // Two waves in phase 2, one before. Only a turn sets phase 2, and none can come within the
    // cast's 400 ms, so the phase the row is chosen in is the phase at the summon.
    {.k = at(3),
     .phase = Phase::two,
     .windUp = kCast,
     .move = M::bossCagedSummonSpiders,
     .args = {.count = 2}},
    {.k = at(3),
     .phase = Phase::one,
     .windUp = kCast,
     .move = M::bossCagedSummonSpiders,
     .args = {.count = 1}},
    {.k = at(2), .phase = Phase::two, .windUp = kCast, .move = M::bossCagedCageHeal},
    {.k = at(2), .phase = Phase::one, .move = M::bossCagedSlashOrShock},
    {.k = at(1), .move = M::bossCagedSlashOrShock},
};

}  // namespace

extern const BossRow kCagedFight{.type = "caged", .turns = kTurns, .wrapAt = 6, .wrapTo = 0};

}  // namespace game
