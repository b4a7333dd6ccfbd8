// The dark hunter, an archer that never leaves its spot. Like the panda's, its turns leave its
// pose alone but for the first of a cycle.
#include "game/bosses/boss_rows.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kStill{.state = AttackState::none};
constexpr WindUp kStateOnly{.state = AttackState::stateOnly};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(5), .windUp = kStill, .move = M::bossDarkHunterBeamOrArrowBomb},
    {.k = at(4), .phase = Phase::two, .windUp = kStill, .move = M::bossDarkHunterDoubleMissile},
    {.k = at(4), .phase = Phase::one, .windUp = kStill, .move = M::bossLaunchMissile},
    {.k = at(3), .phase = Phase::two, .windUp = kStill, .move = M::bossDarkHunterArrowBombs},
    {.k = at(3), .phase = Phase::one, .windUp = kStill, .move = M::bossDarkHunterArrowVolley},
    {.k = at(2), .phase = Phase::two, .windUp = kStill, .move = M::bossDarkHunterArrowVolley},
    {.k = at(2), .phase = Phase::one, .windUp = kStill, .move = M::bossDarkHunterBeamOrArrowBomb},
    // One summoned tank at a time: while it lives the summon turn shoots instead.
    {.k = at(1),
     .phase = Phase::two,
     .when = BossFlag::oneMini,
     .windUp = kStateOnly,
     .move = M::bossDarkHunterBeamOrArrowBomb},
    {.k = at(1),
     .phase = Phase::two,
     .unless = BossFlag::oneMini,
     .windUp = kStateOnly,
     .move = M::bossDarkHunterSummonTank},
    {.k = at(1),
     .phase = Phase::one,
     .windUp = kStateOnly,
     .move = M::bossDarkHunterBeamOrArrowBomb},
};

}  // namespace

extern const BossRow kDarkHunterFight{
    .type = "darkHunter", .turns = kTurns, .wrapAt = 5, .wrapTo = 0};

}  // namespace game
