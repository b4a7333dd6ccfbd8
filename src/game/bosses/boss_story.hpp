#pragma once
// What the story bosses' own moves do to their story: read and move their counter, play a
// scene with the boss held for it, mark the fight and its half-way point. Each acts through the
// story part of the boss's own type, so it reaches the boss of this visit and no other.

namespace game {

struct World;
struct EnemyUnit;

// The boss's story counter (0 for a boss without a story).
int storyCounter(World& w, const EnemyUnit& boss);
void setStoryCounter(World& w, const EnemyUnit& boss, int value);

// The fight with this story boss is on: the closing of a scene resumes it (and lets the robot
// react), whatever its counter says.
void markStoryFight(World& w, const EnemyUnit& boss);
// The half-way scene has played: the robot's reaction turns.
void markStoryHalfway(World& w, const EnemyUnit& boss);

// Starts the scene and holds the boss for it (its steps pause once the scene has begun).
void playStoryScene(World& w, EnemyUnit& boss, const char* scenario);

}  // namespace game
