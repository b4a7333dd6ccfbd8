#pragma once
#include <string>

namespace game {

struct World;
struct EnemyUnit;

// The enemy throws its own body at the hero, as its row's charge says: a dash (the trash enemies,
// wasp, bat, eye ball) whose body hurts on the way, the tick's burrow, a lunge ending in a strike
// circle (guards, warrior), or a rush ending in its own death (ball tank, bot bomb, spider; the
// spider replays the round's attack sequence). A rush aims at the hero's spot when it starts; a
// hero standing on that spot leaves it still, with its timing kept. During a rush the enemy is a
// sensor all over and cannot be hurt; the switch gives every fixture its own flag back after.
void enemyChargeAttack(World& w, EnemyUnit& enemy, const std::string& sequence);

}  // namespace game
