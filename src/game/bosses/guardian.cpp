// The guardian. In phase 2 it only teleports and fires its barrage, once every 11 seconds.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kSlam{.sequence = "slam", .delay = 500};
// Its beams wind up with its attack pose towards where it faces.
constexpr WindUp kAttack{.sequence = "attack", .byFacing = true, .delay = 500};

constexpr BossTurn kTurns[] = {
    {.k = kAnyCount,
     .phase = Phase::two,
     .windUp = {.state = AttackState::none, .delay = 300},
     .move = M::bossGuardianTeleportBarrage},
    {.k = atLeast(5),
     .mode = Mode::hard,
     .coin = Coin::heads,
     .windUp = kAttack,
     .move = M::bossBeam,
     .args = {.word = "beam"}},
    {.k = atLeast(5),
     .mode = Mode::hard,
     .coin = Coin::tails,
     .windUp = kSlam,
     .move = M::bossBeamDown},
    {.k = atLeast(5), .mode = Mode::normal, .windUp = kSlam, .move = M::bossBeamDown},
    {.k = at(4), .phase = Phase::one, .windUp = kSlam, .move = M::bossBeamDown},
    {.k = at(3),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossBeam,
     .args = {.word = "beam"}},
    {.k = between(1, 2),
     .phase = Phase::one,
     .windUp = kAttack,
     .move = M::bossBeam,
     .args = {.word = "ring"}},
};

}  // namespace

extern const BossRow kGuardianFight{.type = "guardian",
                                    .turns = kTurns,
                                    .wrapAt = 5,
                                    .wrapTo = 0,
                                    .phase2IgnoresCounter = true,
                                    .phase2AttackSpeed = 11000};

}  // namespace game
