#pragma once
#include <memory>

#include "game/records/robot.hpp"

namespace game {

struct World;

// Makes the robot in the world layer playing "down" and sets `robotIsHere`.
std::shared_ptr<Robot> createRobot(World& w);

}  // namespace game
