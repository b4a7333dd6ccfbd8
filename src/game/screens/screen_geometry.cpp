/*
 * Turns a screen's walls, a prop's solid body and a gate's posts into corner outlines in map
 * pixels, and measures how near a point lies to them. For a module screen the fixtures come from
 * moduleWalls and are handed to wallOutlines, whose list wallDistance then searches. Gate posts
 * take the separate path through propBodyOutlines. Nothing is kept between calls.
 */
#include "game/screens/screen_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "game/props/map_prop.hpp"
#include "game/props/prop_outline.hpp"
#include "game/screens/constructor_table.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

using platform::Point;

constexpr int kCircleCorners = 12;  // a round fixture, drawn and walked as a dodecagon

WallOutline outlineOf(std::vector<Point> corners) {
    WallOutline out;
    // The box is filled while `corners` still holds the points; the move below empties it.
    for (const Point& p : corners) out.box.add(p.x, p.y);
    out.corners = std::move(corners);
    return out;
}

// Corners run round the box from the top left, so neighbours in the list, and last to first, are
// its sides.
std::vector<Point> boxCorners(const MapRect& r) {
    return {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
}

// Projects p onto the line through a and b, then clamps t so the nearest point stays on the
// segment. For p (5, 3), a (0, 0), b (10, 0), t is 50 / 100 and the distance 3. When a equals b, t
// stays 0 and the distance to a comes back.
double segmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A point is inside when it lies on the same side of every edge, whichever way the corners wind. A
// zero cross product (p on the edge's line) decides nothing, so points on the border count as
// inside. This holds for convex outlines only.
bool insideConvex(const std::vector<Point>& c, Point p) {
    int sign = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % c.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross == 0) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

}  // namespace

// A screen of another wall form, or with no module named, gets an empty list without a log line,
// since it has no fixtures to load.
std::vector<RoofFixture> moduleWalls(const std::optional<std::filesystem::path>& contentFolder,
                                     const ScreenDef& def) {
    if (def.walls != WallForm::module || def.module.empty()) return {};
    if (!contentFolder) {
        platform::logOnce(
            "screen-walls-no-folder",
            "Screen walls: no data folder, so the module screens stand without walls");
        return {};
    }
    std::optional<RoofModule> module = loadRoofModule(*contentFolder, def.module);
    if (!module) return {};
    const std::string shape = std::string(def.stem) + "Roof";
    std::vector<RoofFixture> list = module->physicsData(1).get(shape);
    if (list.empty()) {
        platform::log("Screen walls: module ", def.module, " holds no list ", shape, "; ",
                      def.mapName, " stands without its painted walls");
    }
    return list;
}

// With y down, a positive angle turns clockwise on the screen. A 100 by 20 box at (0, 0) turned 90
// degrees about its centre (50, 10) takes its top-left corner to (60, -40).
std::vector<Point> wallBoxCorners(const WallBox& b) {
    std::vector<Point> corners = boxCorners(b.area);
    if (b.rotation == 0) return corners;
    const Point pivot = b.aboutCorner
                            ? Point{b.area.x, b.area.y}
                            : Point{b.area.x + b.area.width / 2, b.area.y + b.area.height / 2};
    const double r = b.rotation * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
    for (Point& p : corners) {
        const double dx = p.x - pivot.x, dy = p.y - pivot.y;
        p = {pivot.x + dx * cs - dy * sn, pivot.y + dx * sn + dy * cs};
    }
    return corners;
}

// Module fixtures are measured from the roof's centre, so half the screen's size is added: on a
// 1620 by 1080 screen, (-810, -540) becomes (0, 0). Roof shapes and wall boxes are in map pixels
// already and are not shifted.
std::vector<WallOutline> wallOutlines(const ScreenDef& def, std::span<const RoofFixture> module) {
    std::vector<WallOutline> walls;
    const double cx = def.width / 2, cy = def.height / 2;
    if (def.walls == WallForm::module) {
        for (const RoofFixture& f : module) {
            std::vector<Point> corners;
            if (!f.shape.empty()) {
                // The physics world takes the hull too, so the walk sees what the hero meets.
                for (const Point& p : checkOutline(f.shape).vertices) {
                    corners.push_back({cx + p.x, cy + p.y});
                }
            } else if (f.radius && *f.radius > 0) {
                // The corners lie on the circle, so the flat sides run slightly inside it: at
                // radius 100 a side's middle is about 96.6 from the centre.
                for (int i = 0; i < kCircleCorners; ++i) {
                    const double a = 2 * std::numbers::pi * i / kCircleCorners;
                    corners.push_back({cx + *f.radius * std::cos(a), cy + *f.radius * std::sin(a)});
                }
            }
            // A fixture with neither a shape nor a positive radius has no corners and is dropped
            // here.
            if (corners.size() >= 3) walls.push_back(outlineOf(std::move(corners)));
        }
    } else if (def.walls == WallForm::rectangles) {
        for (const RoofShape& s : def.roofShapes) {
            if (s.outline.empty()) {
                walls.push_back(outlineOf(boxCorners(s.box)));
                continue;
            }
            std::vector<Point> corners = checkOutline(s.outline).vertices;
            if (!corners.empty()) walls.push_back(outlineOf(std::move(corners)));
        }
    }
    // Added for every wall form; for WallForm::separate these are the only walls.
    for (const WallBox& b : def.wallBoxes) walls.push_back(outlineOf(wallBoxCorners(b)));
    return walls;
}

std::vector<WallOutline> propBodyOutlines(const PropRow& row, const MapPoint& at) {
    // The body hangs from the prop's position, its elements measured from the image's centre.
    const double ax = row.anchorFirst ? row.anchorX : 0.5, ay = row.anchorFirst ? row.anchorY : 0.5;
    // An anchor of 0.5 shifts nothing. With anchorFirst, height 80 and anchorY 1, the centre lies
    // 40 above `at`.
    const Point centre{at.x + row.offsetX + (0.5 - ax) * row.width, at.y + (0.5 - ay) * row.height};
    std::vector<WallOutline> out;
    for (const PropElement& e : row.body) {
        if (e.sensor) continue;
        std::vector<Point> corners;
        switch (e.shape) {
            case PropElement::Shape::box: {
                const double x = centre.x + e.x, y = centre.y + e.y;
                corners = boxCorners(
                    {x - e.halfWidth, y - e.halfHeight, 2 * e.halfWidth, 2 * e.halfHeight});
                break;
            }
            case PropElement::Shape::circle:
                for (int i = 0; i < kCircleCorners; ++i) {
                    const double a = 2 * std::numbers::pi * i / kCircleCorners;
                    corners.push_back({centre.x + e.x + e.radius * std::cos(a),
                                       centre.y + e.y + e.radius * std::sin(a)});
                }
                break;
            case PropElement::Shape::polygon:
                // Polygon vertices are measured from the image's centre themselves, so e.x and e.y
                // are not added as they are for boxes and circles.
                for (const Point& p : checkOutline(e.outline).vertices) {
                    corners.push_back({centre.x + p.x, centre.y + p.y});
                }
                break;
        }
        if (corners.size() >= 3) out.push_back(outlineOf(std::move(corners)));
    }
    return out;
}

std::vector<WallOutline> gatePostOutlines(const GateRow& gate) {
    const Constructor c = resolveConstructor(gate.constructor);
    std::vector<WallOutline> out;
    // `c.prop` is read only after this test.
    if (c.kind != Constructor::Kind::prop) return out;
    for (const MapPoint& p : gate.points) {
        for (WallOutline& o : propBodyOutlines(*c.prop, p)) out.push_back(std::move(o));
    }
    return out;
}

double wallDistance(std::span<const WallOutline> walls, double x, double y) {
    double best = std::numeric_limits<double>::infinity();
    const Point p{x, y};
    for (const WallOutline& w : walls) {
        // Far from the box: farther than the best already found.
        const double bx = std::max({w.box.xMin - x, 0.0, x - w.box.xMax});
        // bx and by are the gaps to the bounding box, 0 where the point is within its span. The
        // outline lies inside its box, so it cannot be nearer than that: for a box from x 100 to
        // 200 and a point at x 90 level with it, the gap is 10, and a best of 8 skips the wall.
        const double by = std::max({w.box.yMin - y, 0.0, y - w.box.yMax});
        if (std::hypot(bx, by) >= best) continue;
        if (insideConvex(w.corners, p)) return 0;
        for (std::size_t i = 0; i < w.corners.size(); ++i) {
            best = std::min(
                best, segmentDistance(p, w.corners[i], w.corners[(i + 1) % w.corners.size()]));
        }
    }
    return best;
}

// The margin widens each side, so the corners stay square: with margin 10, a point 10 left of and
// 10 above the top-left corner passes, though it is about 14.1 away.
bool nearRect(const MapRect& r, double x, double y, double margin) {
    return x >= r.x - margin && x <= r.x + r.width + margin && y >= r.y - margin &&
           y <= r.y + r.height + margin;
}

}  // namespace game
