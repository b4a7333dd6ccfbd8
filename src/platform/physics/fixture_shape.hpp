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
// the reason it cannot be given to the solver. Boxes and circles need a size. A polygon is taken
// as the convex hull of its corners, in either winding and in any order: corners closer together
// than the solver's linear slop are welded into one, and corners inside the outline or on a
// straight edge are dropped (`note` then says how many corners the outline kept). Only a polygon
// of more than 8 given corners, one with a corner that is not a number, one whose hull has fewer
// than 3 corners or one with next to no area is refused, since those would trip the solver's
// assertions. The hull is worked out on the solver's own single-precision values, so the solver
// finds exactly the corners it is given.
struct ShapeResult {
    std::optional<SolverShape> shape;
    std::string problem;
    std::string note;  // a shape made with a remark worth a log line
};
ShapeResult makeSolverShape(const FixtureDef& def, Point origin);

}  // namespace platform::physics_detail
