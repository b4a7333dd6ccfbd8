#pragma once

namespace game {

struct World;
struct EnemyUnit;

// Turns an enemy on the hero (or off). Nothing happens when its aggro already has that value.
// Turning it on sets the state chase, wakes a sleeper and, unless it is attacking, starts its
// attacks (a boss's turns or an ordinary attack loop). A boss's first aggro of the fight also
// starts the fight music, eases a boss two or more levels above the hero (-2 power and defence),
// runs a story boss's first engagement (bosses/story_bosses.hpp) and closes the boss area 5 ms
// later unless it is closed already. The counters these scenes move on are saved by later steps.
void setAggro(World& w, EnemyUnit& enemy, bool on);

// Starts an enemy's attacks: a boss's turns, or an ordinary enemy's attack loop. A start while
// they are on their way already leaves one loop.
void startEnemyAttacks(World& w, EnemyUnit& enemy);

// The start of a boss fight's music: the screen's music stops, "bossFight" plays at volume 0.5
// and `bossFightMusic` is set; a boss two or more levels above the hero loses 2 power and 2
// defence. Callers test `bossFightMusic` first, so this happens once a fight.
void startBossFightMusic(World& w, EnemyUnit& boss);

// A story boss's first engagement (engageStoryBoss): marks its fight and, while its story stands
// before that step, moves it on (unsaved), holds the boss and starts its scene. Nothing for any
// other enemy.
void startStoryBossFight(World& w, EnemyUnit& boss);

}  // namespace game
