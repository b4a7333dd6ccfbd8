#pragma once
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/physics/fixture_def.hpp"

namespace platform {

// One element of a body as an acceptance test reads it back (PhysicsWorld::element). Sizes and
// places are in pixels, in the body's own frame: measured from the object's x and y, before the
// body's rotation.
struct ElementInfo {
    int number = 0;     // 1-based, in the order the fixtures were given
    bool made = false;  // false when the element was left out (logged when the body was made)
    FixtureShape shape = FixtureShape::Circle;
    double radius = 0;             // circle
    double width = 0, height = 0;  // the extent: a box as given, a circle's diameter, a hull's
    double x = 0, y = 0;           // the centre (a polygon's: the middle of its extent)
    double angle = 0;              // box, degrees as given
    std::vector<Point> vertices;   // box and polygon corners as the solver has them
    bool isSensor = false;         // the element's own flag
    bool effectiveSensor = false;  // what the body asks of it: own flag or whole-body sensor
    CollisionFilter filter;
    double density = 1, friction = 0.3, bounce = 0;
};

}  // namespace platform
