#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/physics/fixture_def.hpp"

namespace platform::physics_detail {

using SolverShape = std::variant<b2CircleShape, b2PolygonShape>;

// The solver shape of a fixture, measured from `origin` (pixels, in the body's own frame), or
// the reason it cannot be given to the solver. The checks cover everything that would trip the
// solver's assertions: a polygon needs 3 to 8 corners, each at least the solver's linear slop
// from the others, a convex outline going round once, and an area; boxes and circles need a size.
struct ShapeResult {
    std::optional<SolverShape> shape;
    std::string problem;
};
ShapeResult makeSolverShape(const FixtureDef& def, Point origin);

}  // namespace platform::physics_detail
