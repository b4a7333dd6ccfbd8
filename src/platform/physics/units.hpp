#pragma once
#include <box2d/b2_math.h>

#include <cmath>
#include <numbers>

#include "platform/display/geometry.hpp"
#include "platform/physics/physics_world.hpp"

// Conversions between the game's pixels and degrees and the solver's metres and radians. The
// solver keeps the screen's axes (y downward), so a positive solver angle turns clockwise on
// screen, like a display object's rotation, and nothing is mirrored.
namespace platform::physics_units {

inline constexpr double kPixelsPerMetre = PhysicsWorld::kPixelsPerMetre;

inline float metres(double px) {
    return static_cast<float>(px / kPixelsPerMetre);
}
inline b2Vec2 metres(double x, double y) {
    return {metres(x), metres(y)};
}
inline double pixels(float m) {
    return static_cast<double>(m) * kPixelsPerMetre;
}
inline float radians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}
inline double degrees(float radians) {
    return static_cast<double>(radians) * 180.0 / std::numbers::pi;
}
inline bool finite(double a, double b = 0, double c = 0) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

}  // namespace platform::physics_units
