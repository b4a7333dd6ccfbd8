#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/geometry.hpp"

namespace platform {

// Which fixtures may touch: A and B collide when (A.category & B.mask) and (B.category & A.mask)
// are both non-zero, unless they share a non-zero group (positive: always, negative: never).
struct CollisionFilter {
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;
};

enum class FixtureShape { Circle, Box, Polygon };

// One part of a body, in pixels, measured from the centre of the object's image as it lies when
// the body is made (x to the right, y downward). Angles are degrees, clockwise on screen.
// Fields left out take the default material: density 1, friction 0.3, bounce 0, solid.
struct FixtureDef {
    FixtureShape shape = FixtureShape::Circle;
    double radius = 0;             // circle
    double width = 0, height = 0;  // box (full sizes)
    double x = 0, y = 0;           // centre of a circle or a box (polygons give their corners)
    double angle = 0;              // box
    std::vector<Point> vertices;   // polygon: 3 to 8 corners, taken as their convex hull
    double density = 1, friction = 0.3, bounce = 0;
    bool isSensor = false;
    CollisionFilter filter;

    static FixtureDef circle(double radius, double x = 0, double y = 0) {
        return {.shape = FixtureShape::Circle, .radius = radius, .x = x, .y = y};
    }
    static FixtureDef box(double width, double height, double x = 0, double y = 0,
                          double angle = 0) {
        return {.shape = FixtureShape::Box,
                .width = width,
                .height = height,
                .x = x,
                .y = y,
                .angle = angle};
    }
    static FixtureDef polygon(std::vector<Point> vertices) {
        return {.shape = FixtureShape::Polygon, .vertices = std::move(vertices)};
    }
};

}  // namespace platform
