#pragma once
#include <string>
#include <vector>

#include "platform/display/text.hpp"
#include "platform/render/sdl_handles.hpp"

namespace platform::render {

struct LaidOutLine {
    std::string text;
    int x = 0;      // left edge inside the block, after alignment
    int width = 0;  // pixels
};

// A text broken into lines as drawn. `width` is the object's width (the wrap width when given,
// else the widest line); the block's pixels are `pixelWidth` by `height`.
struct TextBlock {
    std::vector<LaidOutLine> lines;
    double width = 0;
    int pixelWidth = 0;
    int height = 0;
    int lineSkip = 0;
};

TextBlock layoutText(TTF_Font* font, const std::string& text, double wrap, TextAlign align);

}  // namespace platform::render
