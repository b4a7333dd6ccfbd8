/*
 * Makes a recoloured and possibly mirrored copy of a surface, pixel by pixel, leaving the source
 * untouched and each pixel's alpha as it was.
 */
#include "platform/render/texture_variant.hpp"

namespace platform::render {

SurfacePtr makeVariant(SDL_Surface* src, const CopyStyle& style) {
    SurfacePtr out = newSurface(src->w, src->h);
    if (!out) return nullptr;
    const Uint32 tr = style.tint.r, tg = style.tint.g, tb = style.tint.b;
    for (int y = 0; y < src->h; ++y) {
        const Uint32* in = pixelRow(src, y);
        Uint32* o = pixelRow(out.get(), y);
        for (int x = 0; x < src->w; ++x) {
            // Mirroring reads the row backwards: in a width of 4, column 0 takes source column 3.
            Uint32 p = in[style.mirrored ? src->w - 1 - x : x];
            if (style.white) {
                o[x] = (p & 0xFF000000u) | 0x00FFFFFFu;
            } else {
                // The same rounding as SDL's colour modulation, so a baked tint looks the same.
                Uint32 r = ((p >> 16) & 0xFF) * tr / 255, g = ((p >> 8) & 0xFF) * tg / 255,
                       b = (p & 0xFF) * tb / 255;
                // The division rounds down: 200 tinted by 128 gives 25600 / 255, stored as 100.
                o[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
            }
        }
    }
    return out;
}

}  // namespace platform::render
