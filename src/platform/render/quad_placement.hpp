#pragma once
#include <SDL.h>

#include "platform/display/geometry.hpp"

namespace platform::render {

// Where SDL_RenderCopyEx puts a local rectangle under an object's transform: a whole-pixel
// destination, a clockwise angle about `center` (relative to the destination) and mirroring.
// Skew (a rotated child of an unevenly scaled group) is not representable and is dropped.
struct QuadPlacement {
    bool visible = false;  // false when the transform or the size is degenerate
    SDL_Rect dst{};
    double angle = 0;
    SDL_FPoint center{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

QuadPlacement placeQuad(const Affine& t, double left, double top, double w, double h);

}  // namespace platform::render
