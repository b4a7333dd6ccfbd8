// The warlock. In phase 2 it chases with its bones once, then shoots bone bullets every turn,
// whatever its counter.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kBone{.sequence = "attackBone", .delay = 400};
// Its eruptions wind up with its attack pose towards where it faces.
constexpr WindUp kAttack{.sequence = "attack", .byFacing = true, .delay = 400};

constexpr BossTurn kTurns[] = {
    {.k = kAnyCount,
     .phase = Phase::two,
     .unless = BossFlag::boneChaseUsed,
     .move = M::bossBoneChase},
    {.k = kAnyCount,
     .phase = Phase::two,
     .when = BossFlag::boneChaseUsed,
     .windUp = kBone,
     .move = M::bossWarlockBoneBullets,
     .args = {.count = 1, .interval = 250}},
    {.k = atLeast(5),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossEruptions,
     .args = {.word = "simultaneous"}},
    {.k = at(4),
     .phase = Phase::one,
     .windUp = kBone,
     .move = M::bossWarlockBoneBullets,
     .args = {.count = 1, .interval = 300}},
    {.k = at(3),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossEruptions,
     .args = {.word = "simultaneous"}},
    {.k = between(1, 2),
     .phase = Phase::one,
     .windUp = kBone,
     .move = M::bossWarlockBoneBullets,
     .args = {.count = 1, .interval = 250}},
};

}  // namespace

extern const BossRow kWarlockFight{
    .type = "warlock", .turns = kTurns, .wrapAt = 5, .wrapTo = 0, .phase2IgnoresCounter = true};

}  // namespace game
