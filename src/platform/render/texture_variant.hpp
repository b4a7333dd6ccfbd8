#pragma once
#include <cstdint>

#include "platform/render/sdl_handles.hpp"

namespace platform::render {

// How a copy of an image differs from it: colours multiplied by a tint (as SDL's colour
// modulation does) or turned white keeping their alpha, and perhaps mirrored left to right.
struct CopyStyle {
    SDL_Color tint{255, 255, 255, 255};
    bool white = false;
    bool mirrored = false;

    std::uint32_t key() const {
        std::uint32_t k =
            white ? 0xFFFFFFu
                  : (std::uint32_t(tint.r) << 16) | (std::uint32_t(tint.g) << 8) | tint.b;
        return k | (white ? 1u << 24 : 0u) | (mirrored ? 1u << 25 : 0u);
    }
};

// The copy described by `style` of a 32-bit ARGB surface.
SurfacePtr makeVariant(SDL_Surface* src, const CopyStyle& style);

}  // namespace platform::render
