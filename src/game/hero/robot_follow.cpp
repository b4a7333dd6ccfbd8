/*
 * Moves the robot by a share of the remaining gap, so its steps shrink as it nears the hero, and
 * picks its sequence from the longer axis of that gap.
 */
#include "game/hero/robot_follow.hpp"

#include <cmath>

#include "game/hero/hero.hpp"
#include "game/hero/robot.hpp"
#include "game/records/world.hpp"

namespace game {

void updateRobotFollow(World& w) {
    auto robot = w.robot();
    auto hero = w.hero();
    if (!robot || !hero || robot->isBeaming) return;
    double gx = hero->x - robot->x, gy = hero->y - robot->y;
    if (std::hypot(gx, gy) <= kRobotFollowDeadZone) return;
    robot->x += gx * robot->distanToHero;
    robot->y += gy * robot->distanToHero;
}

void updateRobotFacing(World& w) {
    auto robot = w.robot();
    auto hero = w.hero();
    if (!robot || !hero) return;
    double gx = hero->x - robot->x, gy = hero->y - robot->y;
    const char* sequence;
    if (std::abs(gx) > std::abs(gy)) {
        sequence = gx > 0 ? "right" : "left";
        // Dropping the sign keeps the size through repeated turns: -0.5 becomes 0.5 facing right
        // and -0.5 facing left.
        double size = std::abs(robot->xScale);
        robot->xScale = gx > 0 ? size : -size;
    } else {
        sequence = gy > 0 ? "down" : "up";
    }
    if (robot->sequence() != sequence) robot->setSequence(sequence);
    robot->play();
}

}  // namespace game
