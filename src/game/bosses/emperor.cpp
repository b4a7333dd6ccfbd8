// The emperor. His wind-ups are silent; hard mode makes his fourth turn a stomp.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kBuff{.sequence = "buff", .delay = 600};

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
     .move = M::bossHeal,
     .then = markBuffed},
    {.k = atLeast(5), .phase = Phase::two, .move = M::bossEmperorBeamUp, .args = {.count = 3}},
    {.k = atLeast(5), .phase = Phase::one, .move = M::bossEmperorBeamUp, .args = {.count = 2}},
    {.k = at(4), .mode = Mode::hard, .move = M::bossEmperorDashStrike, .args = {.word = "stomp"}},
    {.k = at(4),
     .mode = Mode::normal,
     .move = M::bossEmperorDashStrike,
     .args = {.word = "electricity"}},
    {.k = at(3),
     .phase = Phase::two,
     .move = M::bossEmperorBeamUp,
     .args = {.count = 4, .word = "simultaneous"}},
    {.k = at(3), .phase = Phase::one, .move = M::bossEmperorBeamUp},
    {.k = at(2), .phase = Phase::two, .move = M::bossEmperorBeamUp, .args = {.count = 3}},
    {.k = at(2), .phase = Phase::one, .move = M::bossEmperorDashStrike, .args = {.word = "attack"}},
    {.k = at(1), .phase = Phase::two, .move = M::bossEmperorDashStrike, .args = {.word = "stomp"}},
    {.k = at(1), .phase = Phase::one, .move = M::bossEmperorBeamUp},
};

}  // namespace

extern const BossRow kEmperorFight{.type = "emperor", .turns = kTurns, .wrapAt = 5, .wrapTo = 0};

}  // namespace game
