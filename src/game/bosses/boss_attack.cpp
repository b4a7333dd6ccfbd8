#include "game/bosses/boss_attack.hpp"

#include <optional>
#include <string>

#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/bosses/boss_moves.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/camera_shake.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

constexpr double kFirstTurnMs = 300;
constexpr double kFirstTurnBusyMs = 200;
constexpr double kBusyShare = 0.9;

// A type with no row still takes its turns: it only counts them.
constexpr BossRow kNoRow{};

bool mayTakeTurn(World& w, const EnemyUnit& boss) {
    auto hero = w.hero();
    return !boss.isDead && !boss.isAttacking && !boss.isFrozen && hero && !hero->isDead;
}

void notBusy(World&, EnemyUnit& boss) {
    boss.isAttacking = false;
}

// A turn due on the chain: it runs only under the checks, and holds the boss busy meanwhile.
void firstTurn(World& w, EnemyUnit& boss) {
    if (!mayTakeTurn(w, boss)) return;
    boss.isAttacking = true;
    bossAttackLoop(w, boss);
    armEnemyTimer(w, boss, "turningOff2", kFirstTurnBusyMs, notBusy);
}

void laterTurn(World& w, EnemyUnit& boss) {
    if (!mayTakeTurn(w, boss)) return;
    boss.isAttacking = true;
    bossAttackLoop(w, boss);
    armEnemyTimer(w, boss, "turningOff3", kBusyShare * boss.attackSpeed, notBusy);
}

// The one-time flag a turn asks about: the fight's record, but the shield, which every unit has.
bool bossFlag(const EnemyUnit& boss, BossFlag flag) {
    const BossState& s = boss.bossState;
    switch (flag) {
        case BossFlag::none:
            return false;
        case BossFlag::story:
            return s.alreadyStory;
        case BossFlag::healed:
            return s.alreadyHealed;
        case BossFlag::buffed:
            return s.alreadyBuffed;
        case BossFlag::shielded:
            return boss.shielded;
        case BossFlag::oneMini:
            return s.oneMini;
        case BossFlag::boneChaseUsed:
            return s.boneChaseUsed;
    }
    return false;
}

bool inRange(const Counter& c, int k) {
    return k >= c.from && k <= c.to;
}

bool holds(World& w, const EnemyUnit& boss, const BossTurn& t, int k, std::optional<int>& coin) {
    if (!inRange(t.k, k)) return false;
    if (t.phase == Phase::one && boss.phase2) return false;
    if (t.phase == Phase::two && !boss.phase2) return false;
    if (t.mode == Mode::hard && !w.isHardMode) return false;
    if (t.mode == Mode::normal && w.isHardMode) return false;
    if (t.unless != BossFlag::none && bossFlag(boss, t.unless)) return false;
    if (t.when != BossFlag::none && !bossFlag(boss, t.when)) return false;
    if (t.healthAtMost > 0 && boss.health > t.healthAtMost * boss.maxHealth) return false;
    if (t.coin != Coin::any) {
        if (!coin) coin = platform::random(0, 1);
        if ((t.coin == Coin::heads) != (*coin == 1)) return false;
    }
    return true;
}

void shake(World& w, const Shake& s) {
    if (s.ms > 0) shakeCamera(w, s.ms, s.magnitude);
}

void startTurnMove(World& w, EnemyUnit& boss, const BossTurn& turn) {
    runBossMove(w, boss, turn.move, turnArgs(w, boss, turn));
    shake(w, turn.shakeWithMove);
    if (turn.then) turn.then(w, boss);
}

std::string poseName(const EnemyUnit& boss, const WindUp& windUp) {
    std::string name = windUp.sequence;
    if (windUp.byFacing) {
        name += "_";
        name += facingName(orRight(boss.facing));
    }
    return name;
}

}  // namespace

void bossAttackStart(World& w, EnemyUnit& boss) {
    // The aggro and the hero's sensor both start a boss in the same moment: the first turn
    // already due is the one that runs, and no second timer slips out of the table's reach.
    if (enemyTimerPending(boss, "attackTransition22")) return;
    armEnemyTimer(w, boss, "attackTransition22", kFirstTurnMs, firstTurn);
}

void bossAttackLoop(World& w, EnemyUnit& boss) {
    if (boss.isDead) return;
    const BossRow* row = bossRowOf(boss);
    if (const BossTurn* turn = nextBossTurn(w, boss, row ? *row : kNoRow)) {
        startBossTurn(w, boss, *turn);
    }
    // The pace is read after the turn: the guardian's slower one holds from its first turn in
    // phase 2.
    armEnemyTimer(w, boss, "attackTransition23", boss.attackSpeed, laterTurn);
}

const BossTurn* nextBossTurn(World& w, EnemyUnit& boss, const BossRow& row) {
    if (boss.health <= row.phase2At * boss.maxHealth) {
        boss.phase2 = true;
        if (row.phase2AttackSpeed) boss.attackSpeed = *row.phase2AttackSpeed;
    }
    const int k = ++boss.attackKind;
    const bool wraps = !(row.phase2IgnoresCounter && boss.phase2);
    if (wraps && k >= row.wrapAt) boss.attackKind = row.wrapTo;
    std::optional<int> coin;
    for (const BossTurn& turn : row.turns) {
        if (!holds(w, boss, turn, k, coin)) continue;
        if (turn.counterTo) boss.attackKind = *turn.counterTo;
        return &turn;
    }
    return nullptr;
}

void startBossTurn(World& w, EnemyUnit& boss, const BossTurn& turn) {
    const WindUp& windUp = turn.windUp;
    switch (windUp.state) {
        case AttackState::pose:
            setEnemyAttackState(w, boss);
            break;
        case AttackState::stateOnly:
            if (!boss.isDead) boss.stateAnim = AnimState::attack;
            break;
        case AttackState::none:
            break;
    }
    if (windUp.sequence) bossPose(boss, poseName(boss, windUp));
    if (windUp.sound) w.ctx.sounds.playSound(windUp.sound);
    shake(w, windUp.shake);
    if (windUp.delay <= 0) {
        startTurnMove(w, boss, turn);
        return;
    }
    // The move's own start guard decides whether it still runs.
    auto start = [&turn](World& w, EnemyUnit& b) { startTurnMove(w, b, turn); };
    if (windUp.key) {
        bossStep(w, boss, windUp.key, windUp.delay, start, kNoGuard);
    } else {
        bossLater(w, boss, windUp.delay, start, kNoGuard);
    }
}

const MoveArgs& turnArgs(const World& w, const EnemyUnit& boss, const BossTurn& turn) {
    if (turn.hardArgs && w.isHardMode) return *turn.hardArgs;
    if (turn.phase2Args && boss.phase2) return *turn.phase2Args;
    return turn.args;
}

void runBossMove(World& w, EnemyUnit& boss, MoveId move, const MoveArgs& args) {
    const BossRow* row = bossRowOf(boss);
    MoveFn fn = findMove(row ? *row : kNoRow, move);
    if (!fn) {
        const std::string name(moveName(move));
        platform::logOnce("boss move " + name, "Boss move " + name + " is not one this boss knows");
        return;
    }
    fn(w, boss, args);
}

void rememberSummoner(World& w, EnemyUnit& boss) {
    boss.bossState.oneMini = true;
    w.fight.summoner = boss.as<EnemyUnit>();
}

void bossCheckForSummon(World& w) {
    // A summoner removed from the display still clears its flag: nothing reads it any more, and
    // the handle ends with the visit, so a summon of an earlier visit never reaches this one.
    if (auto summoner = w.fight.summoner.lock()) summoner->bossState.oneMini = false;
}

}  // namespace game
