#include <functional>

#include "physics_fixture.hpp"

using namespace physics_test;

// A retype asked for inside a collision handler waits for the end of the delivery; a velocity
// or an impulse given right after it is meant for the body as it will be, not as it still is.
// Each case thaws, pulls or throws a block the hook touches, then reads the velocity back.
TEST_F(PhysicsTest, AVelocityOrImpulseRightAfterARetypeInAHandlerIsKeptForTheNewBody) {
    struct Case {
        const char* name;
        BodyType from;
        std::function<void(PhysicsWorld&, DisplayObject&)> change;
        Point readBack;  // px/s, inside the handler
        Point expected;  // px/s, once the change is made (impulses of one metre per second)
    };
    auto impulse = [](PhysicsWorld& w, DisplayObject& o, double vx, double vy) {
        const double kg = 0.0872665;  // a circle of 5 px at density 1
        w.applyLinearImpulse(o, vx / 30 * kg, vy / 30 * kg, o.x, o.y);
    };
    const Case cases[] = {
        {"thawed and given a velocity",
         BodyType::Static,
         [](PhysicsWorld& w, DisplayObject& o) {
             w.setBodyType(o, BodyType::Dynamic);
             w.setLinearVelocity(o, 60, 0);
         },
         {60, 0},
         {60, 0}},
        {"pulled by an impulse",
         BodyType::Static,
         [&](PhysicsWorld& w, DisplayObject& o) {
             w.setBodyType(o, BodyType::Dynamic);
             impulse(w, o, 30, 0);
         },
         {0, 0},
         {30, 0}},
        {"thrown: a velocity, then an impulse on top",
         BodyType::Kinematic,
         [&](PhysicsWorld& w, DisplayObject& o) {
             w.setBodyType(o, BodyType::Dynamic);
             w.setLinearVelocity(o, 0, 30);
             impulse(w, o, 30, 0);
         },
         {0, 30},
         {30, 30}},
        {"an impulse, then a velocity that replaces it",
         BodyType::Static,
         [&](PhysicsWorld& w, DisplayObject& o) {
             w.setBodyType(o, BodyType::Dynamic);
             impulse(w, o, 300, 0);
             w.setLinearVelocity(o, -60, 0);
         },
         {-60, 0},
         {-60, 0}},
        {"made kinematic and sent off",
         BodyType::Static,
         [](PhysicsWorld& w, DisplayObject& o) {
             w.setBodyType(o, BodyType::Kinematic);
             w.setLinearVelocity(o, 0, -60);
         },
         {0, -60},
         {0, -60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        auto hook = object("hook", 0, 0, BodyType::Dynamic, {sensorCircle(2)});
        auto block = object("block", 4, 0, c.from, {FixtureDef::circle(5)});
        Point readBack{-1, -1};
        listen(*block);
        world.addCollisionListener(*hook, [&](const CollisionEvent& e) {
            if (!e.began() || readBack.x != -1) return;
            c.change(world, *e.other);
            readBack = world.linearVelocity(*e.other);
        });
        engine.step();
        EXPECT_NEAR(readBack.x, c.readBack.x, 1e-3);
        EXPECT_NEAR(readBack.y, c.readBack.y, 1e-3);
        Point v = world.linearVelocity(*block);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3);
        engine.stepFrames(30);  // half a second
        EXPECT_NEAR(block->x, 4 + c.expected.x / 2, 0.1);
        EXPECT_NEAR(block->y, c.expected.y / 2, 0.1);
        // The retype ended the running contact and the next step began it anew; then the block
        // left the hook.
        EXPECT_EQ(count("block began block:1 hook:1"), 2);
        EXPECT_EQ(count("block ended block:1 hook:1"), 2);
        hook->removeSelf();
        block->removeSelf();
        engine.step();
    }
}
