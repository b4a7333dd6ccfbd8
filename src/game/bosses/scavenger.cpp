// The scavenger. Its first turn of a cycle also turns the robot against the hero, until the
// fight is past half-way.
#include "game/behaviour/story_bosses.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"

namespace game {
namespace {

using M = MoveId;
constexpr WindUp kBuff{.sequence = "buff", .delay = 600};

void turnTheRobot(World& w, EnemyUnit&) {
    const bool halfway =
        w.fight.bossFight.row == static_cast<int>(kScavengerRow) && w.fight.bossFight.halfway;
    auto robot = w.robot();
    if (halfway || (robot && robot->angry)) return;
    angryRobot(w);
}

constexpr BossTurn kTurns[] = {
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::buffed,
     .move = M::bossScavengerBuffDash},
    {.k = atLeast(5),
     .phase = Phase::two,
     .unless = BossFlag::healed,
     .windUp = kBuff,
     .move = M::bossHeal},
    {.k = atLeast(5), .phase = Phase::two, .move = M::bossScavengerLaserBurst},
    {.k = atLeast(5),
     .phase = Phase::one,
     .move = M::bossScavengerGrenadeThrow,
     .args = {.count = 2}},
    {.k = at(4), .phase = Phase::two, .move = M::bossScavengerDashBomb},
    {.k = at(4),
     .phase = Phase::one,
     .move = M::bossMultiShot,
     .args = {.count = 2, .interval = 230}},
    {.k = at(3), .phase = Phase::two, .unless = BossFlag::buffed, .move = M::bossScavengerBuffDash},
    {.k = at(3),
     .phase = Phase::two,
     .move = M::bossMultiShot,
     .args = {.count = 3, .interval = 200}},
    {.k = at(3), .phase = Phase::one, .move = M::bossScavengerDashBomb},
    {.k = at(2), .phase = Phase::two, .move = M::bossScavengerLaserBurst},
    {.k = at(2), .phase = Phase::one, .move = M::bossScavengerGrenadeThrow, .args = {.count = 2}},
    {.k = at(1), .phase = Phase::two, .move = M::bossScavengerDashBomb},
    {.k = at(1),
     .phase = Phase::one,
     .windUp = {.delay = 500, .key = "scavenger7"},
     .move = M::bossMultiShot,
     .args = {.count = 2, .interval = 200},
     .then = turnTheRobot},
};

}  // namespace

extern const BossRow kScavengerFight{
    .type = "scavenger", .turns = kTurns, .wrapAt = 5, .wrapTo = 0};

}  // namespace game
