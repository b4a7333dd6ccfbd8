#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

using namespace platform;

namespace {
struct Tagged : Rect {
    using Rect::Rect;
    int hp = 7;
};
}  // namespace

TEST(DisplayTree, InsertOrderReinsertAndReorder) {
    Engine engine;
    auto& root = engine.stage().root();
    auto g = newGroup(root);
    auto a = newRect(*g, 0, 0, 1, 1);
    auto b = newRect(*g, 0, 0, 1, 1);
    auto c = newRect(*g, 0, 0, 1, 1);
    EXPECT_EQ(g->child(0), a.get());
    g->insert(a);  // again: moves to the top
    EXPECT_EQ(g->child(2), a.get());
    a->toBack();
    EXPECT_EQ(g->child(0), a.get());
    c->toFront();
    EXPECT_EQ(g->child(2), c.get());
    EXPECT_EQ(g->numChildren(), 3);
    // Moving into another group keeps x/y as that group's coordinates.
    auto other = newGroup(root);
    other->x = 100;
    b->x = 5;
    other->insert(b);
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_DOUBLE_EQ(b->x, 5);
    EXPECT_DOUBLE_EQ(b->localToContent(0, 0).x, 105);
    EXPECT_EQ(g->numChildren(), 2);
}

// A new order of all the children at once; anything that is not one of them changes nothing.
TEST(DisplayTree, ReorderTakesAWholeOrderOrNone) {
    Engine engine;
    auto g = newGroup(engine.stage().root());
    std::vector<std::shared_ptr<Rect>> kids;
    for (int i = 0; i < 4; ++i) kids.push_back(newRect(*g, 0, 0, 1, 1));
    struct Case {
        std::vector<int> order;
        bool taken;
    };
    const Case cases[] = {{{2, 0, 3, 1}, true},
                          {{0, 1, 2}, false},
                          {{0, 1, 1, 3}, false},
                          {{0, 1, 2, 4}, false},
                          {{-1, 1, 2, 3}, false}};
    for (const Case& c : cases) {
        std::vector<DisplayObject*> before;
        for (int i = 0; i < g->numChildren(); ++i) before.push_back(g->child(i));
        EXPECT_EQ(g->reorder(c.order), c.taken);
        for (int i = 0; i < g->numChildren(); ++i) {
            EXPECT_EQ(g->child(i), c.taken ? before[c.order[i]] : before[i]);
            EXPECT_EQ(g->child(i)->parent(), g.get());
        }
    }
}

TEST(DisplayTree, RemovingAGroupRemovesItsSubtreeAndKeepsFieldsReadable) {
    Engine engine;
    auto g = newGroup(engine.stage().root());
    auto inner = newGroup(*g);
    auto rec = make<Tagged>(*inner, 4.0, 4.0);
    std::weak_ptr<Group> weakG = g;
    g->removeSelf();
    g->removeSelf();  // twice: nothing
    EXPECT_TRUE(rec->isRemoved());
    EXPECT_TRUE(inner->isRemoved());
    EXPECT_EQ(rec->hp, 7);
    g.reset();
    inner.reset();
    EXPECT_TRUE(weakG.expired());
    EXPECT_EQ(rec->parent(), nullptr);  // no dangling parent once the group is gone
    EXPECT_EQ(rec->contentBounds().width(), 4);
}

// Clearing out a group that is already gone (a screen torn down twice) empties it and returns.
TEST(DisplayTree, RemoveAllOnARemovedGroupEmptiesIt) {
    Engine engine;
    auto g = newGroup(engine.stage().root());
    auto a = newRect(*g, 0, 0, 1, 1);
    auto b = newRect(*g, 0, 0, 1, 1);
    g->removeSelf();
    g->removeAll();
    EXPECT_EQ(g->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(b->isRemoved());
}

TEST(DisplayTree, BoundsFollowAnchorsScaleAndRotation) {
    Engine engine;
    auto r = newRect(engine.stage().root(), 100, 50, 20, 10);
    r->anchorX = 0;
    Bounds b = r->contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 100);
    EXPECT_DOUBLE_EQ(b.xMax, 120);
    r->rotation = 90;  // clockwise: the bar now hangs downwards
    b = r->contentBounds();
    EXPECT_NEAR(b.yMin, 50, 1e-9);
    EXPECT_NEAR(b.yMax, 70, 1e-9);
    r->rotation = 0;
    r->xScale = -1;
    b = r->contentBounds();
    EXPECT_NEAR(b.xMin, 80, 1e-9);
}

TEST(Letterbox, ScalesByTheLargestFitAndShowsTheExtraArea) {
    struct Case {
        int w, h;
        double scale, originX, originY, visW, visH;
    };
    const Case cases[] = {
        {1152, 648, 3, 0, 0, 384, 216},
        {1200, 648, 3, -8, 0, 400, 216},
        {800, 600, 2, -8, -42, 400, 300},
        {192, 216, 0.5, 0, -108, 384, 432},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox b = computeLetterbox(c.w, c.h, 384, 216);
        EXPECT_DOUBLE_EQ(b.scale, c.scale);
        EXPECT_DOUBLE_EQ(b.originX, c.originX);
        EXPECT_DOUBLE_EQ(b.originY, c.originY);
        EXPECT_DOUBLE_EQ(b.visibleWidth, c.visW);
        EXPECT_DOUBLE_EQ(b.visibleHeight, c.visH);
    }
}

// The harness finds what a screen built by the names the game gave: the first in drawing order
// (a group before what it holds, back to front), or all of them; what was removed is not found.
TEST(DisplayTree, FindsObjectsByNameDepthFirstInDrawingOrder) {
    Engine engine;
    auto& root = engine.stage().root();
    auto world = newGroup(root);
    auto back = newGroup(*world);
    auto front = newGroup(*world);
    auto chestA = newRect(*back, 0, 0, 1, 1);
    auto chestB = newRect(*front, 0, 0, 1, 1);
    auto nested = newGroup(*back);
    auto chestC = newRect(*nested, 0, 0, 1, 1);
    auto unnamed = newRect(*front, 0, 0, 1, 1);
    for (auto* c : {chestA.get(), chestB.get(), chestC.get()}) c->debugName = "chest";
    front->debugName = "front";
    EXPECT_EQ(root.findByName("chest").get(), chestA.get());
    EXPECT_EQ(root.findByName("front").get(), front.get());
    EXPECT_EQ(front->findByName("chest").get(), chestB.get());
    std::vector<DisplayObject*> all;
    for (auto& o : root.findAllByName("chest")) all.push_back(o.get());
    EXPECT_EQ(all, (std::vector<DisplayObject*>{chestA.get(), chestC.get(), chestB.get()}));
    // Not found: an unknown name, no name at all, the group itself, anything removed.
    EXPECT_EQ(root.findByName("door"), nullptr);
    EXPECT_EQ(root.findByName(""), nullptr);
    EXPECT_TRUE(root.findAllByName("").empty());
    EXPECT_EQ(front->findByName("front"), nullptr);
    back->removeSelf();
    EXPECT_EQ(root.findByName("chest").get(), chestB.get());
    EXPECT_EQ(back->findByName("chest"), nullptr);
    (void)unnamed;
}
