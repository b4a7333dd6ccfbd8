#pragma once
#include "game/bosses/boss_row.hpp"

namespace game {

struct World;
struct EnemyUnit;

// A boss fights in turns, one every `attackSpeed` ms, as a chain of timers kept in its `timers`:
// 300 ms after the start the first turn ("attackTransition22"), busy for 200 ms ("turningOff2");
// every later one ("attackTransition23") busy for 0.9 of the pace ("turningOff3"). A turn comes
// only to a boss that is alive, not busy and not frozen, while the hero lives and the scene is
// not being left; one that finds otherwise ends the chain. A second start while a first turn is
// due changes nothing.
void bossAttackStart(World& w, EnemyUnit& boss);

// One turn: phase 2 for good at or below the row's share of health (and its phase-2 pace), the
// counter one on (and wrapped), the first turn row whose conditions hold started, and the next
// turn scheduled. Nothing at all for a dead boss; a boss without a row, or whose rows all fail,
// starts no move and keeps taking turns.
void bossAttackLoop(World& w, EnemyUnit& boss);

// The choice of a turn without running it: phase 2, the counter and its wrap, then the row that
// runs (nullptr: none). A coin a row asks for is drawn here.
const BossTurn* nextBossTurn(World& w, EnemyUnit& boss, const BossRow& row);
// A chosen row: the attack state, the wind-up's pose, sound and shake, then the move at once or
// after the delay (its arguments read as it starts).
void startBossTurn(World& w, EnemyUnit& boss, const BossTurn& turn);
// The arguments the row's move takes if it starts now: hard mode's, phase 2's, or its own.
const MoveArgs& turnArgs(const World& w, const EnemyUnit& boss, const BossTurn& turn);

// Starts a move of the boss's row (or a shared one) now. A move neither knows (a row naming
// another boss's move) logs once and does nothing.
void runBossMove(World& w, EnemyUnit& boss, MoveId move, const MoveArgs& args = {});

// A summon of one-at-a-time minions: the boss's `oneMini` is set and the boss is the one the
// next such minion's death answers to (held weakly, for this visit only).
void rememberSummoner(World& w, EnemyUnit& boss);
// The death of a one-at-a-time minion: the boss that summoned last may summon again. Nothing
// when no boss of this visit summoned, or that boss is gone.
void bossCheckForSummon(World& w);

}  // namespace game
