#include "platform/render/quad_placement.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {
int roundPx(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}
}  // namespace

QuadPlacement placeQuad(const Affine& t, double left, double top, double w, double h) {
    QuadPlacement q;
    double det = t.a * t.d - t.b * t.c;
    double len = std::hypot(t.a, t.b);
    if (std::abs(det) < 1e-12 || len < 1e-12 || w <= 0 || h <= 0) return q;
    // A mirrored transform is read as a horizontal flip, not as a half turn and a vertical
    // flip, so a sprite facing left is a plain mirrored copy.
    double sx = det >= 0 ? len : -len;
    double angle = std::atan2(t.b / sx, t.a / sx) * 180.0 / M_PI;
    double sy = det / sx;
    double quarter = std::round(angle / 90.0) * 90.0;
    if (std::abs(angle - quarter) < 1e-4) angle = quarter;
    if (std::abs(std::abs(angle) - 180.0) < 1e-9) {
        angle = 0;
        sx = -sx;
        sy = -sy;
    }
    if (angle == 0) angle = 0;  // no negative zero

    double x0 = std::min(sx * left, sx * (left + w)), y0 = std::min(sy * top, sy * (top + h));
    double px = t.tx + x0, py = t.ty + y0;
    int dx = roundPx(px), dy = roundPx(py);
    q.dst = {dx, dy, roundPx(px + std::abs(sx) * w) - dx, roundPx(py + std::abs(sy) * h) - dy};
    if (q.dst.w <= 0 || q.dst.h <= 0) return q;
    q.visible = true;
    q.angle = angle;
    q.center = {float(t.tx - dx), float(t.ty - dy)};
    q.flip = static_cast<SDL_RendererFlip>((sx < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                           (sy < 0 ? SDL_FLIP_VERTICAL : 0));
    return q;
}

}  // namespace platform::render
