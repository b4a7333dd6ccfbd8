// The blood king. His wind-ups are silent.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kCharge{.sequence = "charge", .delay = 600};
constexpr WindUp kTeleDown{.sequence = "teleDown", .delay = 300};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kCharge,
     .move = M::bossHeal},
    {.k = atLeast(6),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .windUp = kTeleDown,
     .move = M::bossBloodKingBuffTeleport},
    {.k = atLeast(6), .move = M::bossBloodKingDashSlash},
    {.k = at(5), .phase = Phase::two, .windUp = kTeleDown, .move = M::bossBloodKingTeleportStrike},
    {.k = at(5), .phase = Phase::one, .move = M::bossBloodKingShadowSlash},
    {.k = at(4), .phase = Phase::two, .move = M::bossBloodKingGeysers, .args = {.count = 2}},
    {.k = at(4), .phase = Phase::one, .move = M::bossBloodKingShadowSlash},
    {.k = at(3), .move = M::bossBloodKingDashSlash},
    {.k = at(2), .phase = Phase::two, .move = M::bossBloodKingGeysers, .args = {.count = 2}},
    {.k = at(2), .phase = Phase::one, .move = M::bossBloodKingShadowSlash},
    {.k = at(1), .move = M::bossBloodKingShadowSlash},
};

}  // namespace

extern const BossRow kBloodKingFight{
    .type = "bloodKing", .turns = kTurns, .wrapAt = 6, .wrapTo = 0};

}  // namespace game
