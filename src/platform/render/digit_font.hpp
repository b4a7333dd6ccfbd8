#pragma once
#include <SDL.h>

namespace platform::render {

// A 3 by 5 pixel digit font for marking placeholder frames.
inline constexpr int kDigitWidth = 3;
inline constexpr int kDigitHeight = 5;

// Writes `number` in `color` with its top-left corner at (x, y); pixels outside the surface are
// skipped. The surface must be 32-bit.
void drawNumber(SDL_Surface* s, int x, int y, int number, Uint32 color);

// Width in pixels of `number` as drawn (one pixel between digits).
int numberWidth(int number);

}  // namespace platform::render
