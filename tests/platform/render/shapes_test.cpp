#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/sdl_handles.hpp"
#include "platform/render/shape_mesh.hpp"
#include "render_fixture.hpp"

using namespace platform;
using render_test::colorFor;
using render_test::RenderTest;
using render_test::sameColor;

namespace {

class ShapesTest : public RenderTest {};

TEST_F(ShapesTest, RectFillAndStrokeInsideItsEdge) {
    auto r = newRect(layer(), 50, 50, 20, 10);  // covers x 40..59, y 45..54
    r->setFillColor(0, 0, 1);
    r->setStrokeColor(1, 0, 0);
    r->strokeWidth = 2;
    draw();
    EXPECT_EQ(litPixels(), 200);
    EXPECT_TRUE(sameColor(pixel(40, 45), colorFor('R')));
    EXPECT_TRUE(sameColor(pixel(41, 50), colorFor('R')));
    EXPECT_TRUE(sameColor(pixel(42, 47), colorFor('B')));
    EXPECT_TRUE(sameColor(pixel(59, 54), colorFor('R')));
    EXPECT_TRUE(sameColor(pixel(60, 50), colorFor('K')));
}

// A see-through outline covers each pixel of its band once: corners are not blended twice, no
// pixel of the band is left out, and an outline half the box's height fills it.
TEST_F(ShapesTest, SeeThroughRectOutlineCoversItsBandOnce) {
    const Color edge{0.5f, 0, 0.5f, 1};  // half red over blue
    for (int width : {1, 2, 5}) {
        SCOPED_TRACE(width);
        auto r = newRect(layer(), 50, 50, 20, 10);  // covers x 40..59, y 45..54
        r->setFillColor(0, 0, 1);
        r->setStrokeColor(1, 0, 0, 0.5f);
        r->strokeWidth = width;
        draw();
        EXPECT_EQ(litPixels(), 200);
        for (int y = 45; y <= 54; ++y) {
            for (int x = 40; x <= 59; ++x) {
                const int fromEdge = std::min({x - 40, 59 - x, y - 45, 54 - y});
                EXPECT_TRUE(sameColor(pixel(x, y), fromEdge < width ? edge : colorFor('B')))
                    << x << "," << y;
            }
        }
        r->removeSelf();
    }
}

TEST_F(ShapesTest, RotationScaleAndAlphaApplyToShapes) {
    auto bar = newRect(layer(), 100, 100, 40, 4);
    bar->setFillColor(0, 1, 0);
    bar->rotation = 90;
    bar->alpha = 0.5;
    draw();
    EXPECT_TRUE(sameColor(pixel(100, 115), Color{0, 0.5f, 0, 1}));
    EXPECT_TRUE(sameColor(pixel(115, 100), colorFor('K')));
    EXPECT_NEAR(litPixels(), 160, 8);

    bar->rotation = 0;
    bar->xScale = 0.5;
    draw();
    EXPECT_NEAR(litPixels(), 80, 4);
}

TEST_F(ShapesTest, CircleAndRoundedRect) {
    auto c = newCircle(layer(), 100, 100, 10);
    c->setFillColor(1, 1, 0);
    c->setStrokeColor(0, 0, 1);
    c->strokeWidth = 2;
    auto rr = newRoundedRect(layer(), 250, 100, 40, 20, 6);
    rr->setFillColor(1, 0, 0);
    draw();
    EXPECT_TRUE(sameColor(pixel(100, 100), colorFor('Y')));
    EXPECT_TRUE(sameColor(pixel(100, 91), colorFor('B')));
    EXPECT_TRUE(sameColor(pixel(92, 92), colorFor('K')));  // outside the disc, inside its box
    EXPECT_NEAR(litPixels(80, 80, 120, 120), 314, 20);

    EXPECT_TRUE(sameColor(pixel(250, 100), colorFor('R')));
    EXPECT_TRUE(sameColor(pixel(230, 90), colorFor('K')));  // a rounded corner
    EXPECT_TRUE(sameColor(pixel(240, 91), colorFor('R')));
    EXPECT_NEAR(litPixels(220, 80, 280, 120), 800 - 4 * 7.7, 12);
}

TEST_F(ShapesTest, LinesUseStrokeWidthColourAndAlpha) {
    auto l = newLine(layer(), 10, 100, 50, 100);
    l->append(50, 140);
    l->setStrokeColor(0, 1, 0, 0.5f);
    l->strokeWidth = 2;
    draw();
    EXPECT_TRUE(sameColor(pixel(30, 100), Color{0, 0.5f, 0, 1}));
    EXPECT_TRUE(sameColor(pixel(30, 99), Color{0, 0.5f, 0, 1}));
    EXPECT_TRUE(sameColor(pixel(30, 102), colorFor('K')));
    EXPECT_TRUE(sameColor(pixel(50, 120), Color{0, 0.5f, 0, 1}));
    EXPECT_NEAR(litPixels(), 2 * 40 + 2 * 40, 6);
}

// A filled line paints the inside of its outline as well (a wall without its art); an unfilled
// one with the same points stays an outline, whatever its fill colour.
TEST_F(ShapesTest, AFilledLinePaintsItsConvexOutline) {
    for (bool filled : {true, false}) {
        SCOPED_TRACE(filled);
        auto l = newLine(layer(), 100, 50, 160, 50);
        l->append(160, 110);
        l->append(100, 110);
        l->setFillColor(1, 0, 0);
        l->strokeWidth = 0;
        l->filled = filled;
        draw();
        EXPECT_TRUE(sameColor(pixel(130, 80), filled ? colorFor('R') : colorFor('K')));
        EXPECT_NEAR(litPixels(), filled ? 60 * 60 : 0, 130);
        l->removeSelf();
    }
}

// An opaque upright box is filled straight, unblended, where it was drawn as blended triangles:
// every pixel of the frame must stay as the triangles drew it, wherever the box's edges fall
// between pixels, however it is scaled or mirrored, with a flash, and under and over boxes that
// are still blended (a see-through fill under an opaque edge keeps its place beneath it).
TEST_F(ShapesTest, AnOpaqueUprightBoxDrawsThePixelsItsTrianglesDrew) {
    struct Box {
        double x, y, w, h;
        double xScale = 1, yScale = 1;
        float fillAlpha = 1, strokeAlpha = 1;
        double strokeWidth = 0;
        double brightness = 0;
        double anchorX = 0.5;
    };
    const std::vector<Box> boxes = {
        {.x = 20.5, .y = 30.5, .w = 21, .h = 11},
        {.x = 60.3, .y = 30.7, .w = 7.5, .h = 9.4, .strokeWidth = 1.5},
        {.x = 100.49, .y = 30.51, .w = 16, .h = 16, .strokeWidth = 3, .brightness = 0.4},
        {.x = 140, .y = 40, .w = 12.25, .h = 6, .xScale = -1.5, .yScale = 2, .anchorX = 0},
        {.x = 180, .y = 40, .w = 10, .h = 10, .xScale = 0.35, .yScale = -0.8, .strokeWidth = 2},
        {.x = 30, .y = 100, .w = 40, .h = 30, .fillAlpha = 0.5f, .strokeWidth = 3},
        {.x = 45, .y = 110, .w = 20, .h = 20, .strokeAlpha = 0.25f, .strokeWidth = 4},
        {.x = 100, .y = 100, .w = 0.3, .h = 20},                   // rounds to no width at all
        {.x = 380, .y = 210, .w = 30, .h = 30, .strokeWidth = 2},  // half off the frame
    };
    const Color fill{0.9f, 0.3f, 0.1f, 1}, stroke{0.1f, 0.4f, 0.8f, 1};
    std::vector<platform::ObjPtr> made;
    for (const Box& b : boxes) {
        auto r = newRect(layer(), b.x, b.y, b.w, b.h);
        r->xScale = b.xScale;
        r->yScale = b.yScale;
        r->anchorX = b.anchorX;
        r->setFillColor(fill.r, fill.g, fill.b, b.fillAlpha);
        r->setStrokeColor(stroke.r, stroke.g, stroke.b, b.strokeAlpha);
        r->strokeWidth = b.strokeWidth;
        r->brightness = b.brightness;
        made.push_back(r);
    }
    draw();

    // The same boxes as the triangles they used to be, blended, on a frame of the same size.
    const int fw = renderer->frameWidth(), fh = renderer->frameHeight();
    platform::render::SurfacePtr frame = platform::render::newSurface(fw, fh);
    platform::render::RendererPtr sdl(SDL_CreateSoftwareRenderer(frame.get()));
    ASSERT_TRUE(sdl);
    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl.get());
    SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
    auto byte = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        const platform::DisplayObject& o = *made[i];
        auto color = [&](const Color& c, float a) {
            auto lift = [&](float v) { return byte(v + (1.0 - v) * b.brightness); };
            return SDL_Color{lift(c.r), lift(c.g), lift(c.b), byte(a)};
        };
        const platform::Affine t = o.contentTransform();
        const double left = -o.anchorX * b.w, top = -o.anchorY * b.h;
        platform::render::ShapeMesh mesh;
        mesh.fillConvex(platform::render::rectOutline(left, top, b.w, b.h), t,
                        color(fill, b.fillAlpha));
        if (b.strokeWidth > 0) {
            const auto band = platform::render::rectBandBoxes(
                left, top, b.w, b.h, std::clamp(b.strokeWidth, 0.0, std::min(b.w, b.h) / 2));
            for (const auto& part : band.all()) {
                mesh.fillConvex(part, t, color(stroke, b.strokeAlpha));
            }
        }
        mesh.snapToPixels();
        SDL_RenderGeometry(sdl.get(), nullptr, mesh.vertices().data(),
                           static_cast<int>(mesh.vertices().size()), mesh.indices().data(),
                           static_cast<int>(mesh.indices().size()));
    }
    SDL_RenderFlush(sdl.get());

    int off = 0;
    for (int y = 0; y < fh; ++y) {
        const Uint32* row = platform::render::pixelRow(frame.get(), y);
        for (int x = 0; x < fw; ++x) {
            const auto got = pixel(x, y);
            ASSERT_TRUE(got);
            const Uint32 want = row[x];
            const int channels[][2] = {{int(std::lround(got->r * 255)), int((want >> 16) & 0xFF)},
                                       {int(std::lround(got->g * 255)), int((want >> 8) & 0xFF)},
                                       {int(std::lround(got->b * 255)), int(want & 0xFF)}};
            bool same = true;
            for (const auto& c : channels) same = same && c[0] == c[1];
            if (!same && ++off <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " differs";
        }
    }
    EXPECT_EQ(off, 0);
    EXPECT_GT(litPixels(), 1500);  // the boxes were drawn at all
}

}  // namespace
