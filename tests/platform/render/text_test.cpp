/*
 * Checks text drawing through the pixels it leaves: the fallback font, anchors and alignment,
 * colour, alpha and gradient, cache growth, and odd sizes or empty strings. Exact glyph shapes are
 * not compared. Instead litExtent finds the bounds of the visible ink, and the tests hold those
 * against the measured width and height of the text object, with a few pixels of slack for the
 * space around glyphs.
 */
#include <gtest/gtest.h>

#include "platform/render/asset_queries.hpp"
#include "render_fixture.hpp"

using namespace platform;
using render_test::RenderTest;

namespace {

// The columns and rows holding lit pixels.
struct Extent {
    // The bounds start inside out, so the first lit pixel sets all four; right stays at -1 when
    // there was none. Once set, they are inclusive.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool empty() const { return right < 0; }
};

class TextTest : public RenderTest {
  protected:
    TextTest() { installAssetQueries(); }

    // Looks at rows y0 up to but not including y1; a negative y1 means the bottom of the frame.
    // The rows must lie inside the frame, as each pixel is read without a check.
    Extent litExtent(int y0 = 0, int y1 = -1) {
        Extent e;
        if (y1 < 0) y1 = renderer->frameHeight();
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < renderer->frameWidth(); ++x) {
                auto p = pixel(x, y);
                // Skips faint pixels, such as the soft edges of glyphs, which would widen the
                // bounds.
                if (p->r + p->g + p->b < 0.3f) continue;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
        }
        return e;
    }

    std::shared_ptr<Text> text(const std::string& s, TextAlign align, double wrap = 0) {
        return newText(
            layer(), {.text = s, .x = 200, .y = 100, .width = wrap, .fontSize = 8, .align = align});
    }
};

TEST_F(TextTest, MissingGameFontFallsBackAndIsMeasuredLikeItIsDrawn) {
    auto t = text("Score 120", TextAlign::Left);
    t->anchorX = 0;
    t->anchorY = 0;
    draw();
    Extent e = litExtent();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(logs.count("Missing font: LCD_Solid.ttf"), 1);
    // The glyphs lie inside the measured box that starts at (200, 100).
    EXPECT_GE(e.left, 200);
    EXPECT_LE(e.left, 202);
    EXPECT_LE(e.right, 200 + t->width);
    // Together with the check above, this keeps the measured width from being too small or more
    // than a few pixels too large.
    EXPECT_GE(e.right, 200 + t->width - 3);
    EXPECT_GE(e.top, 100);
    EXPECT_LE(e.bottom, 100 + t->height);
    EXPECT_GT(t->width, 30);  // real metrics, not the empty default
}

TEST_F(TextTest, AnchorsPlaceTheBoxAndAlignmentPlacesLinesInsideIt) {
    // Right-aligned with a right anchor: the text ends at x.
    auto right = text("123", TextAlign::Right);
    right->anchorX = 1;
    draw();
    Extent e = litExtent();
    // The box ends at x = 200, so the last column it can fill is 199.
    EXPECT_LE(e.right, 199);
    EXPECT_GE(e.right, 196);
    right->removeSelf();

    // Wrapped into a 100-wide box starting at x = 200: every line ends at its right edge.
    auto wrapped = text("a long first line\nshort", TextAlign::Right, 100);
    wrapped->anchorX = 0;
    wrapped->anchorY = 0;
    draw();
    // Half the height is one line only if the text takes exactly two lines, so the first line must
    // fit into 100 pixels unbroken.
    int lineH = static_cast<int>(wrapped->height) / 2;
    Extent first = litExtent(100, 100 + lineH), second = litExtent(100 + lineH, 100 + 2 * lineH);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NEAR(first.right, 299, 3);
    EXPECT_NEAR(second.right, 299, 3);
    // The short line has to start well to the right of the long one; ending at the same edge is
    // not enough to show that it was moved.
    EXPECT_GT(second.left, first.left + 20);
    wrapped->removeSelf();

    // Centred: the lines are centred on each other and on x.
    auto centred = text("wide line here\nmid", TextAlign::Center, 0);
    draw();
    lineH = static_cast<int>(centred->height) / 2;
    // The anchor is left at its default here, the middle, so the box starts half its height above
    // y = 100.
    int top = 100 - static_cast<int>(centred->height / 2);
    first = litExtent(top, top + lineH);
    second = litExtent(top + lineH, top + 2 * lineH);
    EXPECT_NEAR((first.left + first.right) / 2.0, 200, 2);
    EXPECT_NEAR((second.left + second.right) / 2.0, 200, 2);
}

TEST_F(TextTest, ColourAlphaAndGradient) {
    auto t = text("MMMMMMMM", TextAlign::Left);
    // Thin strokes may never reach full colour, so the reddest pixel around the text stands for
    // its colour.
    auto strongestRed = [&] {
        Color best{0, 0, 0, 0};
        for (int y = 80; y < 120; ++y) {
            for (int x = 150; x < 250; ++x) {
                auto p = *pixel(x, y);
                if (p.r > best.r) best = p;
            }
        }
        return best;
    };
    t->setFillColor(1, 0, 0);
    draw();
    Color opaque = strongestRed();
    EXPECT_GT(opaque.r, 0.3f);
    EXPECT_EQ(opaque.g, 0);
    t->setFillColor(1, 0, 0, 0.5f);
    draw();
    // Half alpha over the black background halves the red that the same glyphs gave when opaque.
    EXPECT_NEAR(strongestRed().r, opaque.r / 2, 0.02f);

    // Back to opaque white, so the red and the half alpha of the step before are gone.
    t->setFillColor(1, 1, 1);
    t->gradient = Gradient{{1, 0, 0, 1}, {0, 0, 1, 1}};
    draw();
    Extent e = litExtent();
    ASSERT_FALSE(e.empty());
    // Red plus blue measures how much ink a pixel has, whichever end of the gradient it is near.
    auto strongest = [&](int x0, int x1) {
        Color best{0, 0, 0, 0};
        for (int y = e.top; y <= e.bottom; ++y) {
            for (int x = x0; x <= x1; ++x) {
                auto p = *pixel(x, y);
                if (p.r + p.b > best.r + best.b) best = p;
            }
        }
        return best;
    };
    // Four columns at each end: red must win on the left and blue on the right.
    Color leftmost = strongest(e.left, e.left + 3), rightmost = strongest(e.right - 3, e.right);
    EXPECT_GT(leftmost.r, leftmost.b);
    EXPECT_GT(rightmost.b, rightmost.r);
}

TEST_F(TextTest, ChangingTextsDoNotPileUpInTheCache) {
    auto counter = text("0", TextAlign::Left);
    // Each round draws a string not shown before; with nothing evicted, 600 texts would be held at
    // the end.
    for (int i = 1; i <= 600; ++i) {
        counter->setText(std::to_string(i));
        draw();
    }
    EXPECT_LE(renderer->cacheCounts().texts, render::TextureCache::kEvictAfterFrames + 31);
    // A text still shown is kept.
    Extent e = litExtent();
    EXPECT_FALSE(e.empty());
}

TEST_F(TextTest, FractionalSizeAndEmptyText) {
    auto small = newText(layer(), {.text = "Shop", .x = 100, .y = 50, .fontSize = 5.5});
    auto empty = newText(layer(), {.text = "", .x = 200, .y = 50});
    draw();
    EXPECT_GT(small->width, 0);
    EXPECT_GT(litPixels(80, 40, 120, 60), 0);
    // The empty text sits at (200, 50), so any stray mark it made would fall in this rectangle.
    EXPECT_EQ(litPixels(180, 40, 220, 60), 0);
    EXPECT_GT(empty->height, 0);  // an empty text still has a line's height
}

}  // namespace
