// The tarnished.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kBuff{.sequence = "buff", .sound = "swoosh", .delay = 600};
constexpr WindUp kStomp{.sequence = "stomp", .sound = "crash", .delay = 400};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff,
     .move = M::bossHeal},
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .windUp = kBuff,
     .move = M::bossHeal,
     .then = markBuffed},
    {.k = atLeast(6), .move = M::bossLaunchMissile},
    {.k = at(5), .phase = Phase::two, .coin = Coin::heads, .move = M::bossTarnishedJumpMissiles},
    {.k = at(5), .phase = Phase::two, .coin = Coin::tails, .move = M::bossTarnishedJumpSlam},
    {.k = at(5), .phase = Phase::one, .move = M::bossTarnishedSpitOrMissile},
    {.k = at(4), .phase = Phase::two, .windUp = kStomp, .move = M::bossTarnishedBeamWave},
    {.k = at(4), .phase = Phase::one, .move = M::bossTarnishedSpitOrMissile},
    {.k = at(3), .phase = Phase::two, .move = M::bossTarnishedJumpSlam},
    {.k = at(3), .phase = Phase::one, .move = M::bossTarnishedSpitOrMissile},
    {.k = at(2), .windUp = kStomp, .move = M::bossTarnishedBeamWave},
    {.k = at(1), .phase = Phase::two, .move = M::bossTarnishedJumpMissiles},
    {.k = at(1), .phase = Phase::one, .move = M::bossLaunchMissile},
};

}  // namespace

extern const BossRow kTarnishedFight{
    .type = "tarnished", .turns = kTurns, .wrapAt = 6, .wrapTo = 0};

}  // namespace game
