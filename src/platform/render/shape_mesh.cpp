/*
 * Collects triangles as one vertex list plus indices into it, and computes the outlines they are
 * made from. The outline functions work in local coordinates; the mesh methods pass each point
 * through the transform in `add` and append, so many shapes share one mesh until clear(). Indices
 * count from the start of the whole list, not of the shape.
 */
#include "platform/render/shape_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {

int ShapeMesh::add(Point p, const Affine& t, SDL_Color c) {
    Point q = t.apply(p.x, p.y);
    vertices_.push_back({{float(q.x), float(q.y)}, c, {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

void ShapeMesh::fillConvex(std::span<const Point> outline, const Affine& t, SDL_Color c) {
    if (outline.size() < 3) return;
    int first = add(outline[0], t, c);
    int prev = add(outline[1], t, c);
    // Every triangle shares the first point: four points give (0, 1, 2) and (0, 2, 3). A concave
    // outline would be filled outside its edge.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        int cur = add(outline[i], t, c);
        indices_.insert(indices_.end(), {first, prev, cur});
        prev = cur;
    }
}

void ShapeMesh::fillBand(std::span<const Point> outer, std::span<const Point> inner,
                         const Affine& t, SDL_Color c) {
    std::size_t n = std::min(outer.size(), inner.size());
    if (n < 2) return;
    int base = static_cast<int>(vertices_.size());
    // Outer and inner points alternate, so pair `i` sits at base + 2i and base + 2i + 1. Points
    // beyond the shorter outline are ignored.
    for (std::size_t i = 0; i < n; ++i) {
        add(outer[i], t, c);
        add(inner[i], t, c);
    }
    for (int i = 0; i < static_cast<int>(n); ++i) {
        // Wraps the last pair round to the first, which closes the band.
        int j = (i + 1) % static_cast<int>(n);
        int o0 = base + 2 * i, i0 = o0 + 1, o1 = base + 2 * j, i1 = o1 + 1;
        indices_.insert(indices_.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void ShapeMesh::strokePolyline(const std::vector<Point>& points, double width, const Affine& t,
                               SDL_Color c) {
    double half = width / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Point a = points[i - 1], b = points[i];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // A segment without length has no direction, and dividing by `len` would give NaN.
        if (len < 1e-9) continue;
        // The segment's normal, half a width long: from (0, 0) to (10, 0) at width 2 it is (0, 1),
        // so the quad spans y -1 to 1. Quads are not joined at corners.
        double nx = -dy / len * half, ny = dx / len * half;
        int v0 = add({a.x + nx, a.y + ny}, t, c);
        int v1 = add({b.x + nx, b.y + ny}, t, c);
        int v2 = add({b.x - nx, b.y - ny}, t, c);
        int v3 = add({a.x - nx, a.y - ny}, t, c);
        indices_.insert(indices_.end(), {v0, v1, v2, v0, v2, v3});
    }
}

// Moves all vertices gathered so far, not just the last shape's. Halves go up: 2.5 becomes 3 and
// -0.5 becomes 0.
void ShapeMesh::snapToPixels() {
    for (auto& v : vertices_) {
        v.position.x = std::floor(v.position.x + 0.5f);
        v.position.y = std::floor(v.position.y + 0.5f);
    }
}

std::array<Point, 4> rectOutline(double left, double top, double w, double h) {
    return {{{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}}};
}

BandBoxes rectBandBoxes(double left, double top, double w, double h, double width) {
    BandBoxes boxes;
    auto add = [&](double l, double t, double bw, double bh) {
        if (bw > 0 && bh > 0) boxes.boxes[boxes.count++] = rectOutline(l, t, bw, bh);
    };
    add(left, top, w, width);
    add(left, top + h - width, w, width);
    // The sides fit between top and bottom, so translucent colours do not double at corners. A 10
    // by 10 box with width 2 gets sides 2 by 6; at height 4 they have no room and are dropped.
    add(left, top + width, width, h - 2 * width);
    add(left + w - width, top + width, width, h - 2 * width);
    return boxes;
}

std::vector<Point> roundedRectOutline(double left, double top, double w, double h, double radius,
                                      int segments) {
    double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    segments = std::max(1, segments);
    // Corner centres clockwise from the top-right, each arc a quarter turn.
    struct Corner {
        double cx, cy, startDeg;
    };
    // With y pointing down, growing angles run clockwise and -90 is straight up. A zero radius
    // still yields all the points, coinciding at each corner.
    const Corner corners[4] = {{left + w - r, top + r, -90},
                               {left + w - r, top + h - r, 0},
                               {left + r, top + h - r, 90},
                               {left + r, top + r, 180}};
    std::vector<Point> out;
    out.reserve(4 * (segments + 1));
    for (const Corner& c : corners) {
        for (int i = 0; i <= segments; ++i) {
            double a = (c.startDeg + 90.0 * i / segments) * M_PI / 180.0;
            out.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
        }
    }
    return out;
}

std::vector<Point> circleOutline(double cx, double cy, double radius, int segments) {
    std::vector<Point> out;
    out.reserve(segments);
    // Stops short of the full turn, so the first point is not repeated.
    for (int i = 0; i < segments; ++i) {
        double a = 2 * M_PI * i / segments;
        out.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return out;
}

int arcSegments(double screenRadius, double turns) {
    // Chords of about three pixels look round at pixel-art sizes.
    int n = static_cast<int>(std::ceil(2 * M_PI * screenRadius * turns / 3));
    int lo = std::max(2, static_cast<int>(std::ceil(16 * turns)));
    // `hi` is never below `lo`, as std::clamp requires. A full circle of radius 10 gets 21
    // segments; one of radius 3 works out at 7 and is raised to 16.
    int hi = std::max(lo, static_cast<int>(std::ceil(96 * turns)));
    return std::clamp(n, lo, hi);
}

}  // namespace platform::render
