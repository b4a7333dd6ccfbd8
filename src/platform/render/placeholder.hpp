#pragma once
#include <string>

#include "platform/display/geometry.hpp"
#include "platform/render/sdl_handles.hpp"

namespace platform::render {

// The largest placeholder texture side; bigger requests are drawn stretched from this.
inline constexpr int kMaxPlaceholderSide = 1024;

// A colour of its own for every asset path, the same on every run.
Color placeholderColor(const std::string& path);

// The stand-in for a missing image: `w` by `h` pixels of the path's colour inside a one-pixel
// darker outline, and the frame number in the corner when `frame` is positive (sheets), so an
// animation is visible.
SurfacePtr makePlaceholder(const std::string& path, int w, int h, int frame);

}  // namespace platform::render
