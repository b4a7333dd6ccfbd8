/*
 * Builds bodies from the bounds of rectangles, a circle and a group, then reads element 1 back and
 * probes points around it, so that shape, size, place and material are each checked. Objects that
 * cannot have such a body must be refused with false and one log line, while an empty element list
 * still makes a body. The loops clear the log before each case because the checks count its lines.
 */
#include <functional>

#include "physics_fixture.hpp"

using namespace physics_test;

// A body from the object's own bounds: one element the object's size, measured as fixtures are
// (from the image centre as it lies now, turned with the object), with the material given.
TEST_F(PhysicsTest, ABodyFromBoundsCoversTheObjectAsItLies) {
    // Width and height are the element's own, before any turn; the points are in the parent's
    // coordinates, after it.
    struct Case {
        const char* name;
        std::function<ObjPtr(Group&)> make;
        FixtureShape shape;
        double width, height;
        std::vector<Point> inside, outside;
    };
    const Case cases[] = {
        {"a crate anchored at its top left",
         [](Group& g) -> ObjPtr {
             auto r = newRect(g, 100, 100, 40, 20);
             r->anchorX = r->anchorY = 0;
             return r;
         },
         FixtureShape::Box,
         40,
         20,
         {{101, 101}, {139, 119}},
         {{99, 99}, {141, 110}, {120, 121}}},
        {"a log turned a quarter clockwise",
         [](Group& g) -> ObjPtr {
             // Turned about its top left corner, the log covers x 80 to 100 and y 100 to 140, so
             // (120, 110), inside it before the turn, is now outside. The element still reads 40
             // by 20.
             auto r = newRect(g, 100, 100, 40, 20);
             r->anchorX = r->anchorY = 0;
             r->rotation = 90;
             return r;
         },
         FixtureShape::Box,
         40,
         20,
         {{90, 120}, {81, 139}},
         {{120, 110}, {101, 101}}},
        {"a round stone",
         [](Group& g) -> ObjPtr { return newCircle(g, 50, 50, 8); },
         FixtureShape::Circle,
         16,
         16,
         {{57, 50}, {50, 43}},
         {{50, 59}, {56, 56}}},
        {"a group of two posts",
         [](Group& g) -> ObjPtr {
             // The posts span x 0 to 10 and 20 to 30 in the group, so one box 30 wide covers both:
             // (215, 5) hits although it lies in the gap.
             auto posts = newGroup(g);
             posts->x = 200;
             newRect(*posts, 5, 5, 10, 10);
             newRect(*posts, 25, 5, 10, 10);
             return posts;
         },
         FixtureShape::Box,
         30,
         10,
         {{201, 1}, {229, 9}, {215, 5}},
         {{232, 5}, {215, 11}}},
    };
    // One material serves every case, so the differing shapes and sizes can come only from the
    // objects.
    FixtureDef material;
    material.isSensor = true;
    material.filter.categoryBits = 0x0010;
    material.friction = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        ObjPtr obj = c.make(root());
        ASSERT_TRUE(world.addBodyFromBounds(*obj, BodyType::Static, material));
        EXPECT_TRUE(logs.lines().empty());
        // Stops the test here on a wrong count, since the next line dereferences the element.
        ASSERT_EQ(world.elementCount(*obj), 1u);
        ElementInfo e = *world.element(*obj, 1);
        EXPECT_EQ(e.shape, c.shape);
        EXPECT_NEAR(e.width, c.width, 1e-4);
        EXPECT_NEAR(e.height, c.height, 1e-4);
        EXPECT_TRUE(e.isSensor);
        EXPECT_EQ(e.filter.categoryBits, 0x0010);
        EXPECT_DOUBLE_EQ(e.friction, 0);
        for (Point p : c.inside) EXPECT_EQ(world.testPoint(*obj, p.x, p.y), 1) << p.x << "," << p.y;
        for (Point p : c.outside)
            EXPECT_EQ(world.testPoint(*obj, p.x, p.y), 0) << p.x << "," << p.y;
        obj->removeSelf();
    }
}

TEST_F(PhysicsTest, ABodyFromBoundsNeedsASizeAndABodylessObject) {
    auto flat = newRect(root(), 0, 0, 0, 10);
    flat->debugName = "flat";
    auto empty = newGroup(root());
    empty->debugName = "empty";
    auto taken = object("taken", 0, 0, BodyType::Static, {FixtureDef::circle(3)});
    // Has a size and no body, so only its removal can be the reason for refusal; this pointer
    // keeps it alive for the call.
    auto gone = newRect(root(), 0, 0, 10, 10);
    gone->debugName = "gone";
    gone->removeSelf();
    struct Case {
        DisplayObject* obj;
        const char* logged;
    };
    for (Case c : {Case{flat.get(), "no body for 'flat': it has no size"},
                   Case{empty.get(), "no body for 'empty': it has no size"},
                   Case{taken.get(), "'taken' already has a body"},
                   Case{gone.get(), "no body for 'gone': it is removed"}}) {
        SCOPED_TRACE(c.logged);
        logs.clear();
        EXPECT_FALSE(world.addBodyFromBounds(*c.obj, BodyType::Dynamic));
        EXPECT_EQ(logs.count(c.logged), 1);
        EXPECT_EQ(logs.lines().size(), 1u);
    }
    EXPECT_FALSE(world.hasBody(*flat));
    // The refused call must leave the circle it already had as the only element.
    EXPECT_EQ(world.elementCount(*taken), 1u);
}

// A body given no elements meets nothing; that is worth a line rather than silence.
TEST_F(PhysicsTest, ABodyWithoutElementsIsLogged) {
    auto ghost = newRect(root(), 0, 0, 10, 10);
    ghost->debugName = "ghost";
    EXPECT_TRUE(world.addBody(*ghost, BodyType::Dynamic, {}));
    EXPECT_EQ(logs.count("'ghost' was given a body without elements"), 1);
    EXPECT_EQ(logs.lines().size(), 1u);
    EXPECT_TRUE(world.hasBody(*ghost));
}
