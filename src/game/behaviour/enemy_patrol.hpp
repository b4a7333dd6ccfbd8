#pragma once

namespace platform {
struct CollisionEvent;
}

namespace game {

struct World;
struct EnemyUnit;

// Frames a patrolling enemy stands after bumping into something before it walks back.
inline constexpr int kPatrolBumpPauseFrames = 30;

// One frame of the walk round the patrol square. A pause counts down first (turning towards the
// next corner and showing that facing's walk as it ends, without moving); otherwise the enemy
// steps 0.8 % of the way left to its corner, never less than 0.3 units, showing the facing's
// walk; within 2 units it has arrived: it stands 61 to 90 frames in "idle" and heads for the
// next corner.
void patrol(World& w, EnemyUnit& enemy);

// The contact handler of every ordinary enemy (a unit with `listensToCollisions`):
// - a tree its hurt sensor meets turns see-through (0.7) while the enemy stands behind it and
//   opaque when it stands in front of it or walks off;
// - on patrol, its feet meeting the feet of another creature, or of a solid prop other than a
//   flower, send it back one corner after standing 30 frames.
void onEnemyCollision(World& w, const platform::CollisionEvent& event);

}  // namespace game
