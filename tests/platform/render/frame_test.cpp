/*
 * Checks the size and placing of the rendered frame, saving it as PNG, and drawing through a real
 * SDL window. The window's size goes to the stage, which decides the visible area; the renderer
 * draws that area at one pixel per content unit, so pixels can be probed at content coordinates
 * plus the bar offsets. The last test sets up and shuts down SDL video itself.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "render_fixture.hpp"

using namespace platform;
using render_test::colorFor;
using render_test::RenderTest;
using render_test::sameColor;

namespace {

// A window size with the frame expected for it. The 384 by 216 content is shown at a whole scale:
// 800 by 600 allows 2.08 across, so 2 is used, giving a 400 by 300 frame with bars of (400 - 384)
// / 2 = 8 and (300 - 216) / 2 = 42.
struct WindowCase {
    int windowW, windowH;
    int frameW, frameH;
    int contentLeft, contentTop;  // frame pixel of content (0, 0)
};
// 769 by 432 shows 384.5 units from -0.25: the frame starts at the whole pixel -1.

class LetterboxTest : public RenderTest, public ::testing::WithParamInterface<WindowCase> {};

// Marks the content's corners and one point beyond its left edge.
void markCorners(Group& layer) {
    for (auto [x, y] : {std::pair{0, 0}, std::pair{383, 215}, std::pair{-5, 100}}) {
        auto r = newRect(layer, x, y, 1, 1);
        // Anchored at its top left, each unit square covers exactly one pixel instead of
        // straddling its neighbours.
        r->anchorX = r->anchorY = 0;
        r->setFillColor(1, 0, 0);
    }
}

TEST_P(LetterboxTest, DrawsTheVisibleAreaAtContentSize) {
    const WindowCase& c = GetParam();
    engine.stage().setWindowSize(c.windowW, c.windowH);
    markCorners(layer());
    draw();
    EXPECT_EQ(renderer->frameWidth(), c.frameW);
    EXPECT_EQ(renderer->frameHeight(), c.frameH);
    EXPECT_TRUE(sameColor(pixel(c.contentLeft, c.contentTop), colorFor('R')));
    EXPECT_TRUE(sameColor(pixel(c.contentLeft + 383, c.contentTop + 215), colorFor('R')));
    // The marker at x = -5 shows only where the left bar is wide enough: a bar of 8 puts it at
    // pixel 3, a bar of 1 at -4, outside the frame.
    int beyond = c.contentLeft - 5;
    if (beyond >= 0) {
        EXPECT_TRUE(sameColor(pixel(beyond, c.contentTop + 100), colorFor('R')));
    }
    EXPECT_EQ(litPixels(), beyond >= 0 ? 3 : 2);
    // The column at frameW is one past the last, so there is no pixel to read.
    EXPECT_FALSE(pixel(c.frameW, 0));
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(WindowCase{1152, 648, 384, 216, 0, 0},
                                           WindowCase{1200, 648, 400, 216, 8, 0},
                                           WindowCase{800, 600, 400, 300, 8, 42},
                                           WindowCase{384 * 2 + 1, 216 * 2, 386, 216, 1, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.windowW) + "x" +
                                    std::to_string(info.param.windowH);
                         });

class FrameTest : public RenderTest {};

TEST_F(FrameTest, SavePngRoundTrip) {
    auto file = dir / "shot.png";
    EXPECT_FALSE(renderer->savePng(file.string()));  // nothing drawn yet
    EXPECT_TRUE(logs.contains("Could not save screenshot"));

    auto r = newRect(layer(), 10, 10, 4, 4);
    r->setFillColor(0, 1, 0);
    draw();
    ASSERT_TRUE(renderer->savePng(file.string()));
    SDL_Surface* s = IMG_Load(file.string().c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 384);
    EXPECT_EQ(s->h, 216);
    // A fixed format lets each pixel be read as one 0xAARRGGBB number, whatever layout the loader
    // chose. The pitch counts bytes, so the row offset is added before the cast.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    auto at = [&](int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch)[x];
    };
    EXPECT_EQ(at(10, 10), 0xFF00FF00u);
    EXPECT_EQ(at(20, 20), 0xFF000000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);

    // The first failure logged the same message, which would satisfy the check below by itself.
    logs.clear();
    EXPECT_FALSE(renderer->savePng((dir / "no such folder" / "shot.png").string()));
    EXPECT_TRUE(logs.contains("Could not save screenshot"));
}

TEST(WindowRendererTest, DrawsIntoATargetAndCopiesItScaledIntoTheWindow) {
    // The dummy driver needs no display; the hint has to be set before video starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 1200, 648, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // This scope destroys the renderer and engine while the window still exists.
        Engine engine;
        engine.stage().setWindowSize(1200, 648);
        auto renderer = Renderer::forWindow(window);
        ASSERT_NE(renderer, nullptr);
        auto r = newRect(engine.stage().sceneLayer(), 0, 0, 1, 1);
        r->anchorX = r->anchorY = 0;
        r->setFillColor(0, 0, 1);
        engine.setRenderHook(renderer.get());
        engine.step();
        EXPECT_EQ(renderer->frameWidth(), 400);
        EXPECT_EQ(renderer->frameHeight(), 216);
        // At scale 3 the frame is 400 wide, so content begins at pixel 8 and pixel 7 is still bar.
        EXPECT_TRUE(sameColor(renderer->pixelAt(8, 0), colorFor('B')));
        EXPECT_TRUE(sameColor(renderer->pixelAt(7, 0), colorFor('K')));

        // A resize gives a new target at the new visible size.
        SDL_SetWindowSize(window, 1152, 648);
        engine.stage().setWindowSize(1152, 648);
        renderer->onWindowResized(1152, 648);
        engine.step();
        EXPECT_EQ(renderer->frameWidth(), 384);
        EXPECT_TRUE(sameColor(renderer->pixelAt(0, 0), colorFor('B')));
        // The engine was given a plain pointer, and the renderer, declared later, is destroyed
        // first.
        engine.setRenderHook(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
