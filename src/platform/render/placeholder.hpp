#pragma once
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/display/image.hpp"
#include "platform/render/sdl_handles.hpp"

namespace platform::render {

// The largest placeholder texture side; bigger requests are drawn stretched from this.
inline constexpr int kMaxPlaceholderSide = 1024;

// A colour of its own for every asset path, the same on every run.
Color placeholderColor(const std::string& path);

// What a placeholder says: the whole stem of its file ("Characters/hero2.png" reads "hero2") in
// the largest point size from kLabelSizes that fits `w` by `h` pixels, on one line or several.
// Lines break at spaces and, at the same size when that is not enough, where a name runs its
// words together ("attack" / "Button1"); never inside a word. No lines when the stem does not
// fit whole even at the smallest size: a cut name would name something else.
struct PlaceholderLabel {
    int pointSize = 0;
    std::vector<std::string> lines;
};
inline constexpr int kLabelSizes[] = {10, 9, 8, 7, 6, 5, 4};
PlaceholderLabel layoutPlaceholderLabel(const std::string& path, int w, int h);

// The stand-in for a missing image: `w` by `h` pixels of the path's colour, translucent (opaque
// when `look` asks), inside a one-pixel opaque outline of that colour, with its label (above) in
// white on a shadow of the colour darkened, so a screen without art still says what each box
// stands for. The label takes the middle, or the largest part of the box beside what `look`
// keeps clear. Sprite frames (`frame` positive) carry the frame number in the top-left corner,
// so an animation is visible.
SurfacePtr makePlaceholder(const std::string& path, int w, int h, int frame,
                           const PlaceholderLook& look = {});

}  // namespace platform::render
