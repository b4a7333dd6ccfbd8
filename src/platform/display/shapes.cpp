/*
 * Measures circles and lines in their own coordinates, and builds lines from points given in the
 * parent's coordinates.
 */
#include "platform/display/shapes.hpp"

namespace platform {

Bounds Circle::localBounds() const {
    // Uses radius, so changing width or height alone leaves the extent as it was.
    Bounds b;
    b.add(-anchorX * 2 * radius, -anchorY * 2 * radius);
    b.add((1 - anchorX) * 2 * radius, (1 - anchorY) * 2 * radius);
    return b;
}

Line::Line(double x1, double y1, double x2, double y2)
    : DisplayObject(ObjectKind::Line), originX_(x1), originY_(y1) {
    x = x1;
    y = y1;
    anchorX = anchorY = 0;
    strokeWidth = 1;
    stroke = {1, 1, 1, 1};
    points_.push_back({0, 0});
    points_.push_back({x2 - x1, y2 - y1});
}

void Line::append(double px, double py) {
    // Relative to the constructor's start, not the current x, y: after a start of (10, 20),
    // appending (15, 20) stores (5, 0) even if the line has moved.
    points_.push_back({px - originX_, py - originY_});
}

Bounds Line::localBounds() const {
    Bounds b;
    for (auto& p : points_) b.add(p.x, p.y);
    double h = strokeWidth / 2;
    if (!b.empty()) {
        b.xMin -= h;
        b.yMin -= h;
        b.xMax += h;
        b.yMax += h;
    }
    return b;
}

}  // namespace platform
