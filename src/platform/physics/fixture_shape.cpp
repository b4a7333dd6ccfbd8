#include "platform/physics/fixture_shape.hpp"

#include <box2d/b2_common.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/physics/units.hpp"

namespace platform::physics_detail {
namespace units = physics_units;

namespace {

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
Point sub(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

// Corners in metres, as the solver will see them.
std::optional<std::string> polygonProblemMetres(const std::vector<Point>& v) {
    const std::size_t n = v.size();
    if (n < 3 || n > b2_maxPolygonVertices) {
        std::ostringstream out;
        out << "polygon with " << n << " vertices (3 to " << b2_maxPolygonVertices << " allowed)";
        return out.str();
    }
    for (const Point& p : v) {
        if (!units::finite(p.x, p.y)) return "polygon with a vertex that is not a number";
    }
    const double slop = b2_linearSlop;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            Point d = sub(v[i], v[j]);
            if (dot(d, d) < slop * slop) return "polygon with vertices closer than the slop";
        }
    }
    double area2 = 0;
    for (std::size_t i = 0; i < n; ++i) area2 += cross(v[i], v[(i + 1) % n]);
    if (std::abs(area2) * 0.5 < slop * slop) return "polygon with no area";
    // Convex and going round exactly once: every turn the same way (nearly straight corners are
    // fine, the solver drops them), and the turns adding up to one full circle.
    const double sign = area2 > 0 ? 1 : -1;
    double turning = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Point e1 = sub(v[(i + 1) % n], v[i]);
        Point e2 = sub(v[(i + 2) % n], v[(i + 1) % n]);
        double c = cross(e1, e2) * sign;
        double scale = std::sqrt(dot(e1, e1) * dot(e2, e2));
        if (c < -1e-6 * scale) return "polygon that is not convex";
        turning += std::atan2(c, dot(e1, e2));
    }
    if (std::abs(turning - 2 * std::numbers::pi) > 1e-3) return "polygon that is not convex";
    return std::nullopt;
}

std::vector<Point> toMetres(const std::vector<Point>& px, Point origin) {
    std::vector<Point> m;
    m.reserve(px.size());
    for (const Point& p : px) {
        m.push_back(
            {(p.x + origin.x) / units::kPixelsPerMetre, (p.y + origin.y) / units::kPixelsPerMetre});
    }
    return m;
}

std::optional<std::string> materialProblem(const FixtureDef& d) {
    if (!units::finite(d.density, d.friction, d.bounce)) return "material that is not a number";
    if (d.density < 0 || d.friction < 0 || d.bounce < 0)
        return "negative density, friction or bounce";
    return std::nullopt;
}

}  // namespace

ShapeResult makeSolverShape(const FixtureDef& d, Point origin) {
    if (auto p = materialProblem(d)) return {std::nullopt, *p};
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
            b.SetAsBox(units::metres(d.width / 2), units::metres(d.height / 2), centre,
                       units::radians(d.angle));
            return {b, {}};
        }
        case FixtureShape::Polygon: {
            std::vector<Point> m = toMetres(d.vertices, origin);
            if (auto p = polygonProblemMetres(m)) return {std::nullopt, *p};
            b2Vec2 pts[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < m.size(); ++i) {
                pts[i].Set(static_cast<float>(m[i].x), static_cast<float>(m[i].y));
            }
            b2PolygonShape poly;
            poly.Set(pts, static_cast<int32>(m.size()));
            return {poly, {}};
        }
    }
    return {std::nullopt, "unknown shape"};
}

}  // namespace platform::physics_detail
