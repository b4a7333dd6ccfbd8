#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture_cache.hpp"
#include "support/log_capture.hpp"

namespace render_test {

// Named colours for pixel pictures: one character a pixel.
//   R red, G green, B blue, W white, Y yellow, K black (opaque), '.' transparent.
platform::Color colorFor(char c);

// Close enough for 8-bit channels after blending.
::testing::AssertionResult sameColor(const std::optional<platform::Color>& got,
                                     const platform::Color& want, float tolerance = 2.5f / 255);

// A headless renderer over a fresh engine, with the asset root in a temporary folder.
class RenderTest : public ::testing::Test {
  protected:
    RenderTest();
    ~RenderTest() override;

    // Writes a PNG under the asset root from rows of colour characters.
    void writePng(const std::string& gamePath, const std::vector<std::string>& rows);
    platform::Group& layer() { return engine.stage().sceneLayer(); }
    void draw() { renderer->render(engine.stage()); }
    std::optional<platform::Color> pixel(int x, int y) { return renderer->pixelAt(x, y); }
    // Pixels of the last frame that are not the black background, inside a rectangle.
    int litPixels(int x0, int y0, int x1, int y1);
    int litPixels() { return litPixels(0, 0, renderer->frameWidth(), renderer->frameHeight()); }

    testing_support::LogCapture logs;
    std::filesystem::path dir;  // the test's own folder; the asset root is dir / "assets"
    platform::Engine engine;
    std::unique_ptr<platform::Renderer> renderer;

  private:
    std::filesystem::path previousRoot_;
};

}  // namespace render_test
