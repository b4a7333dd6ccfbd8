#pragma once
#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

// Rectangles, rounded rectangles and circles use `fill`, `stroke` and `strokeWidth`.
class Rect : public DisplayObject {
  public:
    Rect(double w, double h) : DisplayObject(ObjectKind::Rect) {
        width = w;
        height = h;
    }

  protected:
    Rect(ObjectKind k, double w, double h) : DisplayObject(k) {
        width = w;
        height = h;
    }
};

class RoundedRect : public Rect {
  public:
    RoundedRect(double w, double h, double radius)
        : Rect(ObjectKind::RoundedRect, w, h), cornerRadius(radius) {}
    double cornerRadius;
};

class Circle : public DisplayObject {
  public:
    explicit Circle(double r) : DisplayObject(ObjectKind::Circle), radius(r) {
        width = height = 2 * r;
    }
    double radius;
    Bounds localBounds() const override;
};

// A polyline through points relative to its first point (which sits at the object's x, y).
// Drawn with `stroke` and `strokeWidth`. With `filled` set, the points are taken as the corners of
// a convex outline and its inside is painted with `fill` beneath the stroke (a shape without art
// of its own, such as a wall drawn where its image is missing).
class Line : public DisplayObject {
  public:
    Line(double x1, double y1, double x2, double y2);
    void append(double x, double y);  // a further point, in the same coordinates as (x1, y1)
    const std::vector<Point>& points() const { return points_; }
    Bounds localBounds() const override;
    bool filled = false;

  private:
    double originX_, originY_;
    std::vector<Point> points_;
};

}  // namespace platform
