// The heart hoarder, the last boss. Its opening slam comes at its first turn only: the counter
// wraps back to 1, never to 0.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kBuff300{.sequence = "buff", .sound = "swoosh", .delay = 300};
constexpr WindUp kBuff600{.sequence = "buff", .sound = "swoosh", .delay = 600};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(7),
     .phase = Phase::two,
     .unless = BossFlag::story,
     .windUp = kBuff300,
     .move = M::bossHeartVanishStory},
    {.k = atLeast(7),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff600,
     .move = M::bossHeal},
    {.k = atLeast(7),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .healthAtMost = 0.5,
     .windUp = kBuff600,
     .move = M::bossHeal,
     .then = markBuffed},
    {.k = atLeast(7), .phase = Phase::two, .move = M::bossSlamBurn, .args = {.flag = true}},
    {.k = atLeast(7), .phase = Phase::one, .move = M::bossSlamBurn, .args = {.flag = false}},
    {.k = at(6), .phase = Phase::two, .move = M::bossHeartSliceVolley},
    {.k = at(6), .phase = Phase::one, .move = M::bossHeartDoubleSlash},
    {.k = at(5), .move = M::bossSlideAttack},
    {.k = at(4),
     .phase = Phase::two,
     .move = M::bossHeartSummonMinions,
     .args = {.word = "spitter"}},
    {.k = at(4), .phase = Phase::one, .move = M::bossHeartSummonMinions, .args = {.word = "ghoul"}},
    {.k = at(3), .phase = Phase::two, .move = M::bossSlamBurn, .args = {.flag = true}},
    {.k = at(3), .phase = Phase::one, .move = M::bossHeartDoubleSlash},
    {.k = at(2), .move = M::bossHeartDoubleSlash},
    {.k = at(1), .move = M::bossHeartOpeningSlam},
};

}  // namespace

extern const BossRow kHeartHoarderFight{.type = "heart", .turns = kTurns, .wrapAt = 7, .wrapTo = 1};

}  // namespace game
