// The ancient.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kBuff{.sequence = "buff", .delay = 600};
constexpr WindUp kSlam{.sequence = "slam", .sound = "drop", .delay = 400};
constexpr Shake kSlamShake{300, 2};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff,
     .move = M::bossHeal},
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .windUp = kBuff,
     .move = M::bossPowerUp},
    {.k = atLeast(5), .phase = Phase::two, .move = M::bossAncientSpinDash},
    {.k = atLeast(5),
     .phase = Phase::one,
     .move = M::bossAncientFlameOrRocks,
     .args = {.count = 2}},
    {.k = at(4),
     .windUp = {.sequence = "smoke", .sound = "flameThrow", .delay = 400},
     .move = M::bossAncientBeamDownWave},
    // Here the ground shakes as the hands rise, after the wind-up; in the first turn of a cycle
    // it shakes with the slam itself.
    {.k = at(3),
     .phase = Phase::two,
     .windUp = kSlam,
     .move = M::bossAncientRockHands,
     .shakeWithMove = kSlamShake},
    {.k = at(3), .phase = Phase::one, .move = M::bossAncientFlameOrRocks, .args = {.count = 2}},
    {.k = at(2), .phase = Phase::two, .move = M::bossAncientSpinDash},
    {.k = at(2), .phase = Phase::one, .move = M::bossAncientFlameOrRocks, .args = {.count = 2}},
    {.k = at(1),
     .phase = Phase::two,
     .windUp = {.sequence = "slam", .sound = "drop", .shake = kSlamShake, .delay = 400},
     .move = M::bossAncientRockHands},
    {.k = at(1), .phase = Phase::one, .move = M::bossAncientFlameOrRocks},
};

}  // namespace

extern const BossRow kAncientFight{.type = "ancient", .turns = kTurns, .wrapAt = 5, .wrapTo = 0};

}  // namespace game
