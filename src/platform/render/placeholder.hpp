#pragma once
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/render/sdl_handles.hpp"

namespace platform::render {

// The largest placeholder texture side; bigger requests are drawn stretched from this.
inline constexpr int kMaxPlaceholderSide = 1024;

// A colour of its own for every asset path, the same on every run.
Color placeholderColor(const std::string& path);

// What a placeholder says: the stem of its file ("Characters/hero2.png" reads "hero2"), broken
// into lines (at spaces, or inside a word too long for a line) in the largest point size from
// kLabelSizes that fits `w` by `h` pixels. No lines when not even one fits at the smallest size;
// as many lines as fit (the rest dropped) when the whole stem does not.
struct PlaceholderLabel {
    int pointSize = 0;
    std::vector<std::string> lines;
};
inline constexpr int kLabelSizes[] = {10, 9, 8, 7, 6, 5};
PlaceholderLabel layoutPlaceholderLabel(const std::string& path, int w, int h);

// The stand-in for a missing image: `w` by `h` pixels of the path's colour, translucent, inside a
// one-pixel opaque outline of that colour, with its label (above) in the middle in white on a
// shadow of the colour darkened, so a screen without art still says what each box stands for.
// Sprite frames
// (`frame` positive) carry the frame number in the top-left corner, so an animation is visible.
SurfacePtr makePlaceholder(const std::string& path, int w, int h, int frame);

}  // namespace platform::render
