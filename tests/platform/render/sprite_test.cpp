/*
 * Checks how sprites pick and draw frames of an image sheet: frame order, frames partly or wholly
 * outside the image, a missing image, mirroring, tint and flash. Each test writes a tiny PNG,
 * except the one for the missing image, then places a sprite at a known spot, draws and compares
 * single pixels. Counting the lit pixels of the whole frame as well catches anything painted
 * outside the expected area.
 */
#include <gtest/gtest.h>

#include "platform/render/asset_queries.hpp"
#include "render_fixture.hpp"

using namespace platform;
using render_test::colorFor;
using render_test::RenderTest;
using render_test::sameColor;

namespace {

class SpriteTest : public RenderTest {
  protected:
    SpriteTest() { installAssetQueries(); }

    // The anchor is the top left corner at (20, 30), so at scale 1 column c and row r of a frame
    // land on pixel (20 + c, 30 + r).
    SpritePtr sprite(const std::string& path, SheetOptions o) {
        auto s = newSprite(layer(), newImageSheet(path, o),
                           {{.name = "walk", .start = 1, .count = o.numFrames}});
        s->anchorX = s->anchorY = 0;
        s->x = 20;
        s->y = 30;
        return s;
    }
};

TEST_F(SpriteTest, DrawsTheCurrentFrameWithColumnsFromTheImage) {
    // Two columns, two rows: frames 1 R, 2 G, 3 B, 4 Y.
    writePng("Characters/hero.png", {"RRGG", "RRGG", "BBYY", "BBYY"});
    // No column count is given, so it has to come from the image: 4 pixels wide over frames of 2
    // makes 2 columns, which puts frame 3 at the start of the second row.
    auto s = sprite("Characters/hero.png", {.frameWidth = 2, .frameHeight = 2, .numFrames = 4});
    s->xScale = s->yScale = 5;  // 10 by 10 on screen
    const char expected[] = {'R', 'G', 'B', 'Y'};
    for (int f = 1; f <= 4; ++f) {
        s->setFrame(f);
        draw();
        ASSERT_EQ(s->sheetFrame(), f);
        // (25, 35) is the middle of the 10 by 10 square that starts at (20, 30).
        EXPECT_TRUE(sameColor(pixel(25, 35), colorFor(expected[f - 1]))) << "frame " << f;
        EXPECT_EQ(litPixels(), 100) << "frame " << f;
    }
}

TEST_F(SpriteTest, FrameRunningPastTheImageIsClipped) {
    // The image has 4 rows but the sheet reads frames 6 high: the last two rows of the frame
    // lie outside it.
    writePng("Characters/short.png", {"RRGG", "RRGG", "RRGG", "RRGG"});
    auto s = sprite("Characters/short.png", {.frameWidth = 2, .frameHeight = 6, .numFrames = 2});
    s->setFrame(2);
    draw();
    EXPECT_TRUE(sameColor(pixel(20, 30), colorFor('G')));
    // The last pixel the image has for this frame: column 1, row 3.
    EXPECT_TRUE(sameColor(pixel(21, 33), colorFor('G')));
    // Drawn at its own scale: 2 by 4 pixels, the rest of the 2 by 6 frame empty.
    EXPECT_EQ(litPixels(), 8);
    EXPECT_EQ(litPixels(20, 34, 22, 36), 0);
}

TEST_F(SpriteTest, FrameEntirelyOutsideTheImageDrawsNothing) {
    writePng("Characters/one.png", {"RR", "RR"});
    auto s = sprite("Characters/one.png",
                    {.frameWidth = 2, .frameHeight = 2, .numFrames = 3, .columns = 3});
    // With 3 columns forced, frame 3 would start at x = 4 in an image only 2 pixels wide.
    s->setFrame(3);
    draw();
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(SpriteTest, MissingSheetShowsTheFrameNumberOnEachFrame) {
    auto s = sprite("Characters/absent.png", {.frameWidth = 16, .frameHeight = 16, .numFrames = 3});
    std::vector<std::vector<Color>> frames;
    for (int f = 1; f <= 3; ++f) {
        s->setFrame(f);
        draw();
        EXPECT_EQ(litPixels(), 16 * 16) << "frame " << f;
        std::vector<Color> px;
        for (int y = 30; y < 46; ++y) {
            for (int x = 20; x < 36; ++x) px.push_back(*pixel(x, y));
        }
        frames.push_back(px);
    }
    EXPECT_NE(frames[0], frames[1]);
    EXPECT_NE(frames[1], frames[2]);
    // Three frames were drawn, yet the missing image is reported once.
    EXPECT_EQ(logs.count("Missing image: Characters/absent.png"), 1);
}

TEST_F(SpriteTest, MirroredFrameTintedAndFlashed) {
    // Frame 2 is "RG"; mirrored it reads "GR", and frame 1 must not show through.
    writePng("Characters/face.png", {"YYRG"});
    auto s = sprite("Characters/face.png", {.frameWidth = 2, .frameHeight = 1, .numFrames = 2});
    s->setFrame(2);
    s->anchorX = s->anchorY = 0.5;
    s->x = 100;
    s->y = 100;
    // A negative scale mirrors about the anchor. With the anchor in the middle the sprite still
    // covers x 90 to 109, so 95 and 105 are the centres of its two enlarged pixels.
    s->xScale = -10;
    s->yScale = 10;
    draw();
    EXPECT_TRUE(sameColor(pixel(95, 100), colorFor('G')));
    EXPECT_TRUE(sameColor(pixel(105, 100), colorFor('R')));
    // The fill colour multiplies the image: full green times 0.5 gives 0.5.
    s->setFillColor(0.5f, 0.5f, 0.5f);
    draw();
    EXPECT_TRUE(sameColor(pixel(95, 100), Color{0, 0.5f, 0, 1}));
    EXPECT_TRUE(sameColor(pixel(105, 100), Color{0.5f, 0, 0, 1}));
    // Full brightness turns both halves white although the grey tint is still set.
    s->brightness = 1;
    draw();
    EXPECT_TRUE(sameColor(pixel(95, 100), colorFor('W')));
    EXPECT_TRUE(sameColor(pixel(105, 100), colorFor('W')));
    EXPECT_EQ(litPixels(), 200);
}

}  // namespace
