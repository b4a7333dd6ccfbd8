#include "game/behaviour/enemy_attack.hpp"

#include <memory>
#include <string>

#include "game/behaviour/attack_common.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_techniques.hpp"
#include "game/behaviour/enemy_timers.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/roster/enemy_row.hpp"
#include "game/shell/game_context.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"

namespace game {
namespace {

// The attack sequence name of a loop: written by every round, read by its techniques and second
// strikes.
using LoopSequence = std::shared_ptr<std::string>;

void playAttack(World& w, EnemyUnit& e, const std::string& sequence) {
    setEnemyAttackState(w, e);
    e.setSequence(sequence);
    e.play();
}

const char* followKey(Technique t) {
    if (t == Technique::shot) return "shoot2";
    if (t == Technique::hitBox) return "slash2";
    return "blast";
}

void armFollowUp(World& w, EnemyUnit& e, const FollowUp& f, const LoopSequence& seq) {
    armEnemyTimer(w, e, f.key, f.ms, [f, seq](World& w, EnemyUnit& e) {
        if (!mayStrike(w, e)) return;
        playAttack(w, e, *seq);
        // The wind-up is read now: a shot fired meanwhile has stored its speed there.
        armEnemyTimer(w, e, followKey(f.technique), e.speedBox.value_or(0),
                      [f, seq](World& w, EnemyUnit& e) {
                          if (mayStrike(w, e)) runTechnique(w, e, f.technique, *seq);
                      });
    });
}

void dispatch(World& w, EnemyUnit& e, int kind, const LoopSequence& seq) {
    const Dispatch d = dispatchFor(e, kind);
    if (d.zeroFirst) e.attackKind = 0;
    runTechnique(w, e, d.technique, *seq);
    if (d.follow.technique != Technique::none) armFollowUp(w, e, d.follow, seq);
}

std::string attackSequence(const EnemyUnit& e, int kind) {
    const std::string facing(facingName(orRight(e.facing)));
    if (kind <= 2) return "attack_" + facing;
    if (const AttackPlan* plan = rowOf(e).attacks; plan && plan->throwsLater) return "throw";
    return "attack2_" + facing;
}

void round(World& w, EnemyUnit& e, const LoopSequence& seq);

// The lock's holder: a round that finds the lock free takes it and clears it later.
void lockedRound(World& w, EnemyUnit& e, const LoopSequence& seq, double holdFor,
                 const char* offKey) {
    e.isAttacking = true;
    round(w, e, seq);
    armEnemyTimer(w, e, offKey, holdFor, [](World&, EnemyUnit& e) { e.isAttacking = false; });
}

void round(World& w, EnemyUnit& e, const LoopSequence& seq) {
    if (w.ctx.app.leavingStage || e.isDead || !e.isAggro) return;
    if (e.health <= e.maxHealth / 2.0) {
        e.attackKind = platform::random(1, 3);
    } else {
        e.attackKind += 1;
    }
    const int kind = e.attackKind;
    *seq = attackSequence(e, kind);
    if (e.facing == Facing::left) e.xScale = -1;
    const EnemyRow& row = rowOf(e);
    const AttackWindUp windUp = windUpFor(row, kind);
    if (windUp.ms) e.speedBox = *windUp.ms;
    if (windUp.sound) w.ctx.sounds.playSound(windUp.sound);
    const bool ownSequences = row.attacks && row.attacks->playsItsOwnAttack;
    if (!ownSequences && mayStrike(w, e) && !e.isRemoved()) playAttack(w, e, *seq);
    if (!e.isRemoved()) {
        armEnemyTimer(w, e, "attackBoxTimer", e.speedBox.value_or(0),
                      [kind, seq](World& w, EnemyUnit& e) {
                          if (!e.isDead) dispatch(w, e, kind, seq);
                      });
    }
    const double period = e.attackSpeed;
    armEnemyTimer(w, e, "attackTransition2", period, [seq, period](World& w, EnemyUnit& e) {
        auto hero = w.hero();
        if (e.isDead || (hero && hero->isDead) || e.isAttacking || e.isFrozen) return;
        platform::log("re print attack call");
        lockedRound(w, e, seq, 0.9 * period, "turningOff2");
    });
}

}  // namespace

void enemyAttacking(World& w, EnemyUnit& enemy) {
    if (enemy.isDead || enemy.isAttacking || enemy.isFrozen) return;
    // A second start while the first round is on its way would push that round's timer out of
    // the table, beyond the reach of a pause; the lock would stop one of the two anyway.
    if (enemyTimerPending(enemy, "attackTransition")) return;
    auto seq = std::make_shared<std::string>();
    const double period = enemy.attackSpeed;
    armEnemyTimer(w, enemy, "attackTransition", 0.4 * period,
                  [seq, period](World& w, EnemyUnit& e) {
                      if (e.isDead || e.isAttacking || e.isFrozen) return;
                      lockedRound(w, e, seq, 0.3 * period, "turningOff");
                  });
}

}  // namespace game
