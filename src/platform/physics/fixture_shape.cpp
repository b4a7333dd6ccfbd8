/*
 * Checks a fixture definition and turns it into a solver shape in metres, or into the reason it is
 * refused. makeSolverShape tests the material and offset first, then builds by kind. A polygon
 * goes through polygonHull, which welds close corners, calls convexHull and tests the area; an
 * empty hull tells makeSolverShape to pass on the problem text.
 */
#include "platform/physics/fixture_shape.hpp"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/physics/units.hpp"

namespace platform::physics_detail {
namespace units = physics_units;

namespace {

// Twice the signed area of the triangle o, a, b, and 0 when they lie in line. (0, 0), (1, 0), (1,
// 1) gives 1; swapping the last two gives -1.
float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return b2Cross(a - o, b - o);
}

// The convex hull of the corners, as the solver would see them, without the corners that lie
// on a straight edge; empty when `v` is empty. Andrew's monotone chain, on single precision.
std::vector<b2Vec2> convexHull(std::vector<b2Vec2> v) {
    std::sort(v.begin(), v.end(),
              [](b2Vec2 a, b2Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (v.size() < 3) return v;
    std::vector<b2Vec2> hull(2 * v.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {  // one side
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], v[i]) <= 0) --k;
        hull[k++] = v[i];
    }
    // The last point is already in the hull, so this pass starts one before it; `lower` keeps it
    // from popping that point.
    for (std::size_t i = v.size() - 1, lower = k + 1; i-- > 0;) {  // the other side
        while (k >= lower && cross(hull[k - 2], hull[k - 1], v[i]) <= 0) --k;
        hull[k++] = v[i];
    }
    hull.resize(k - 1);  // the last point is the first again
    return hull;
}

struct PolygonResult {
    std::vector<b2Vec2> hull;
    std::string problem;
};

// Corners in pixels, measured from `origin`.
PolygonResult polygonHull(const std::vector<Point>& px, Point origin) {
    const std::size_t n = px.size();
    if (n < 3 || n > b2_maxPolygonVertices) {
        std::ostringstream out;
        out << "polygon with " << n << " vertices (3 to " << b2_maxPolygonVertices << " allowed)";
        return {{}, out.str()};
    }
    std::vector<b2Vec2> welded;
    for (const Point& p : px) {
        if (!units::finite(p.x, p.y)) return {{}, "polygon with a vertex that is not a number"};
        const b2Vec2 m = units::metres(p.x + origin.x, p.y + origin.y);
        // Compared with the corners kept so far, so the first of a close group stays.
        bool apart = std::all_of(welded.begin(), welded.end(), [&](b2Vec2 w) {
            return b2DistanceSquared(m, w) >= b2_linearSlop * b2_linearSlop;
        });
        if (apart) welded.push_back(m);
    }
    std::vector<b2Vec2> hull = convexHull(std::move(welded));
    if (hull.size() < 3) {
        std::ostringstream out;
        out << "polygon with no area (" << hull.size() << " corners once welded and hulled)";
        return {{}, out.str()};
    }
    // A fan of triangles from the first corner, each adding twice its area. It catches slivers
    // that still have three corners.
    double area2 = 0;
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) area2 += cross(hull[0], hull[i], hull[i + 1]);
    if (area2 * 0.5 < b2_linearSlop * b2_linearSlop) return {{}, "polygon with no area"};
    return {std::move(hull), {}};
}

std::optional<std::string> materialProblem(const FixtureDef& d) {
    // Must come before the sign test, which a NaN would pass because NaN < 0 is false.
    if (!units::finite(d.density, d.friction, d.bounce)) return "material that is not a number";
    if (d.density < 0 || d.friction < 0 || d.bounce < 0)
        return "negative density, friction or bounce";
    return std::nullopt;
}

}  // namespace

ShapeResult makeSolverShape(const FixtureDef& d, Point origin) {
    if (auto p = materialProblem(d)) return {std::nullopt, *p};
    // Applies to polygons too, although their corners are shifted by `origin` alone.
    if (!units::finite(d.x, d.y, d.angle)) return {std::nullopt, "offset that is not a number"};
    const b2Vec2 centre = units::metres(d.x + origin.x, d.y + origin.y);
    switch (d.shape) {
        case FixtureShape::Circle: {
            if (!units::finite(d.radius) || d.radius <= 0)
                return {std::nullopt, "circle without a radius"};
            b2CircleShape c;
            c.m_radius = units::metres(d.radius);
            c.m_p = centre;
            return {c, {}};
        }
        case FixtureShape::Box: {
            const double slopPx = b2_linearSlop * units::kPixelsPerMetre;
            if (!units::finite(d.width, d.height) || d.width < slopPx || d.height < slopPx) {
                return {std::nullopt, "box without a width or height"};
            }
            b2PolygonShape b;
            // SetAsBox takes half sizes: a 40 by 20 box passes 20 and 10.
            b.SetAsBox(units::metres(d.width / 2), units::metres(d.height / 2), centre,
                       units::radians(d.angle));
            return {b, {}};
        }
        case FixtureShape::Polygon: {
            PolygonResult made = polygonHull(d.vertices, origin);
            if (made.hull.empty()) return {std::nullopt, made.problem};
            b2PolygonShape poly;
            poly.Set(made.hull.data(), static_cast<int32>(made.hull.size()));
            std::string note;
            // A square given with one extra corner midway along an edge keeps 4 of 5.
            if (made.hull.size() < d.vertices.size()) {
                std::ostringstream out;
                out << "polygon outline keeps " << made.hull.size() << " of " << d.vertices.size()
                    << " corners";
                note = out.str();
            }
            return {poly, {}, note};
        }
    }
    return {std::nullopt, "unknown shape"};
}

}  // namespace platform::physics_detail
