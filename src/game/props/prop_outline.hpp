#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"

namespace game {

// A polygon outline of a prop's row checked before it becomes a body element: the solver takes
// only convex outlines of 3 to 8 finite vertices with some area, and a bad one would abort the
// game on the spot.
struct OutlineCheck {
    // The convex hull of the vertices, in the order of the hull (either winding given gives the
    // same outline); empty when the outline is refused.
    std::vector<platform::Point> vertices;
    std::string problem;    // why it was refused
    bool unpaired = false;  // an odd count of numbers: the last one was left out
    bool concave = false;   // some vertices lay inside the hull or on one of its edges
};

// Reads `numbers` as x, y pairs. An odd count keeps the whole pairs; fewer than 3 or more than 8
// vertices, a value that is not a number, or an outline without area is refused.
OutlineCheck checkOutline(std::span<const double> numbers);

}  // namespace game
