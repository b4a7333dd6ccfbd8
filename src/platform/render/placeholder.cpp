#include "platform/render/placeholder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/digit_font.hpp"

namespace platform::render {
namespace {
std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Uint32 argb(float r, float g, float b) {
    auto c = [](float v) { return Uint32(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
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

SurfacePtr makePlaceholder(const std::string& path, int w, int h, int frame) {
    w = std::clamp(w, 1, kMaxPlaceholderSide);
    h = std::clamp(h, 1, kMaxPlaceholderSide);
    SurfacePtr s = newSurface(w, h);
    if (!s) return nullptr;
    Color c = placeholderColor(path);
    Uint32 body = argb(c.r, c.g, c.b);
    Uint32 edge = argb(c.r * 0.55f, c.g * 0.55f, c.b * 0.55f);
    for (int y = 0; y < h; ++y) {
        Uint32* row = pixelRow(s.get(), y);
        for (int x = 0; x < w; ++x) {
            bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            row[x] = border ? edge : body;
        }
    }
    if (frame > 0 && w >= kDigitWidth + 2 && h >= kDigitHeight + 2) {
        drawNumber(s.get(), 2, 2, frame, argb(c.r * 0.2f, c.g * 0.2f, c.b * 0.2f));
    }
    return s;
}

}  // namespace platform::render
