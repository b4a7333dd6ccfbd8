#pragma once
#include <SDL.h>

#include <vector>

namespace platform::render {

// Puts a 32-bit frame into a window's surface, each window pixel taking the frame pixel under its
// centre, the frame's top-left corner at (x0, y0) in window pixels and `scale` window pixels to a
// frame pixel; the rest of the window black. A window row that shows the same frame row as the
// one above it is a copy of that row, so a scale of 3 costs little more than writing the window
// once. `columns` is scratch space kept by the caller.
void putScaled(SDL_Surface* frame, SDL_Surface* window, double x0, double y0, double scale,
               std::vector<int>& columns);

}  // namespace platform::render
