// The panda stands where it is placed, facing left. Its turns leave its pose alone: only the
// first of a cycle puts it into the attack state, and none winds up.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kStill{.state = AttackState::none};
constexpr WindUp kStateOnly{.state = AttackState::stateOnly};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaShield},
    {.k = atLeast(5),
     .phase = Phase::two,
     .when = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaFireworks},
    {.k = atLeast(5), .phase = Phase::one, .windUp = kStill, .move = M::bossPandaMagicSpray},
    {.k = at(4),
     .phase = Phase::two,
     .windUp = kStill,
     .move = M::bossPandaBombRain,
     .args = {.count = 5}},
    {.k = at(4),
     .phase = Phase::one,
     .windUp = kStill,
     .move = M::bossPandaBombRain,
     .args = {.count = 3}},
    {.k = at(3), .phase = Phase::two, .windUp = kStill, .move = M::bossPandaMagicSpray},
    {.k = at(3), .phase = Phase::one, .windUp = kStill, .move = M::bossPandaPunchOrFireworks},
    {.k = at(2),
     .phase = Phase::two,
     .unless = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaShield},
    {.k = at(2),
     .phase = Phase::two,
     .when = BossFlag::shielded,
     .windUp = kStill,
     .move = M::bossPandaFireworks},
    {.k = at(2), .phase = Phase::one, .windUp = kStill, .move = M::bossPandaPunchOrFireworks},
    {.k = at(1), .phase = Phase::two, .windUp = kStateOnly, .move = M::bossPandaMagicSpray},
    {.k = at(1), .phase = Phase::one, .windUp = kStateOnly, .move = M::bossPandaPunchOrFireworks},
};

}  // namespace

extern const BossRow kPandaFight{.type = "panda", .turns = kTurns, .wrapAt = 5, .wrapTo = 0};

}  // namespace game
