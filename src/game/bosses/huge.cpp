// The huge. Hard mode makes its phase-2 third turn always throw the toad.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kToad{.sequence = "toad", .sound = "dirtPull", .delay = 600};
constexpr WindUp kAttack3{.sequence = "attack3", .delay = 400};
constexpr WindUp kStill{.state = AttackState::none};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .healthAtMost = 0.45,
     .windUp = {.sequence = "buff", .delay = 600},
     .move = M::bossHeal},
    {.k = atLeast(6),
     .phase = Phase::two,
     .healthAtMost = 0.45,
     .windUp = kToad,
     .move = M::bossHugeThrowToad},
    {.k = atLeast(6), .move = M::bossHugePunchOrBurstLine},
    {.k = at(5),
     .windUp = kAttack3,
     .move = M::bossEruptions,
     .args = {.count = 6, .word = "simultaneous"}},
    {.k = at(4),
     .phase = Phase::two,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 2}},
    {.k = at(4), .phase = Phase::one, .move = M::bossHugePunchOrBurstLine},
    {.k = at(3),
     .phase = Phase::two,
     .mode = Mode::hard,
     .windUp = kToad,
     .move = M::bossHugeThrowToad},
    {.k = at(3),
     .phase = Phase::two,
     .coin = Coin::heads,
     .windUp = kToad,
     .move = M::bossHugeThrowToad},
    {.k = at(3),
     .phase = Phase::two,
     .coin = Coin::tails,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 1}},
    {.k = at(3), .phase = Phase::one, .move = M::bossHugePunchOrBurstLine},
    {.k = at(2),
     .phase = Phase::two,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 2}},
    {.k = at(2),
     .phase = Phase::one,
     .windUp = kStill,
     .move = M::bossHugeRockThrow,
     .args = {.count = 1}},
    {.k = at(1),
     .phase = Phase::two,
     .windUp = kAttack3,
     .move = M::bossEruptions,
     .args = {.count = 6, .word = "sequential"}},
    {.k = at(1), .phase = Phase::one, .move = M::bossHugePunchOrBurstLine},
};

}  // namespace

extern const BossRow kHugeFight{.type = "huge", .turns = kTurns, .wrapAt = 6, .wrapTo = 0};

}  // namespace game
