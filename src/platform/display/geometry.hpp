#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Point {
    double x = 0, y = 0;
};

// An axis-aligned rectangle; `empty` when nothing has been added.
struct Bounds {
    double xMin = std::numeric_limits<double>::infinity();
    double yMin = std::numeric_limits<double>::infinity();
    double xMax = -std::numeric_limits<double>::infinity();
    double yMax = -std::numeric_limits<double>::infinity();

    bool empty() const { return xMin > xMax || yMin > yMax; }
    void add(double x, double y) {
        xMin = std::min(xMin, x);
        yMin = std::min(yMin, y);
        xMax = std::max(xMax, x);
        yMax = std::max(yMax, y);
    }
    void add(const Bounds& b) {
        if (b.empty()) return;
        add(b.xMin, b.yMin);
        add(b.xMax, b.yMax);
    }
    bool contains(double x, double y) const {
        return !empty() && x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    }
    double width() const { return empty() ? 0 : xMax - xMin; }
    double height() const { return empty() ? 0 : yMax - yMin; }
};

// 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty). Rotation is clockwise on
// screen because y grows downwards.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // this * other: apply `other` first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        double det = a * d - b * c;
        if (std::abs(det) < 1e-12) return {};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Bounds map(const Bounds& r) const {
        Bounds out;
        if (r.empty()) return out;
        for (auto [x, y] : {Point{r.xMin, r.yMin}, Point{r.xMax, r.yMin}, Point{r.xMin, r.yMax},
                            Point{r.xMax, r.yMax}}) {
            Point p = apply(x, y);
            out.add(p.x, p.y);
        }
        return out;
    }
    // Translation, then rotation (degrees clockwise on screen), then scale.
    static Affine make(double x, double y, double rotationDeg, double sx, double sy) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // The rotation (degrees) and scales this transform applies, for drawing.
    double rotationDeg() const { return std::atan2(b, a) * 180.0 / M_PI; }
    double scaleX() const { return std::sqrt(a * a + b * b); }
    double scaleY() const { return (a * d - b * c) / std::max(1e-12, scaleX()); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace platform
