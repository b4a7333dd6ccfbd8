/*
 * Splits a text into lines measured with an SDL_ttf font, then aligns them in a second pass, once
 * the widest is known.
 */
#include "platform/render/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {
// An empty line, or one SDL_ttf cannot measure, counts as zero wide.
int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}
}  // namespace

TextBlock layoutText(TTF_Font* font, const std::string& text, double wrap, TextAlign align) {
    TextBlock b;
    auto widthOf = [font](const std::string& line) { return double(lineWidth(font, line)); };
    int widest = 0;
    for (auto& l : layoutLines(text, wrap, widthOf)) {
        int w = lineWidth(font, l);
        widest = std::max(widest, w);
        b.lines.push_back({l, 0, w});
    }
    b.width = wrap > 0 ? wrap : widest;
    // A line wider than the wrap widens the block, so no `x` below goes negative: wrap 50.5 gives
    // 51, or 60 if a line is 60 wide.
    b.pixelWidth = std::max(widest, static_cast<int>(std::ceil(b.width)));
    for (auto& l : b.lines) {
        switch (align) {
            case TextAlign::Left:
                l.x = 0;
                break;
            case TextAlign::Center:
                l.x = (b.pixelWidth - l.width) / 2;
                break;
            case TextAlign::Right:
                l.x = b.pixelWidth - l.width;
                break;
        }
    }
    b.lineSkip = std::max(1, TTF_FontLineSkip(font));
    int n = static_cast<int>(b.lines.size());
    // The last line takes the font's height, not a full skip: three lines with skip 12 and height
    // 14 make 38.
    b.height = (n - 1) * b.lineSkip + std::max(1, TTF_FontHeight(font));
    return b;
}

}  // namespace platform::render
