#include "platform/render/placeholder.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "platform/render/digit_font.hpp"
#include "platform/render/font_library.hpp"

namespace platform::render {
namespace {

// The body lets what lies beneath show through, so overlapping stand-ins still read.
constexpr float kBodyAlpha = 0.4f;
constexpr int kLabelShadow = 1;  // the dark copy under the label, down and right

std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Uint32 argb(float r, float g, float b, float a = 1) {
    auto c = [](float v) { return Uint32(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The end of the UTF-8 character that starts at `i`.
std::size_t nextChar(const std::string& s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Greedy lines of at most `width` pixels: words joined by spaces, a word wider than a line cut
// where it must be (and `cut` set).
std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int width, bool& cut) {
    cut = false;
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](const std::string& s) { return textWidth(font, s) <= width; };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end + 1;
        if (word.empty()) continue;
        std::string joined = line.empty() ? word : line + ' ' + word;
        if (fits(joined)) {
            line = std::move(joined);
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        if (fits(word)) {
            line = std::move(word);
            continue;
        }
        cut = true;
        // Cut the word into pieces that fit, one character at least a piece; where the piece
        // holds the start of a capitalised part ("attack|Button1"), there.
        std::size_t at = 0;
        while (at < word.size()) {
            std::size_t end = nextChar(word, at);
            while (end < word.size() && fits(word.substr(at, nextChar(word, end) - at))) {
                end = nextChar(word, end);
            }
            if (end < word.size()) {
                for (std::size_t p = end; p > at + 1; --p) {
                    if (std::isupper(static_cast<unsigned char>(word[p - 1]))) {
                        end = p - 1;
                        break;
                    }
                }
            }
            std::string piece = word.substr(at, end - at);
            at = end;
            if (at < word.size()) {
                lines.push_back(std::move(piece));
            } else {
                line = std::move(piece);
            }
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

int blockHeight(TTF_Font* font, std::size_t lines) {
    if (lines == 0) return 0;
    return static_cast<int>(lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font) +
           kLabelShadow;
}

void blitLine(TTF_Font* font, const std::string& text, SDL_Color colour, SDL_Surface* onto, int x,
              int y) {
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
    if (!glyphs) return;
    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs.get(), nullptr, onto, &at);
}

// The label centred in the area of `s` from (x0, y0), `w` by `h` pixels, over a shadow of the
// box's colour darkened (never black: a placeholder has no unlit pixel); drawn clipped to it.
void drawLabel(SDL_Surface* s, const std::string& path, const Color& c, int x0, int y0, int w,
               int h) {
    PlaceholderLabel label = layoutPlaceholderLabel(path, w, h);
    if (label.lines.empty()) return;
    TTF_Font* font = FontLibrary::shared()->fallbackFont(label.pointSize);
    if (!font) return;
    auto dark = [](float v) { return static_cast<Uint8>(std::max(1.f, v * 0.2f * 255.f)); };
    const SDL_Color shadow{dark(c.r), dark(c.g), dark(c.b), 255};
    SDL_Rect clip{x0, y0, w, h};
    SDL_SetClipRect(s, &clip);
    int y = y0 + (h - blockHeight(font, label.lines.size())) / 2;
    for (const std::string& line : label.lines) {
        int x = x0 + (w - textWidth(font, line) - kLabelShadow) / 2;
        blitLine(font, line, shadow, s, x + kLabelShadow, y + kLabelShadow);
        blitLine(font, line, {255, 255, 255, 255}, s, x, y);
        y += TTF_FontLineSkip(font);
    }
    SDL_SetClipRect(s, nullptr);
}

}  // namespace

Color placeholderColor(const std::string& path) {
    // A hue from the hash, saturated and bright enough to tell apart; never
    // black (the clear colour) nor white (the flash).
    std::uint32_t h = fnv1a(path);
    float hue = float(h % 360u) / 60.f;  // in sixths of a turn
    float s = 0.55f + float((h >> 9) % 20u) / 100.f;
    float v = 0.75f + float((h >> 17) % 16u) / 100.f;
    auto channel = [&](float n) {
        float k = std::fmod(n + hue, 6.f);
        return v - v * s * std::clamp(std::min(k, 4 - k), 0.f, 1.f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

PlaceholderLabel layoutPlaceholderLabel(const std::string& path, int w, int h) {
    const std::string stem = std::filesystem::path(path).stem().string();
    PlaceholderLabel out;
    if (stem.empty() || w <= 0 || h <= 0) return out;
    auto fonts = FontLibrary::shared();
    // Whole words at the largest size that holds them; failing that, words cut where they must
    // be; failing that too, as many lines as fit at the smallest size.
    for (bool cutting : {false, true}) {
        for (int size : kLabelSizes) {
            TTF_Font* font = fonts->fallbackFont(size);
            if (!font) return out;
            bool cut = false;
            std::vector<std::string> lines = wrap(font, stem, w - kLabelShadow, cut);
            const bool across = std::all_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return textWidth(font, l) + kLabelShadow <= w;
            });
            if ((cutting || !cut) && across && blockHeight(font, lines.size()) <= h) {
                return {size, std::move(lines)};
            }
            const bool last = size == kLabelSizes[std::size(kLabelSizes) - 1];
            if (!cutting || !last) continue;
            while (!lines.empty() && blockHeight(font, lines.size()) > h) lines.pop_back();
            if (!across) lines.clear();
            return {size, std::move(lines)};
        }
    }
    return out;
}

SurfacePtr makePlaceholder(const std::string& path, int w, int h, int frame) {
    w = std::clamp(w, 1, kMaxPlaceholderSide);
    h = std::clamp(h, 1, kMaxPlaceholderSide);
    SurfacePtr s = newSurface(w, h);
    if (!s) return nullptr;
    Color c = placeholderColor(path);
    Uint32 body = argb(c.r, c.g, c.b, kBodyAlpha);
    Uint32 edge = argb(c.r, c.g, c.b);
    for (int y = 0; y < h; ++y) {
        Uint32* row = pixelRow(s.get(), y);
        for (int x = 0; x < w; ++x) {
            bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            row[x] = border ? edge : body;
        }
    }
    // Inside the outline; below the frame number when there is one.
    int top = 1;
    if (frame > 0 && w >= kDigitWidth + 2 && h >= kDigitHeight + 2) {
        drawNumber(s.get(), 2, 2, frame, edge);
        top = 2 + kDigitHeight + 1;
    }
    if (w > 2 && h - 1 > top) drawLabel(s.get(), path, c, 1, top, w - 2, h - 1 - top);
    return s;
}

}  // namespace platform::render
