#include "platform/render/placeholder.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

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

// A piece of a label: a word, or a part of a name that runs words together, and whether a
// space stood before it.
struct Piece {
    std::string text;
    bool spaced = false;
};

bool isLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

// The stem's words, split at spaces; with `parts`, each word is split again where a capital
// follows two small letters ("attackButton1" gives "attack" and "Button1", "dPad4" stays whole)
// and after a dash or an underscore ("ostrevane-" and "Sheet").
std::vector<Piece> piecesOf(const std::string& stem, bool parts) {
    std::vector<Piece> out;
    bool spaced = false;
    std::size_t i = 0;
    while (i < stem.size()) {
        std::size_t end = stem.find(' ', i);
        if (end == std::string::npos) end = stem.size();
        const std::string word = stem.substr(i, end - i);
        i = end + 1;
        if (word.empty()) {
            spaced = !out.empty();
            continue;
        }
        std::size_t from = 0;
        for (std::size_t at = 2; parts && at < word.size(); ++at) {
            const bool hump = isUpper(word[at]) && isLower(word[at - 1]) && isLower(word[at - 2]);
            const bool joint = word[at - 1] == '-' || word[at - 1] == '_';
            if ((hump || joint) && at >= from + 2) {
                out.push_back({word.substr(from, at - from), from == 0 && spaced});
                from = at;
            }
        }
        out.push_back({word.substr(from), from == 0 && spaced});
        spaced = true;
    }
    return out;
}

// Greedy lines of at most `width` pixels, pieces joined as they stood; nullopt when a piece is
// wider than a line on its own.
std::optional<std::vector<std::string>> wrap(TTF_Font* font, const std::vector<Piece>& pieces,
                                             int width) {
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](const std::string& s) { return textWidth(font, s) <= width; };
    for (const Piece& p : pieces) {
        if (!fits(p.text)) return std::nullopt;
        std::string joined = line.empty() ? p.text : line + (p.spaced ? " " : "") + p.text;
        if (fits(joined)) {
            line = std::move(joined);
            continue;
        }
        lines.push_back(std::move(line));
        line = p.text;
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

struct Area {
    int x, y, w, h;
};

// Where the label may go inside the area: all of it, or, when `clear` lies on it, the bands
// above, below, left and right of what it keeps clear.
std::vector<Area> labelAreas(const Area& a, const Bounds& clear) {
    if (clear.empty()) return {a};
    // Whole pixels, within the area (so that no far-off value reaches an int).
    auto within = [](double v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    };
    const int cx0 = within(std::floor(clear.xMin), a.x, a.x + a.w);
    const int cy0 = within(std::floor(clear.yMin), a.y, a.y + a.h);
    const int cx1 = within(std::ceil(clear.xMax), a.x, a.x + a.w);
    const int cy1 = within(std::ceil(clear.yMax), a.y, a.y + a.h);
    if (cx0 >= cx1 || cy0 >= cy1) return {a};
    return {{a.x, a.y, a.w, cy0 - a.y},
            {a.x, cy1, a.w, a.y + a.h - cy1},
            {a.x, a.y, cx0 - a.x, a.h},
            {cx1, a.y, a.x + a.w - cx1, a.h}};
}

// The label centred in the largest-lettered of its areas of `s`, over a shadow of the box's
// colour darkened (never black: a placeholder has no unlit pixel); drawn clipped to that area.
void drawLabel(SDL_Surface* s, const std::string& path, const Color& c, const Area& inside,
               const Bounds& keepClear) {
    PlaceholderLabel label;
    Area at{};
    for (const Area& a : labelAreas(inside, keepClear)) {
        if (a.w <= 0 || a.h <= 0) continue;
        PlaceholderLabel l = layoutPlaceholderLabel(path, a.w, a.h);
        if (!l.lines.empty() && l.pointSize > label.pointSize) {
            label = std::move(l);
            at = a;
        }
    }
    if (label.lines.empty()) return;
    TTF_Font* font = FontLibrary::shared()->fallbackFont(label.pointSize);
    if (!font) return;
    auto dark = [](float v) { return static_cast<Uint8>(std::max(1.f, v * 0.2f * 255.f)); };
    const SDL_Color shadow{dark(c.r), dark(c.g), dark(c.b), 255};
    SDL_Rect clip{at.x, at.y, at.w, at.h};
    SDL_SetClipRect(s, &clip);
    int y = at.y + (at.h - blockHeight(font, label.lines.size())) / 2;
    for (const std::string& line : label.lines) {
        int x = at.x + (at.w - textWidth(font, line) - kLabelShadow) / 2;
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
    const std::vector<Piece> words = piecesOf(stem, false), parts = piecesOf(stem, true);
    for (int size : kLabelSizes) {
        TTF_Font* font = fonts->fallbackFont(size);
        if (!font) return out;
        for (const auto* pieces : {&words, &parts}) {
            auto lines = wrap(font, *pieces, w - kLabelShadow);
            if (lines && !lines->empty() && blockHeight(font, lines->size()) <= h) {
                return {size, std::move(*lines)};
            }
        }
    }
    return out;
}

SurfacePtr makePlaceholder(const std::string& path, int w, int h, int frame,
                           const PlaceholderLook& look) {
    w = std::clamp(w, 1, kMaxPlaceholderSide);
    h = std::clamp(h, 1, kMaxPlaceholderSide);
    SurfacePtr s = newSurface(w, h);
    if (!s) return nullptr;
    Color c = placeholderColor(path);
    // Opaque, it looks as the see-through one does over black.
    Uint32 body = look.opaque ? argb(c.r * kBodyAlpha, c.g * kBodyAlpha, c.b * kBodyAlpha)
                              : argb(c.r, c.g, c.b, kBodyAlpha);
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
    if (w > 2 && h - 1 > top)
        drawLabel(s.get(), path, c, {1, top, w - 2, h - 1 - top}, look.keepClear);
    return s;
}

}  // namespace platform::render
