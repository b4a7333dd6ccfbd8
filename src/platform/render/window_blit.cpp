/*
 * Scales a frame into a window's surface by nearest pixel. The column mapping is worked out once
 * per call and reused for every row, and repeated rows are copied from the row above. Surfaces of
 * differing pixel layouts go through SDL's own scaling blit instead.
 */
#include "platform/render/window_blit.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/sdl_handles.hpp"

namespace platform::render {
namespace {

// Alpha masks are not compared, since only the colour bits must agree for pixels to be copied as
// whole words.
bool sameLayout(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Rmask == b->Rmask &&
           a->Gmask == b->Gmask && a->Bmask == b->Bmask;
}

// The frame pixel under the centre of window pixel `at`, or -1 outside the frame.
int under(int at, double origin, double scale, int size) {
    // With origin 10 and scale 3, pixel 10 gives 0 and pixel 13 gives 1. Pixel 9 gives -0.17,
    // which floor takes to -1; a plain cast would make it 0 and widen the frame.
    const double u = std::floor((at + 0.5 - origin) / scale);
    return u >= 0 && u < size ? static_cast<int>(u) : -1;
}

}  // namespace

void putScaled(SDL_Surface* frame, SDL_Surface* window, double x0, double y0, double scale,
               std::vector<int>& columns) {
    // Written as a negation so that a NaN scale is turned away too.
    if (!frame || !window || !(scale > 0)) return;
    if (!sameLayout(frame->format, window->format)) {
        // A window of another pixel layout: SDL converts, at its own pace.
        SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
        SDL_Rect to{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                    static_cast<int>(std::lround(frame->w * scale)),
                    static_cast<int>(std::lround(frame->h * scale))};
        SDL_BlitScaled(frame, nullptr, window, &to);
        return;
    }
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return;
    const int w = window->w;
    columns.resize(static_cast<std::size_t>(w));
    int first = w, last = -1;  // the window columns that show the frame
    for (int x = 0; x < w; ++x) {
        columns[x] = under(x, x0, scale, frame->w);
        if (columns[x] >= 0) {
            first = std::min(first, x);
            last = x;
        }
    }
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    int shown = -1;  // the frame row the window row above shows
    for (int y = 0; y < window->h; ++y) {
        Uint32* out = pixelRow(window, y);
        const int row = under(y, y0, scale, frame->h);
        // `last` is still -1 when no column shows the frame, so every row is then black.
        if (row < 0 || last < 0) {
            std::memset(out, 0, rowBytes);
            shown = -1;
            continue;
        }
        if (row == shown) {
            std::memcpy(out, pixelRow(window, y - 1), rowBytes);
            continue;
        }
        const Uint32* in = pixelRow(frame, row);
        std::fill(out, out + first, 0u);
        for (int x = first; x <= last; ++x) out[x] = in[columns[x]];
        std::fill(out + last + 1, out + w, 0u);
        shown = row;
    }
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
}

}  // namespace platform::render
