#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
