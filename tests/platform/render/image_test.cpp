#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/render/asset_queries.hpp"
#include "platform/render/font_library.hpp"
#include "platform/render/placeholder.hpp"
#include "render_fixture.hpp"

using namespace platform;
using render_test::colorFor;
using render_test::RenderTest;
using render_test::sameColor;

namespace {

const Color kRed = colorFor('R'), kGreen = colorFor('G'), kBlue = colorFor('B'),
            kWhite = colorFor('W'), kBlack = colorFor('K');

class ImageTest : public RenderTest {};

TEST_F(ImageTest, MissingImageDrawsPlaceholderOfRequestedSizeAndLogsOnce) {
    auto img = newImageRect(layer(), "Background/nothing here.png", 30, 20);
    img->x = 100;
    img->y = 50;
    draw();
    draw();
    draw();

    // Exactly the 30 by 20 rectangle around (100, 50), nothing else.
    EXPECT_EQ(litPixels(85, 40, 115, 60), 30 * 20);
    EXPECT_EQ(litPixels(), 30 * 20);
    // An opaque outline of the path's colour around a translucent body of it (here over the
    // black background), and its label in white somewhere inside.
    Color c = render::placeholderColor("Background/nothing here.png");
    EXPECT_TRUE(sameColor(pixel(85, 50), c));
    EXPECT_TRUE(sameColor(pixel(114, 45), c));
    const Color seeThrough{c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 1};
    EXPECT_TRUE(sameColor(pixel(86, 41), seeThrough));
    int white = 0;
    for (int y = 41; y < 59; ++y) {
        for (int x = 86; x < 114; ++x) white += sameColor(pixel(x, y), kWhite, 0.1f) ? 1 : 0;
    }
    EXPECT_GT(white, 10);
    EXPECT_EQ(logs.count("Missing image: Background/nothing here.png"), 1);

    // Another path gets another colour, and the same path the same one on every run.
    EXPECT_NE(render::placeholderColor("Background/other.png"), c);
    EXPECT_EQ(render::placeholderColor("Background/nothing here.png"), c);
}

// What a placeholder says: its file's whole stem, in lines that fit the box, broken between words
// or where a name runs its words together, never inside one ("cact", "acti vato" named nothing).
TEST_F(ImageTest, APlaceholdersLabelIsItsWholeStemFittedToTheBox) {
    struct Case {
        const char* path;
        int w, h;
        std::vector<std::string> lines;  // empty: no label fits
    };
    const Case cases[] = {
        {"Characters/hero2.png", 92, 92, {"hero2"}},
        {"Background/star.png", 18, 18, {"star"}},
        {"Background/attackButton1.png", 47, 47, {"attack", "Button1"}},
        // A sprite frame of the cactus (17 by 19, below its frame number) and the activator:
        // smaller, but whole.
        {"Background/MapObjects/cactus.png", 15, 10, {"cactus"}},
        {"Background/MapObjects/activator.png", 26, 47, {"activator"}},
        {"Background/Maps/destination.png", 4, 4, {}},
        {"Background/MapObjects/activator.png", 12, 40, {}},  // too narrow even at the smallest
        {"Characters/Companion GREEN with shadow.png",
         60,
         60,
         {"Companion", "GREEN", "with", "shadow"}},
        {"Background/ostrevane-Sheet.png", 40, 30, {"ostrevane-", "Sheet"}},
    };
    auto fonts = render::FontLibrary::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        render::PlaceholderLabel label = render::layoutPlaceholderLabel(c.path, c.w, c.h);
        EXPECT_EQ(label.lines, c.lines);
        if (label.lines.empty()) continue;
        // Every line fits across, and the block fits down.
        TTF_Font* font = fonts->fallbackFont(label.pointSize);
        ASSERT_NE(font, nullptr);
        for (const auto& l : label.lines) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, l.c_str(), &w, &h);
            EXPECT_LE(w, c.w) << l;
        }
        EXPECT_LE((label.lines.size() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font),
                  static_cast<std::size_t>(c.h));
    }
}

// A placeholder of a mirrored image or sprite is drawn as it is unmirrored: its label and frame
// number read the right way round.
TEST_F(ImageTest, APlaceholdersLabelIsNeverMirrored) {
    auto image = [&](double xScale) -> std::shared_ptr<DisplayObject> {
        auto img = newImageRect(layer(), "Characters/fox.png", 40, 30);
        img->xScale = xScale;
        return img;
    };
    auto sprite = [&](double xScale) -> std::shared_ptr<DisplayObject> {
        auto sheet = newImageSheet("Characters/deer.png",
                                   {.frameWidth = 40, .frameHeight = 30, .numFrames = 4});
        auto sp = newSprite(layer(), sheet, {{.name = "idle", .start = 3, .count = 1}});
        sp->setSequence("idle");
        sp->xScale = xScale;
        return sp;
    };
    const std::vector<std::function<std::shared_ptr<DisplayObject>(double)>> makers{image, sprite};
    for (const auto& make : makers) {
        std::vector<std::optional<Color>> seen[2];
        for (int i = 0; i < 2; ++i) {
            auto obj = make(i == 0 ? 1 : -1);
            obj->x = 100;
            obj->y = 100;
            draw();
            for (int y = 85; y < 115; ++y) {
                for (int x = 80; x < 120; ++x) seen[i].push_back(pixel(x, y));
            }
            obj->removeSelf();
        }
        EXPECT_EQ(seen[0], seen[1]);
    }
}

// A panel or card whose art is missing still hides the scene beneath it; the usual stand-in lets
// it show through.
TEST_F(ImageTest, AnOpaquePlaceholderHidesWhatLiesBeneath) {
    auto below = newRect(layer(), 100, 100, 60, 60);
    below->setFillColor(1, 0, 0);
    auto card = newImageRect(layer(), "Background/360by200.png", 40, 40);
    card->x = card->y = 100;
    const Color c = render::placeholderColor("Background/360by200.png");
    const Color dark{c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 1};
    draw();
    EXPECT_FALSE(sameColor(pixel(82, 82), dark)) << "see-through by default";
    card->placeholderLook.opaque = true;
    draw();
    EXPECT_TRUE(sameColor(pixel(82, 82), dark));
    below->removeSelf();
    draw();
    EXPECT_TRUE(sameColor(pixel(82, 82), dark)) << "as it looks over black";
}

// A button's caption drawn over a missing image: the stand-in's label keeps out of its box and
// still says its name beside it.
TEST_F(ImageTest, APlaceholdersLabelKeepsClearOfWhatIsDrawnOverIt) {
    auto whiteIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += sameColor(pixel(x, y), kWhite, 0.1f) ? 1 : 0;
        }
        return n;
    };
    auto img = newImageRect(layer(), "Background/healButton1.png", 33, 33);
    img->anchorX = img->anchorY = 0;
    img->x = img->y = 100;
    draw();
    ASSERT_GT(whiteIn(101, 101, 132, 132), 10);
    ASSERT_GT(whiteIn(116, 116, 132, 132), 0) << "the centred label reaches the corner";
    img->placeholderLook.keepClear.add(16, 16);
    img->placeholderLook.keepClear.add(32, 32);
    draw();
    EXPECT_EQ(whiteIn(116, 116, 132, 132), 0);
    EXPECT_GT(whiteIn(101, 101, 132, 116), 10);
}

TEST_F(ImageTest, PlaceholdersOfChangingSizeDoNotPileUp) {
    // A missing full-screen picture zoomed by its size: a new placeholder every frame.
    auto bg = newImageRect(layer(), "Background/missing map.png", 1000, 1000);
    for (int i = 0; i < 60; ++i) {
        bg->width = bg->height = 1000 + i;
        draw();
    }
    std::size_t budget = render::TextureCache::kPlaceholderPixelBudget / (1000 * 1000);
    EXPECT_LE(renderer->cacheCounts().placeholders, budget + 1);
    EXPECT_EQ(litPixels(), 384 * 216);  // and the current one is drawn
}

TEST_F(ImageTest, PathOutsideTheAssetFolderIsRefusedAndDrawnAsPlaceholder) {
    // A real red image sits just outside the asset root.
    writePng("../x.png", {"RR", "RR"});
    ASSERT_TRUE(std::filesystem::exists(dir / "x.png"));

    auto img = newImageRect(layer(), "../x.png", 10, 10);
    img->x = 50;
    img->y = 50;
    draw();

    EXPECT_EQ(litPixels(), 100);
    EXPECT_FALSE(sameColor(pixel(50, 50), kRed));
    EXPECT_TRUE(sameColor(pixel(45, 50), render::placeholderColor("../x.png")));
    EXPECT_TRUE(logs.contains("Refused asset path"));
}

// A 2 by 2 picture, one colour a quadrant, drawn 40 by 40 around (100, 100): each quadrant is
// probed at its middle.
struct QuadrantCase {
    const char* name;
    std::function<void(DisplayObject&)> setup;
    Color topLeft, topRight, bottomLeft, bottomRight;
};

class QuadrantTest : public RenderTest, public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(QuadrantTest, DrawsRealImageWithItsTransform) {
    writePng("Characters/quad.png", {"RG", "BW"});
    auto img = newImageRect(layer(), "Characters/quad.png", 40, 40);
    img->x = 100;
    img->y = 100;
    GetParam().setup(*img);
    draw();
    EXPECT_TRUE(sameColor(pixel(90, 90), GetParam().topLeft)) << "top left";
    EXPECT_TRUE(sameColor(pixel(110, 90), GetParam().topRight)) << "top right";
    EXPECT_TRUE(sameColor(pixel(90, 110), GetParam().bottomLeft)) << "bottom left";
    EXPECT_TRUE(sameColor(pixel(110, 110), GetParam().bottomRight)) << "bottom right";
    EXPECT_FALSE(logs.contains("Missing image"));
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, QuadrantTest,
    ::testing::Values(QuadrantCase{"plain", [](DisplayObject&) {}, kRed, kGreen, kBlue, kWhite},
                      QuadrantCase{"mirrored", [](DisplayObject& o) { o.xScale = -1; }, kGreen,
                                   kRed, kWhite, kBlue},
                      QuadrantCase{"flipped", [](DisplayObject& o) { o.yScale = -1; }, kBlue,
                                   kWhite, kRed, kGreen},
                      QuadrantCase{"rotated90", [](DisplayObject& o) { o.rotation = 90; }, kBlue,
                                   kRed, kWhite, kGreen},
                      QuadrantCase{"rotated180", [](DisplayObject& o) { o.rotation = 180; }, kWhite,
                                   kBlue, kGreen, kRed},
                      QuadrantCase{"tinted", [](DisplayObject& o) { o.setFillColor(1, 0.5f, 0); },
                                   kRed, Color{0, 0.5f, 0, 1}, kBlack, Color{1, 0.5f, 0, 1}},
                      QuadrantCase{"halfAlpha", [](DisplayObject& o) { o.alpha = 0.5; },
                                   Color{0.5f, 0, 0, 1}, Color{0, 0.5f, 0, 1}, Color{0, 0, 0.5f, 1},
                                   Color{0.5f, 0.5f, 0.5f, 1}},
                      QuadrantCase{"anchorTopLeft",
                                   [](DisplayObject& o) {
                                       // The whole picture moves down and right by half its size.
                                       o.anchorX = o.anchorY = 0;
                                       o.x = o.y = 80;
                                   },
                                   kRed, kGreen, kBlue, kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, GroupsComposeTransformsAndAlphaAndHideSubtrees) {
    writePng("Characters/quad.png", {"RG", "BW"});
    auto outer = newGroup(layer());
    outer->x = 60;
    outer->alpha = 0.5;
    auto inner = newGroup(*outer);
    inner->x = 40;
    inner->y = 100;
    inner->xScale = -1;
    auto img = newImageRect(*inner, "Characters/quad.png", 40, 40);
    img->alpha = 0.5;
    draw();
    // At (100, 100), mirrored, at a quarter of full alpha.
    EXPECT_TRUE(sameColor(pixel(90, 90), Color{0, 0.25f, 0, 1}));
    EXPECT_TRUE(sameColor(pixel(110, 110), Color{0, 0, 0.25f, 1}));

    inner->isVisible = false;
    draw();
    EXPECT_EQ(litPixels(), 0);
    inner->isVisible = true;
    img->removeSelf();
    draw();
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(ImageTest, WhiteFlashWhitensOpaquePixelsAndKeepsTransparentOnes) {
    writePng("Characters/enemy.png", {".G", "BR"});
    auto img = newImageRect(layer(), "Characters/enemy.png", 40, 40);
    img->x = img->y = 100;
    img->setFillColor(0.2f, 0.2f, 0.2f);  // a tint does not dim the flash

    img->brightness = 1;
    draw();
    EXPECT_TRUE(sameColor(pixel(90, 90), kBlack)) << "transparent stays transparent";
    EXPECT_TRUE(sameColor(pixel(110, 90), kWhite));
    EXPECT_TRUE(sameColor(pixel(90, 110), kWhite));
    EXPECT_TRUE(sameColor(pixel(110, 110), kWhite));

    img->setFillColor(1, 1, 1);
    img->brightness = 0.5;
    draw();
    EXPECT_TRUE(sameColor(pixel(110, 110), Color{1, 0.5f, 0.5f, 1}, 3.f / 255));
    EXPECT_TRUE(sameColor(pixel(90, 90), kBlack));

    img->brightness = 0;
    draw();
    EXPECT_TRUE(sameColor(pixel(110, 110), kRed));
}

TEST_F(ImageTest, ManyTintsOfOneImageAllDrawTheirOwnColour) {
    // More tints than the renderer keeps tinted copies of: the rest are modulated when drawn
    // and must look the same.
    writePng("Characters/slime.png", {"WW", "WW"});
    const int n = static_cast<int>(render::TextureCache::kMaxVariants) + 4;
    std::vector<std::shared_ptr<Image>> slimes;
    for (int i = 0; i < n; ++i) {
        auto img = newImageRect(layer(), "Characters/slime.png", 10, 10);
        img->x = 10 + 20 * i;
        img->y = 20;
        img->setFillColor(float(i) / n, 1 - float(i) / n, 0.5f);
        img->xScale = i % 2 ? -1 : 1;  // mirrored copies count too
        slimes.push_back(img);
    }
    draw();
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(sameColor(pixel(10 + 20 * i, 20), slimes[i]->fill)) << "slime " << i;
    }
    EXPECT_LE(renderer->cacheCounts().variants, render::TextureCache::kMaxVariants);

    // Copies nobody draws any more are let go.
    for (auto& s : slimes) s->removeSelf();
    for (std::uint64_t i = 0; i <= render::TextureCache::kEvictAfterFrames + 30; ++i) draw();
    EXPECT_EQ(renderer->cacheCounts().variants, 0u);
    EXPECT_EQ(renderer->cacheCounts().images, 1u);
}

TEST_F(ImageTest, StretchesToDisplaySizeSetAtRunTime) {
    writePng("Background/bar.png", {"GGGG"});
    auto bar = newImageRect(layer(), "Background/bar.png", 40, 4);
    bar->anchorX = 0;
    bar->x = 10;
    bar->y = 10;
    draw();
    EXPECT_EQ(litPixels(), 160);
    bar->width = 15;  // a bar shrinking from its left anchor
    draw();
    EXPECT_EQ(litPixels(10, 8, 25, 12), 60);
    EXPECT_EQ(litPixels(), 60);
}

TEST_F(ImageTest, AssetQueriesGiveImageSizesAndNewImageUsesThem) {
    installAssetQueries();
    writePng("Background/wide.png", {"RRRRRRRRRRRR", "RRRRRRRRRRRR", "RRRRRRRRRRRR"});
    auto size = imageFileSize("Background/wide.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, 12);
    EXPECT_EQ(size->y, 3);
    EXPECT_FALSE(imageFileSize("Background/absent.png"));
    EXPECT_FALSE(imageFileSize("../wide.png"));

    auto img = newImage(layer(), "Background/wide.png");
    EXPECT_EQ(img->width, 12);
    EXPECT_EQ(img->height, 3);
}

TEST_F(ImageTest, UnreadableImageFileDrawsPlaceholder) {
    std::filesystem::create_directories(dir / "assets" / "Background");
    std::ofstream(dir / "assets" / "Background" / "broken.png") << "not a picture";
    auto img = newImageRect(layer(), "Background/broken.png", 8, 8);
    img->x = img->y = 20;
    draw();
    EXPECT_EQ(litPixels(), 64);
    EXPECT_TRUE(logs.contains("Background/broken.png"));
}

}  // namespace
