#pragma once
#include <memory>

namespace game {

struct World;

struct EnemyUnit;

// The target mark over the current target: a sprite in main2Group, invisible until a target is
// set.
void createMarkTarget(World& w);

// Makes `enemy` (or nothing) the current target. The same target again, or a dead enemy, changes
// nothing. A new target gets the mark, a short orange line from the robot and the sound "scan";
// nothing hides the mark. The first change of target in a new game (`npc2` 1) raises `npc2` to
// 2, saves, and starts "scenarioAutoscan" 100 ms later.
void setTarget(World& w, const std::shared_ptr<EnemyUnit>& enemy);

// Forgets the current target (which is no longer engaged: sound "clear"); in every case the scan
// starts over and no enemy counts as engaged.
void clearTarget(World& w);

// The death of `dying`: when it was the current target, its mark is dropped quietly (the marker
// hides itself on the next frame) and another target is sought (retargetAggroEnemy).
void releaseTarget(World& w, EnemyUnit& dying);

// Walks `enemyList` in order: the first live aggressive enemy becomes the target; on the way
// `enemyEngaged` follows each enemy examined (engaged and alive). With none, clearTarget.
void retargetAggroEnemy(World& w);

}  // namespace game
