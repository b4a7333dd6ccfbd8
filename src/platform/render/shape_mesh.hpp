#pragma once
#include <SDL.h>

#include <array>
#include <span>
#include <vector>

#include "platform/display/geometry.hpp"

namespace platform::render {

// Triangles for SDL_RenderGeometry, built in an object's own coordinates and mapped through its
// transform, so rotation, scale and mirroring apply to shapes as to images.
class ShapeMesh {
  public:
    void clear() {
        vertices_.clear();
        indices_.clear();
    }
    bool empty() const { return indices_.empty(); }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    // A convex outline filled as a fan.
    void fillConvex(std::span<const Point> outline, const Affine& t, SDL_Color c);
    // The band between an outline and an inner outline with as many points.
    void fillBand(std::span<const Point> outer, std::span<const Point> inner, const Affine& t,
                  SDL_Color c);
    // A polyline of the given width, one quad a segment.
    void strokePolyline(const std::vector<Point>& points, double width, const Affine& t,
                        SDL_Color c);

    // Rounds every vertex to a whole pixel.
    void snapToPixels();

  private:
    int add(Point p, const Affine& t, SDL_Color c);
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Outlines in local coordinates, clockwise on screen.
std::array<Point, 4> rectOutline(double left, double top, double w, double h);
// The band `width` wide inside a box's edge as four boxes (top, bottom, left, right) that do not
// overlap; a side with no room left is left out.
struct BandBoxes {
    std::array<std::array<Point, 4>, 4> boxes;
    std::size_t count = 0;
    std::span<const std::array<Point, 4>> all() const { return {boxes.data(), count}; }
};
BandBoxes rectBandBoxes(double left, double top, double w, double h, double width);
// `radius` is clamped to half the smaller side; every corner gets `segments` + 1 points so an
// inset outline of the same shape has as many points.
std::vector<Point> roundedRectOutline(double left, double top, double w, double h, double radius,
                                      int segments);
std::vector<Point> circleOutline(double cx, double cy, double radius, int segments);

// Segments for an arc of `turns` (1 = a full circle) at this radius on screen.
int arcSegments(double screenRadius, double turns);

}  // namespace platform::render
