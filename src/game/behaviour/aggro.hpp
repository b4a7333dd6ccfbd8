#pragma once

namespace game {

struct EnemyUnit;

// Turns an enemy on the hero (or off). Nothing happens when its aggro already has that value.
// Turning it on sets the state "chase", wakes a sleeper and, unless it is attacking, starts its
// attacks (a boss's turns or an ordinary attack loop). A boss's first aggro of the fight also
// starts the fight music, eases a boss two or more levels above the hero (-2 power and defence),
// starts the blood king's and the scavenger's story scenes, and closes the boss area 5 ms later
// unless it is closed already. The counters these scenes move on are saved by later steps.
void setAggro(EnemyUnit& enemy, bool on);

}  // namespace game
