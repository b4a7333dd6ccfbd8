#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/display_object.hpp"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    std::string text;
    double x = 0, y = 0;
    double width = 0;  // wrap width; 0 = no wrapping
    std::string font = "LCD_Solid.ttf";
    double fontSize = 8;
    TextAlign align = TextAlign::Left;
};

// A text object; "\n" breaks lines. Its width and height are measured from the font (a wrap
// width, when given, is the width). The colour is `fill`; `gradient` fills left to right.
class Text : public DisplayObject {
  public:
    explicit Text(const TextOptions& o);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& font() const { return font_; }
    double fontSize() const { return size_; }
    void setFontSize(double s);
    TextAlign align() const { return align_; }
    double wrapWidth() const { return wrap_; }
    // Counts the changes of what the text draws (its words or its size).
    std::uint64_t revision() const { return revision_; }

  private:
    void measure();
    std::uint64_t revision_ = 0;
    std::string text_, font_;
    double size_;
    TextAlign align_;
    double wrap_;
};

// Measures a text: returns (width, height) in content units. The renderer installs a measurer
// that uses the real font; without one, a monospace estimate is used.
using TextMeasurer = std::function<Point(const std::string& font, double size,
                                         const std::string& text, double wrap)>;
void setTextMeasurer(TextMeasurer m);
Point measureText(const std::string& font, double size, const std::string& text, double wrap);
// The monospace estimate used when no font can be read.
Point estimateText(double size, const std::string& text, double wrap);

// Splits text into lines as drawn: "\n" breaks, and words wrap at `wrap` when it is positive.
// `widthOf` gives the width of one line of text.
std::vector<std::string> layoutLines(const std::string& text, double wrap,
                                     const std::function<double(const std::string&)>& widthOf);

}  // namespace platform
