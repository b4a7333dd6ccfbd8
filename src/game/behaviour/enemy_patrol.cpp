/*
 * Walks an enemy round its patrol corners by shifting its position a little per frame, and answers
 * the contacts of its body. The two halves meet in currentWaypointIndex and pauseTimer: a bump
 * sets both, and the following calls of patrol count the pause down and then make for the new
 * corner. Corner numbers run from 1 to the number of corners, not from 0.
 */
#include "game/behaviour/enemy_patrol.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/behaviour/enemy_animation.hpp"
#include "game/core/fixtures.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/world.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/collision_event.hpp"

namespace game {
namespace {

constexpr double kArrivedWithin = 2;
constexpr double kStepShare = 0.008, kLeastStep = 0.3;
constexpr int kArrivalPauseFrames = 60;  // plus 1 to 30 at random
constexpr int kArrivalPauseJitter = 30;
constexpr double kTreeSeeThrough = 0.7;

void startSequence(EnemyUnit& e, const std::string& name) {
    e.setSequence(name);
    e.play();
    // Callers compare this name before starting a sequence, so that a walk in progress is not
    // restarted on every frame.
    e.currentAnimation = name;
}

void turn(EnemyUnit& e, double dx, double dy) {
    const FacingTurn f = facingFor(dx, dy);
    e.facing = f.facing;
    e.xScale = f.xScale;
}

int waypointCount(const EnemyUnit& e) {
    return static_cast<int>(e.patrolWaypoints.size());
}

// ---- Contacts --------------------------------------------------------------------------------

void treeContact(EnemyUnit& e, MapProp& tree, bool began) {
    auto& trees = e.currentTrees;
    // Compared by address; a reference whose tree is gone locks to null and matches nothing.
    auto it = std::find_if(trees.begin(), trees.end(),
                           [&tree](const platform::ObjRef& r) { return r.lock().get() == &tree; });
    if (!began) {
        // Whoever else stands behind it: the last one to leave decides.
        tree.alpha = 1;
        tree.IsTouchingTree = false;
        if (it != trees.end()) trees.erase(it);
        return;
    }
    // A larger y is lower on the screen, so such a tree stands in front of the enemy.
    if (tree.y > e.y) {
        tree.alpha = kTreeSeeThrough;
        tree.IsTouchingTree = true;
        if (it == trees.end()) trees.push_back(tree.as<MapProp>());
    } else {
        tree.alpha = 1;
    }
    platform::log("tree is being touched");
}

// What turns a patrol back: another creature, or a solid-looking prop that is not a flower.
bool turnsPatrolBack(platform::DisplayObject& obj, const WorldObject& other) {
    if (other.isEnemy) return true;
    const auto* prop = recordAs<MapProp>(&obj);
    return prop && prop->isMapObject2 && !prop->flower;
}

void bump(EnemyUnit& e) {
    const int n = waypointCount(e);
    if (n == 0) return;
    // One corner back, wrapping round: with four corners 3 becomes 2, and 1 becomes 4.
    e.currentWaypointIndex = e.currentWaypointIndex <= 1 ? n : e.currentWaypointIndex - 1;
    e.pauseTimer = kPatrolBumpPauseFrames;
}

}  // namespace

void patrol(World&, EnemyUnit& e) {
    const int n = waypointCount(e);
    if (n == 0) return;
    // Keeps the lookup below inside the list if the stored number is under 1 or above n.
    const int index = std::clamp(e.currentWaypointIndex, 1, n);
    const platform::Point corner = e.patrolWaypoints[static_cast<std::size_t>(index - 1)];
    const double dx = corner.x - e.x, dy = corner.y - e.y;

    if (e.pauseTimer && *e.pauseTimer > 0) {
        // After a bump the pause is 30: the 30th call reaches 0, turns the enemy and shows its
        // walk, and the 31st takes the first step.
        if (--*e.pauseTimer == 0) {
            turn(e, dx, dy);
            startSequence(e, std::string(facingName(e.facing)));
        }
        return;
    }

    const double dist = std::hypot(dx, dy);
    if (dist > kArrivedWithin) {
        // At 100 units the step is 0.8; under 37.5 units the share drops below 0.3 and the least
        // step takes over. The distance is above 2 here, so the divisions below cannot be by zero.
        const double step = std::min(std::max(dist * kStepShare, kLeastStep), dist);
        e.x += step * dx / dist;
        e.y += step * dy / dist;
        turn(e, dx, dy);
        const std::string walk(facingName(e.facing));
        if (e.currentAnimation != walk) startSequence(e, walk);
        return;
    }
    e.pauseTimer = kArrivalPauseFrames + platform::random(1, kArrivalPauseJitter);
    // With four corners 1 leads to 2, and 4 leads back to 1.
    e.currentWaypointIndex = index % n + 1;
    if (e.currentAnimation != "idle") startSequence(e, "idle");
}

void onEnemyCollision(World&, const platform::CollisionEvent& event) {
    auto* e = recordAs<EnemyUnit>(event.self);
    WorldObject* other = worldObject(event.other);
    if (!e || !other) return;

    // Trees, in every state and phase: what the hurt sensor meets.
    if (auto* tree = recordAs<MapProp>(event.other);
        tree && tree->isTree && event.selfElement == kHurt) {
        treeContact(*e, *tree, event.began());
    }

    // Must stay below the tree handling, which also needs ended contacts and states other than
    // patrol.
    if (!event.began() || e->state != EnemyState::patrol || e->isDead) return;
    if (event.selfElement == kFeet && event.otherElement == kFeet &&
        turnsPatrolBack(*event.other, *other)) {
        bump(*e);
    }
}

}  // namespace game
