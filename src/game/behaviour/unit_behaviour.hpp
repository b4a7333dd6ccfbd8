#pragma once

namespace game {

struct World;
struct EnemyUnit;

// What a freshly placed unit's behaviour starts with: an ordinary enemy listens to its contacts
// (behaviour/enemy_patrol.hpp), a story boss is bound to its helpers for this visit
// (bosses/story_bosses.hpp) and an animal sets off on its wander.
void startUnitBehaviour(World& w, EnemyUnit& unit);

}  // namespace game
