#pragma once

namespace game {

struct World;
struct EnemyUnit;

// Starts the attack loop of an ordinary enemy, unless it is dead, attacking or frozen, or its
// first round is due already (so that a second start leaves one loop whose timers all stay in
// reach of a pause). The first round comes 0.4 x `attackSpeed` ms later (`attackTransition`) and
// holds `isAttacking` for 0.3 x `attackSpeed` (`turningOff`); each round arms the next one
// `attackSpeed` ms after its start (`attackTransition2`), which holds the lock for 0.9 x
// `attackSpeed` (`turningOff2`). A round counts its attack kind up (at half health or less it
// draws 1 to 3), plays "attack_" or "attack2_" with its facing, waits its row's wind-up
// (`attackBoxTimer`) and hands over to the technique its row's plan names for that kind, some
// followed by a second strike. The loop ends when a round finds the enemy dead or no longer
// aggressive, or a re-arm finds it dead or frozen, the hero dead, the lock held or the screen being
// left.
void enemyAttacking(World& w, EnemyUnit& enemy);

}  // namespace game
