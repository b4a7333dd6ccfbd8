/*
 * Checks when a physics world is current and stepped by its engine, and which display objects may
 * hold a body. Worlds nest by scope: the newest is current, and its destruction hands that place
 * back to the one before.
 */
#include "physics_fixture.hpp"

using namespace platform;

TEST(PhysicsWorldLifecycle, RegistersWithTheEngineAndIsTheCurrentWorldWhileAlive) {
    Engine engine;
    EXPECT_FALSE(PhysicsWorld::hasCurrent());
    auto ball = newRect(engine.stage().root(), 0, 0, 4, 4);
    {
        PhysicsWorld outer(engine);
        EXPECT_EQ(&physics(), &outer);
        {
            PhysicsWorld inner(engine);
            EXPECT_EQ(&physics(), &inner);
        }
        EXPECT_EQ(&physics(), &outer);
        // The engine's frame steps it.
        physics().addBody(*ball, BodyType::Dynamic, {FixtureDef::circle(2)});
        // 60 units a second over 30 frames, half a second at 60 frames a second, moves the ball
        // from 0 to 30.
        physics().setLinearVelocity(*ball, 60, 0);
        engine.stepFrames(30);
        EXPECT_NEAR(ball->x, 30, 0.01);
    }
    EXPECT_FALSE(PhysicsWorld::hasCurrent());
    engine.stepFrames(2);  // unregistered: nothing steps a gone world
    EXPECT_NEAR(ball->x, 30, 0.01);
}

TEST(PhysicsWorldLifecycle, BodiesAreOnePerLiveObject) {
    Engine engine;
    PhysicsWorld world(engine);
    testing_support::LogCapture logs;
    auto a = newRect(engine.stage().root(), 0, 0, 4, 4);
    EXPECT_TRUE(world.addBody(*a, BodyType::Dynamic, {FixtureDef::circle(2)}));
    EXPECT_FALSE(world.addBody(*a, BodyType::Dynamic, {FixtureDef::circle(2)}));
    EXPECT_TRUE(logs.contains("already has a body"));
    auto gone = newRect(engine.stage().root(), 0, 0, 4, 4);
    // The shared pointer keeps the object in memory after its removal, so it can still be passed
    // to the world, which must refuse it.
    gone->removeSelf();
    EXPECT_FALSE(world.addBody(*gone, BodyType::Static, {FixtureDef::circle(2)}));
    EXPECT_FALSE(world.hasBody(*gone));
    // Removing the object takes its body before the next step.
    a->removeSelf();
    engine.step();
    EXPECT_FALSE(world.hasBody(*a));
}
