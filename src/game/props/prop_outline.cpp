/*
 * Turns a flat list of numbers into a convex outline, or into the reason for refusing it.
 * checkOutline pairs the numbers, counts the vertices, builds the hull and measures its area;
 * every refusal returns with `vertices` empty.
 */
#include "game/props/prop_outline.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using platform::Point;

constexpr std::size_t kMinVertices = 3, kMaxVertices = 8;
// Twice the smallest area, in square map units, that the solver takes as an outline.
constexpr double kMinDoubleArea = 0.05;

// Twice the signed area of the triangle o, a, b; its sign tells the turn and 0 means a straight
// line. (0,0), (1,0), (0,1) gives 1.
double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain over the vertices sorted by x then y; points on a straight edge are dropped.
std::vector<Point> hullOf(std::vector<Point> v) {
    std::sort(v.begin(), v.end(),
              [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    v.erase(
        std::unique(v.begin(), v.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
        v.end());
    if (v.size() < kMinVertices) return v;
    std::vector<Point> hull;
    auto chain = [&](auto first, auto last) {
        const std::size_t base = hull.size();
        for (auto it = first; it != last; ++it) {
            // Counting from `base` keeps the second chain from popping points that the first one
            // settled.
            while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), *it) <= 0)
                hull.pop_back();
            hull.push_back(*it);
        }
        hull.pop_back();  // the end of one chain starts the other
    };
    chain(v.begin(), v.end());
    chain(v.rbegin(), v.rend());
    return hull;
}

double doubleArea(const std::vector<Point>& hull) {
    double a = 0;
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) a += cross(hull[0], hull[i], hull[i + 1]);
    return std::abs(a);
}

}  // namespace

OutlineCheck checkOutline(std::span<const double> numbers) {
    OutlineCheck out;
    out.unpaired = numbers.size() % 2 == 1;
    std::vector<Point> given;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        if (!std::isfinite(numbers[i]) || !std::isfinite(numbers[i + 1])) {
            out.problem = "a vertex that is not a number";
            return out;
        }
        given.push_back({numbers[i], numbers[i + 1]});
    }
    if (given.size() < kMinVertices || given.size() > kMaxVertices) {
        out.problem = std::to_string(given.size()) + " vertices (3 to 8 allowed)";
        return out;
    }
    std::vector<Point> hull = hullOf(given);
    // Points all on one line leave a hull of 2, so they end here.
    if (hull.size() < kMinVertices || doubleArea(hull) < kMinDoubleArea) {
        out.problem = "no area";
        return out;
    }
    // A square given with an extra point halfway along one side has 5 vertices and a hull of 4, so
    // it counts as concave. A repeated vertex has the same effect.
    out.concave = hull.size() < given.size();
    out.vertices = std::move(hull);
    return out;
}

}  // namespace game
