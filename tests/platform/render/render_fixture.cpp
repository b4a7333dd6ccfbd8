/*
 * Sets up what the render tests share: a temporary folder of their own whose assets subfolder
 * becomes the asset root, and a headless renderer. A test paints a small picture with writePng,
 * draws, then reads pixels back; colorFor gives both the painted and the expected colours. The
 * asset root outlives a test, so the constructor saves the old one and the destructor puts it
 * back.
 */
#include "render_fixture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <cmath>

#include "platform/core/assets.hpp"

namespace render_test {

platform::Color colorFor(char c) {
    switch (c) {
        case 'R':
            return {1, 0, 0, 1};
        case 'G':
            return {0, 1, 0, 1};
        case 'B':
            return {0, 0, 1, 1};
        case 'W':
            return {1, 1, 1, 1};
        case 'Y':
            return {1, 1, 0, 1};
        case 'K':
            return {0, 0, 0, 1};
        default:
            return {0, 0, 0, 0};
    }
}

::testing::AssertionResult sameColor(const std::optional<platform::Color>& got,
                                     const platform::Color& want, float tolerance) {
    if (!got) return ::testing::AssertionFailure() << "no pixel there";
    const platform::Color& g = *got;
    // Alpha is not compared. The default tolerance of 2.5 / 255 lets a channel be two 8-bit steps
    // off, but not three.
    bool ok = std::abs(g.r - want.r) <= tolerance && std::abs(g.g - want.g) <= tolerance &&
              std::abs(g.b - want.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << g.r << ", " << g.g << ", " << g.b << ") want (" << want.r << ", " << want.g
           << ", " << want.b << ")";
}

RenderTest::RenderTest() : previousRoot_(platform::assetRoot()) {
    // mkdtemp overwrites the six X's in place, so the template has to be a writable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / "gloam-render-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    std::filesystem::create_directories(dir / "assets");
    platform::setAssetRoot(dir / "assets");
    renderer = platform::Renderer::headless();
}

RenderTest::~RenderTest() {
    renderer.reset();
    platform::setAssetRoot(previousRoot_);
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void RenderTest::writePng(const std::string& gamePath, const std::vector<std::string>& rows) {
    auto file = dir / "assets" / gamePath;
    std::filesystem::create_directories(file.parent_path());
    // The first row sets the width: there must be at least one row, and no later row may be
    // shorter.
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.at(0).size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes, so the row is stepped in bytes before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            platform::Color c = colorFor(rows[y][x]);
            row[x] = SDL_MapRGBA(s->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255),
                                 Uint8(c.a * 255));
        }
    }
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// x1 and y1 are exclusive: (20, 34, 22, 36) looks at 2 by 2 pixels.
int RenderTest::litPixels(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            auto p = pixel(x, y);
            if (p && (p->r > 0 || p->g > 0 || p->b > 0)) ++n;
        }
    }
    return n;
}

}  // namespace render_test
