#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/core/facing.hpp"
#include "platform/display/geometry.hpp"

namespace game {

struct World;
struct EnemyUnit;

// Which way an offset points, as enemies face it: sideways when it is wider than tall (right,
// or left mirrored), else down or up (ties and a zero offset go up), mirrored whenever the
// offset does not point right.
struct FacingTurn {
    Facing facing;
    double xScale;
};
FacingTurn facingFor(double dx, double dy);

// The resting sequence for the enemy's state, facing and motion: "attack_<facing>" while
// attacking, the facing itself while moving, "death" once dead, else "idle_<facing>" (an unset
// facing counts as "right"). None while an attack move drives the sprite itself
// (`attackAnimation`).
std::optional<std::string> enemyAnimationName(const EnemyUnit& enemy);

// Shows the resting sequence, only when its name differs from the last one shown
// (`currentAnimation`), so calling it every frame never restarts a running sequence. Nothing
// while the enemy or the hero is dead; with no name, the cache is cleared so that the next name
// is shown whatever it is.
void updateEnemyAnimation(World& w, EnemyUnit& enemy);

// Turns the enemy towards a point (facing, mirror, and `isMoving` when the point is elsewhere),
// then updates its animation. No point: nothing changes.
void faceEnemyTowards(World& w, EnemyUnit& enemy, std::optional<platform::Point> point);

// The start of an attack (not for a dead enemy): the attack state and its pose.
void setEnemyAttackState(World& w, EnemyUnit& enemy);
// The end of every attack: a living enemy's body stops, the walk state (also on a dead one) and
// its pose. Nothing at all while the scene is being left.
void setEnemyWalkState(World& w, EnemyUnit& enemy);
// Death: the death state; the damage handler plays "death" itself.
void setEnemyDeathState(World& w, EnemyUnit& enemy);

}  // namespace game
