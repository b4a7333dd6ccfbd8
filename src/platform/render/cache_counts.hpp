#pragma once
#include <cstddef>

namespace platform::render {

// What a renderer's texture caches hold: loaded image files, placeholders, rendered texts, and
// the tinted, white or mirrored copies made of them.
struct CacheCounts {
    std::size_t images = 0, placeholders = 0, texts = 0, variants = 0;
};

}  // namespace platform::render
