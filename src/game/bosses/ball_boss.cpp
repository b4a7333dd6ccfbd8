// The ball boss, the blood king's soldier: a short chain strike the way it faces, and in phase 2
// a small ball thrown at the hero, which the sword can send back at it.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "game/behaviour/attack_common.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/props/area_locks.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"

namespace game {
namespace {

using M = MoveId;

// Both moves start and end silently: a boss or hero gone or dead, or the screen being left,
// stops them without a word.
constexpr Guard kQuietly{.bossAlive = true, .heroAlive = true, .notLeaving = true, .line = nullptr};
constexpr double kResetMs = 300;

constexpr double kBallSpeed = 210;
constexpr double kBallArmsAfter = 100;  // deflectable, and a wall ends it
constexpr double kBallLife = 1500;

struct ChainReach {
    Facing facing;
    double above;     // where the chain leaves the boss, above its feet
    double rotation;  // the way it reaches
};
constexpr std::array<ChainReach, 4> kChain = {{
    {Facing::right, 5, 0},
    {Facing::left, 5, -180},
    {Facing::up, 15, -90},
    {Facing::down, 15, 90},
}};
constexpr double kChainLength = 50, kChainWidth = 23, kChainLife = 150, kChainPush = 70;

void bossBallBossThrowBall(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kQuietly)) return;
    const double x = boss.x, y = boss.y - 5;
    const Aim aim = aimAtHero(*w.hero(), x, y, kBallSpeed);
    auto ball = launchBossShot(w, boss,
                               {.image = "Characters/EnemyEffects/throwBall.png",
                                .width = 6,
                                .height = 6,
                                .x = x,
                                .y = y,
                                .vx = aim.vx,
                                .vy = aim.vy,
                                .rotation = aim.degrees,
                                .mirrored = true,
                                .smackableAfter = kBallArmsAfter,
                                .wallsAfter = kBallArmsAfter,
                                .lifetime = kBallLife,
                                .knock = {.speed = 50},
                                .explodesOnHero = true,
                                .revenge = Revenge::rolledBlow});
    if (ball) ball->toFront();
    w.ctx.sounds.playSound("throwRock");
    bossStep(w, boss, "resetAnim2", kResetMs, endOfAttackReset, kQuietly);
}

void bossBallBossChainStrike(World& w, EnemyUnit& boss, const MoveArgs&) {
    if (!guardHolds(w, boss, kQuietly)) return;
    w.ctx.sounds.playSound("chain");
    const ChainReach* reach = &kChain[0];
    for (const ChainReach& r : kChain) {
        if (r.facing == boss.facing) reach = &r;
    }
    if (reach->facing == Facing::left) boss.xScale = -1;
    // The chain reaches its length from the boss: its box is centred half-way along.
    const double rad = reach->rotation * std::numbers::pi / 180;
    bossHitBox(w, boss,
               {.x = boss.x + std::cos(rad) * kChainLength / 2,
                .y = boss.y - reach->above + std::sin(rad) * kChainLength / 2,
                .width = kChainLength,
                .height = kChainWidth,
                .rotation = reach->rotation},
               kChainLife, {.speed = kChainPush, .fromBoss = true});
    bossStep(w, boss, "delayer2", kResetMs, endOfAttackReset, kQuietly);
}

constexpr MoveEntry kMoves[] = {
    {M::bossBallBossChainStrike, bossBallBossChainStrike},
    {M::bossBallBossThrowBall, bossBallBossThrowBall},
};

// Its sheet has the attack poses by direction only, so each wind-up shows the one it faces.
constexpr WindUp kAttack{.sequence = "attack", .byFacing = true, .delay = 300};

constexpr BossTurn kTurns[] = {
    {.k = atLeast(3),
     .windUp = {.sequence = "attack2", .byFacing = true, .delay = 200},
     .move = M::bossBallBossChainStrike},
    {.k = at(2),
     .phase = Phase::two,
     .windUp = {.sequence = "throw", .delay = 300},
     .move = M::bossBallBossThrowBall},
    {.k = at(2), .phase = Phase::one, .windUp = kAttack, .move = M::bossBallBossChainStrike},
    {.k = at(1), .windUp = kAttack, .move = M::bossBallBossChainStrike},
};

}  // namespace

extern const BossRow kBallBossFight{.type = "ballBoss",
                                    .turns = kTurns,
                                    .wrapAt = 3,
                                    .wrapTo = 0,
                                    .moves = kMoves,
                                    .reward = {.gates = {unlockArea}, .item = "deflect"}};

}  // namespace game
