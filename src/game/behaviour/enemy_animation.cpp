/*
 * Chooses and shows the resting pose of an enemy. The setters here change the state, facing or
 * motion first and then ask for an update, which works the pose's name out of those fields through
 * an ordered table and touches the sprite only if the name has changed. A move that plays its own
 * sequence sets attackAnimation; while the attack state lasts, the update then leaves the sprite
 * alone.
 */
#include "game/behaviour/enemy_animation.hpp"

#include <array>
#include <cmath>

#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/records/world.hpp"
#include "game/shell/game_context.hpp"
#include "platform/physics/physics_world.hpp"

namespace game {
namespace {

// When a rule applies; the rules are tried in order and the first that applies names the pose.
enum class When { attacking, moving, dying, always };

struct PoseRule {
    When when;
    std::string_view name;  // the whole name, or the part before the facing
    bool withFacing;
};

// Order decides: an enemy that attacks while moving left shows attack_left, not left. The last
// rule has to stay last, as it would hide any rule after it.
constexpr std::array<PoseRule, 4> kPoseRules = {{
    {When::attacking, "attack_", true},
    {When::moving, "", true},
    {When::dying, "death", false},
    {When::always, "idle_", true},
}};

bool applies(When when, const EnemyUnit& e) {
    switch (when) {
        case When::attacking:
            return e.stateAnim == AnimState::attack;
        case When::moving:
            return e.isMoving;
        case When::dying:
            return e.stateAnim == AnimState::death;
        case When::always:
            return true;
    }
    return false;
}

}  // namespace

// (3, -2) gives right and 1; (-2, -2) is a tie and gives up and -1; (0, 5) gives down, still
// mirrored since dx is not above 0.
FacingTurn facingFor(double dx, double dy) {
    const double xScale = dx > 0 ? 1 : -1;
    if (std::abs(dx) > std::abs(dy)) return {dx > 0 ? Facing::right : Facing::left, xScale};
    return {dy > 0 ? Facing::down : Facing::up, xScale};
}

std::optional<std::string> enemyAnimationName(const EnemyUnit& e) {
    for (const PoseRule& rule : kPoseRules) {
        if (!applies(rule.when, e)) continue;
        // A move that drives the sprite keeps its own sequence.
        if (rule.when == When::attacking && e.attackAnimation) return std::nullopt;
        std::string name(rule.name);
        if (rule.withFacing) name += facingName(orRight(e.facing));
        return name;
    }
    return std::nullopt;
}

void updateEnemyAnimation(World& w, EnemyUnit& e) {
    if (e.isDead) return;
    if (auto hero = w.hero(); hero && hero->isDead) return;
    auto name = enemyAnimationName(e);
    if (!name) {
        // The move plays sequences this cache does not record, so an old name kept here could
        // match and stop the pose from being shown again.
        e.currentAnimation.clear();
        return;
    }
    if (e.isRemoved() || *name == e.currentAnimation) return;
    e.setSequence(*name);
    e.play();
    e.currentAnimation = *name;
}

void faceEnemyTowards(World& w, EnemyUnit& e, std::optional<platform::Point> point) {
    if (!point) return;
    const double dx = point->x - e.x, dy = point->y - e.y;
    const FacingTurn f = facingFor(dx, dy);
    e.facing = f.facing;
    e.xScale = f.xScale;
    e.isMoving = dx != 0 || dy != 0;
    updateEnemyAnimation(w, e);
}

void setEnemyAttackState(World& w, EnemyUnit& e) {
    if (e.isDead) return;
    e.stateAnim = AnimState::attack;
    updateEnemyAnimation(w, e);
}

void setEnemyWalkState(World& w, EnemyUnit& e) {
    // Steps that fire while the scene goes touch nothing that is going away.
    if (w.ctx.app.leavingStage) return;
    if (!e.isDead) platform::physics().setLinearVelocity(e, 0, 0);
    // Set before the update, which reads it to choose the pose.
    e.stateAnim = AnimState::walk;
    updateEnemyAnimation(w, e);
}

void setEnemyDeathState(World& w, EnemyUnit& e) {
    e.stateAnim = AnimState::death;
    updateEnemyAnimation(w, e);
}

}  // namespace game
