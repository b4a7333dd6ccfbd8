#pragma once

namespace game {

struct World;
struct EnemyUnit;

// Starts a boss's attack turns: 300 ms later (timer "attackTransition22"), unless the boss is
// dead, attacking or frozen, the hero is dead or the scene is being left, it runs one turn with
// `isAttacking` set for 200 ms. While a turn is due already, a second start does nothing.
void bossAttackStart(World& w, EnemyUnit& boss);

// The death of a summoned mini that stands alone (`oneAtaTime`): the boss that summoned it may
// summon again.
void bossCheckForSummon(World& w);

}  // namespace game
