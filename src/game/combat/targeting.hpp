#pragma once
#include <memory>

// The mark over the target and letting the target go are the hero's (his movement lets a
// target beyond reach go); the targeting of the fight builds on them.
#include "game/hero/target_mark.hpp"

namespace game {

struct World;

struct EnemyUnit;

// Makes `enemy` (or nothing) the current target. The same target again, or a dead enemy, changes
// nothing. A new target gets the mark, a short orange line from the robot and the sound "scan";
// nothing hides the mark. The first change of target in a new game (`npc2` 1) raises `npc2` to
// 2, saves, and starts "scenarioAutoscan" 100 ms later.
void setTarget(World& w, const std::shared_ptr<EnemyUnit>& enemy);

// The death of `dying`: when it was the current target, its mark is dropped quietly (the marker
// hides itself on the next frame) and another target is sought (retargetAggroEnemy).
void releaseTarget(World& w, EnemyUnit& dying);

// Walks `enemyList` in order: the first live aggressive enemy becomes the target; on the way
// `enemyEngaged` follows each enemy examined (engaged and alive). With none, clearTarget.
void retargetAggroEnemy(World& w);

}  // namespace game
