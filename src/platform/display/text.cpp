/*
 * Breaks text into lines, measures it and keeps each text object's size in step with its words and
 * font size. A text object measures through the installed measurer if there is one, else through
 * the estimate, which wraps with the same line breaker that is offered to callers with their own
 * width function. The measurer is one setting shared by the whole program.
 */
#include "platform/display/text.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace platform {
namespace {
TextMeasurer& measurer() {
    static TextMeasurer m;
    return m;
}

std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte "é"
        // counts as one.
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

Point estimateText(double size, const std::string& text, double wrap) {
    auto widthOf = [size](const std::string& line) { return utf8Length(line) * size * 0.6; };
    auto lines = layoutLines(text, wrap, widthOf);
    double w = 0;
    for (auto& l : lines) w = std::max(w, widthOf(l));
    if (wrap > 0) w = wrap;
    return {w, std::max<std::size_t>(1, lines.size()) * size * 1.2};
}

// Texts measured earlier keep their size until their words or font size are set again. An empty
// function brings the estimate back.
void setTextMeasurer(TextMeasurer m) {
    measurer() = std::move(m);
}

Point measureText(const std::string& font, double size, const std::string& text, double wrap) {
    if (measurer()) return measurer()(font, size, text, wrap);
    return estimateText(size, text, wrap);
}

std::vector<std::string> layoutLines(const std::string& text, double wrap,
                                     const std::function<double(const std::string&)>& widthOf) {
    std::vector<std::string> out;
    std::string para;
    std::istringstream in(text);
    while (std::getline(in, para, '\n')) {
        if (wrap <= 0) {
            out.push_back(para);
            continue;
        }
        std::string line;
        std::size_t i = 0;
        bool any = false;
        // The bound is inclusive so that an empty paragraph still gets one pass and yields its
        // blank line.
        while (i <= para.size()) {
            std::size_t j = para.find(' ', i);
            if (j == std::string::npos) j = para.size();
            std::string word = para.substr(i, j - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            // At 6 units a character and a wrap of 30, "aa bb cc" gives "aa bb" (exactly 30 still
            // fits) and "cc". A word wider than the wrap is never split; it gets a line of its
            // own.
            if (!line.empty() && widthOf(candidate) > wrap) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            any = true;
            i = j + 1;
        }
        if (any) out.push_back(line);
    }
    // getline reports no empty piece after a final newline, so "a\n" needs its second, blank line
    // added here.
    if (!text.empty() && text.back() == '\n') out.push_back("");
    if (out.empty()) out.push_back("");
    return out;
}

Text::Text(const TextOptions& o)
    : DisplayObject(ObjectKind::Text),
      text_(o.text),
      font_(o.font),
      size_(o.fontSize),
      align_(o.align),
      wrap_(o.width) {
    x = o.x;
    y = o.y;
    measure();
}

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    ++revision_;
    measure();
}

void Text::setFontSize(double s) {
    if (s != size_) ++revision_;
    size_ = s;
    measure();
}

// Overwrites width and height, so values set on them by hand last only until the next change of
// text or size.
void Text::measure() {
    Point p = measureText(font_, size_, text_, wrap_);
    width = p.x;
    height = p.y;
}

}  // namespace platform
