/*
 * Checks how a renderer is picked for a window. One test sorts driver names into software and
 * hardware, and the other opens a hidden SDL window for each choice and reads from the captured
 * log which renderer was made and why. SDL's dummy video driver stands in for a display, so the
 * second test runs without a screen.
 */
#include "platform/render/window_renderer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/renderer.hpp"
#include "support/log_capture.hpp"

using namespace platform;

namespace {

TEST(WindowRendererChoice, RasterizersThatDrawOnTheProcessorAreKnownByTheirNames) {
    struct Case {
        const char* driver;
        bool software;
    };
    // The llvmpipe and the Radeon name both hold "LLVM 15.0.6", so a match on that word alone
    // would fail one of the rows. An empty name does not count as software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render::rasterizesInSoftware(c.driver), c.software) << c.driver;
    }
}

// On a display without an accelerated renderer every choice still draws, and the log says with
// what.
TEST(WindowRendererChoice, EveryChoiceGivesARendererAndTheLogNamesIt) {
    // SDL reads the hint when the video subsystem starts, so it has to come before the next line.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Case {
        render::RendererChoice choice;
        const char* named;
    };
    const Case cases[] = {
        {render::RendererChoice::software, "Renderer: software, as asked"},
        {render::RendererChoice::automatic, "Renderer: software, since no accelerated"},
        {render::RendererChoice::accelerated, "Renderer: software, since no accelerated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Made anew each round: the last two rows expect the same text, and one must not pass on
        // the other's line.
        testing_support::LogCapture logs;
        SDL_Window* window = SDL_CreateWindow("test", 0, 0, 384, 216, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        EXPECT_NE(Renderer::forWindow(window, c.choice), nullptr);
        EXPECT_TRUE(logs.contains(c.named)) << (logs.lines().empty() ? "" : logs.lines().back());
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
