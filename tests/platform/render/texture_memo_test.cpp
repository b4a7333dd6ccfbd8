// The renderer finds an object's texture by its name once and then keeps a note of it on the
// object: a note is only ever used while it is true.
#include <gtest/gtest.h>

#include "platform/core/assets.hpp"
#include "platform/render/asset_queries.hpp"
#include "render_fixture.hpp"

using namespace platform;
using render_test::colorFor;
using render_test::RenderTest;
using render_test::sameColor;

namespace {

class TextureMemoTest : public RenderTest {
  protected:
    TextureMemoTest() { installAssetQueries(); }

    // A text, a placeholder image and a placeholder sprite side by side.
    void placeThree() {
        label = newText(layer(), {.text = "Lv 7", .x = 50, .y = 50});
        box = newImageRect(layer(), "Background/no such box.png", 20, 10);
        box->x = 150;
        box->y = 50;
        auto sheet = newImageSheet("Characters/no such sheet.png",
                                   {.frameWidth = 16, .frameHeight = 16, .numFrames = 4});
        walker = newSprite(layer(), sheet, {{.name = "walk", .start = 1, .count = 4}});
        walker->x = 250;
        walker->y = 50;
    }
    std::vector<int> litEach(Renderer& r) {
        std::vector<int> lit;
        for (int x0 : {20, 120, 220}) {
            int n = 0;
            for (int y = 30; y < 70; ++y) {
                for (int x = x0; x < x0 + 60; ++x) {
                    auto p = r.pixelAt(x, y);
                    n += p && (p->r > 0 || p->g > 0 || p->b > 0);
                }
            }
            lit.push_back(n);
        }
        return lit;
    }
    void showThree(bool shown) { label->isVisible = box->isVisible = walker->isVisible = shown; }

    std::shared_ptr<Text> label;
    std::shared_ptr<Image> box;
    std::shared_ptr<Sprite> walker;
};

// Hidden while the cache lets their textures go, and shown again, they draw as they did (a note
// pointing at a texture let go would be a freed one).
TEST_F(TextureMemoTest, ObjectsDrawAsBeforeAfterTheCacheLetTheirTexturesGo) {
    placeThree();
    draw();
    const std::vector<int> before = litEach(*renderer);
    for (int n : before) EXPECT_GT(n, 0);
    showThree(false);
    for (std::uint64_t i = 0; i <= render::TextureCache::kEvictAfterFrames + 30; ++i) draw();
    EXPECT_EQ(renderer->cacheCounts().texts, 0u);
    EXPECT_EQ(renderer->cacheCounts().placeholders, 0u);
    showThree(true);
    draw();
    EXPECT_EQ(litEach(*renderer), before);
}

// The textures of one renderer are no use to another: each draws the objects with its own.
TEST_F(TextureMemoTest, TwoRenderersDrawTheSameObjectsEachWithItsOwnTextures) {
    placeThree();
    auto second = Renderer::headless();
    ASSERT_TRUE(second);
    draw();
    const std::vector<int> want = litEach(*renderer);
    for (int round = 0; round < 3; ++round) {
        second->render(engine.stage());
        EXPECT_EQ(litEach(*second), want);
        draw();
        EXPECT_EQ(litEach(*renderer), want);
    }
}

// With another asset folder the image that was missing may be there: it is drawn at once.
TEST_F(TextureMemoTest, AnotherAssetFolderIsLookedIntoAgain) {
    writePng("Background/late.png", {"RR", "RR"});
    const std::filesystem::path empty = dir / "empty";
    std::filesystem::create_directories(empty);
    setAssetRoot(empty);
    auto img = newImageRect(layer(), "Background/late.png", 20, 20);
    img->x = 100;
    img->y = 100;
    draw();
    EXPECT_FALSE(sameColor(pixel(100, 100), colorFor('R')));
    setAssetRoot(dir / "assets");
    draw();
    EXPECT_TRUE(sameColor(pixel(100, 100), colorFor('R')));
}

}  // namespace
