#include "platform/render/window_blit.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/render/sdl_handles.hpp"

using namespace platform::render;

namespace {

constexpr Uint32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

SurfacePtr frame2x2() {
    SurfacePtr f = newSurface(2, 2);
    pixelRow(f.get(), 0)[0] = kRed;
    pixelRow(f.get(), 0)[1] = kGreen;
    pixelRow(f.get(), 1)[0] = kBlue;
    pixelRow(f.get(), 1)[1] = kWhite;
    return f;
}

// The colour of a window pixel, without the alpha the window does not keep.
Uint32 rgbAt(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return 0xFF000000u | (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

// Each window pixel shows the frame pixel under its centre, at whole and broken scales alike,
// and whatever lies beside the frame is black, also where the window held something before.
TEST(PutScaled, EachWindowPixelShowsTheFramePixelUnderItsCentre) {
    struct Case {
        const char* what;
        double x0, y0, scale;
        std::vector<std::string> rows;  // R G B W, '.' black
    };
    const Case cases[] = {
        {"three times, a pixel in",
         1,
         1,
         3,
         {"........", ".RRRGGG.", ".RRRGGG.", ".RRRGGG.", ".BBBWWW.", ".BBBWWW.", ".BBBWWW.",
          "........"}},
        {"two and a half times",
         0,
         0,
         2.5,
         {"RRGGG...", "RRGGG...", "BBWWW...", "BBWWW...", "BBWWW...", "........", "........",
          "........"}},
        {"half outside the window",
         -3,
         -3,
         3,
         {"WWW.....", "WWW.....", "WWW.....", "........", "........", "........", "........",
          "........"}},
    };
    SurfacePtr frame = frame2x2();
    std::vector<int> columns;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, format));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SDL_FillRect(window.get(), nullptr, SDL_MapRGB(window->format, 90, 90, 90));
            putScaled(frame.get(), window.get(), c.x0, c.y0, c.scale, columns);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const char want = c.rows[y][x];
                    const Uint32 colour = want == 'R'   ? kRed
                                          : want == 'G' ? kGreen
                                          : want == 'B' ? kBlue
                                          : want == 'W' ? kWhite
                                                        : 0xFF000000u;
                    EXPECT_EQ(rgbAt(window.get(), x, y), colour) << x << "," << y;
                }
            }
        }
    }
}

// A window of another pixel layout still shows the frame, converted by SDL.
TEST(PutScaled, AWindowOfAnotherLayoutStillShowsTheFrame) {
    SurfacePtr frame = frame2x2();
    SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
    std::vector<int> columns;
    putScaled(frame.get(), window.get(), 0, 0, 4, columns);
    EXPECT_EQ(rgbAt(window.get(), 1, 1), kRed);
    EXPECT_EQ(rgbAt(window.get(), 6, 6), kWhite);
}

}  // namespace
