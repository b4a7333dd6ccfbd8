#include "physics_fixture.hpp"

using namespace physics_test;

// What an acceptance test reads back of a body: each element as given and as the solver has it.
// An enemy made like the roster makes one: feet, a hurt box turned and offset, a left-out
// polygon, a hand-made outline that lost a corner, all of it later switched to a sensor.
TEST_F(PhysicsTest, ElementsReadBackTheirShapeSizeSensorFilterAndMaterial) {
    FixtureDef feet = FixtureDef::circle(6, 0, 4);
    feet.filter = {.categoryBits = 0x0004, .maskBits = 0x00F0, .groupIndex = -3};
    feet.density = 2;
    feet.friction = 0.5;
    feet.bounce = 0.25;
    FixtureDef hurt = FixtureDef::box(10, 16, 2, -3, 30);
    hurt.isSensor = true;
    FixtureDef outline = FixtureDef::polygon({{-5, -5}, {0, -4.9999}, {5, -5}, {5, 5}, {-5, 5}});
    auto enemy = object("enemy", 100, 50, BodyType::Dynamic,
                        {feet, hurt, FixtureDef::polygon({{0, 0}, {1, 0}}), outline});
    ASSERT_EQ(world.elementCount(*enemy), 4u);
    EXPECT_EQ(world.elementCount(*newRect(root(), 0, 0, 1, 1)), 0u) << "no body";
    EXPECT_FALSE(world.element(*enemy, 0));
    EXPECT_FALSE(world.element(*enemy, 5));

    auto e1 = *world.element(*enemy, 1);
    EXPECT_EQ(e1.number, 1);
    EXPECT_TRUE(e1.made);
    EXPECT_EQ(e1.shape, FixtureShape::Circle);
    EXPECT_NEAR(e1.radius, 6, 1e-4);
    EXPECT_NEAR(e1.width, 12, 1e-4);
    EXPECT_NEAR(e1.x, 0, 1e-4);
    EXPECT_NEAR(e1.y, 4, 1e-4);
    EXPECT_FALSE(e1.isSensor);
    EXPECT_FALSE(e1.effectiveSensor);
    EXPECT_EQ(e1.filter.categoryBits, 0x0004);
    EXPECT_EQ(e1.filter.maskBits, 0x00F0);
    EXPECT_EQ(e1.filter.groupIndex, -3);
    EXPECT_DOUBLE_EQ(e1.density, 2);
    EXPECT_DOUBLE_EQ(e1.friction, 0.5);
    EXPECT_DOUBLE_EQ(e1.bounce, 0.25);

    auto e2 = *world.element(*enemy, 2);
    EXPECT_EQ(e2.shape, FixtureShape::Box);
    EXPECT_DOUBLE_EQ(e2.width, 10);
    EXPECT_DOUBLE_EQ(e2.height, 16);
    EXPECT_DOUBLE_EQ(e2.angle, 30);
    EXPECT_NEAR(e2.x, 2, 1e-4);
    EXPECT_NEAR(e2.y, -3, 1e-4);
    EXPECT_EQ(e2.vertices.size(), 4u);
    EXPECT_TRUE(e2.isSensor);
    EXPECT_TRUE(e2.effectiveSensor);
    EXPECT_DOUBLE_EQ(e2.density, 1) << "the default material";

    auto e3 = *world.element(*enemy, 3);
    EXPECT_FALSE(e3.made);
    EXPECT_EQ(e3.shape, FixtureShape::Polygon);
    EXPECT_TRUE(e3.vertices.empty());

    auto e4 = *world.element(*enemy, 4);
    EXPECT_TRUE(e4.made);
    EXPECT_EQ(e4.vertices.size(), 4u) << "the hull as made";
    EXPECT_NEAR(e4.width, 10, 1e-4);
    EXPECT_NEAR(e4.height, 10, 1e-4);

    // The whole-body sensor shows in the effective flag; the own flag stays as given.
    world.setSensor(*enemy, true);
    EXPECT_FALSE(world.element(*enemy, 1)->isSensor);
    EXPECT_TRUE(world.element(*enemy, 1)->effectiveSensor);
    world.setSensor(*enemy, false);
    EXPECT_FALSE(world.element(*enemy, 1)->effectiveSensor);
}

// testPoint answers which element covers a point in the object's parent coordinates: the
// lowest-numbered one when several do, 0 when none. It follows the object as it moves and turns.
TEST_F(PhysicsTest, TestPointGivesTheElementHit) {
    auto door = object("door", 200, 100, BodyType::Static,
                       {FixtureDef::box(40, 10), sensorCircle(30), FixtureDef::circle(4, 30, 0)});
    struct Case {
        const char* name;
        Point p;
        int element;
    };
    const Case cases[] = {
        {"on the slab", {215, 103}, 1},
        {"slab and sensor: the lower number", {200, 100}, 1},
        {"in the sensor only", {200, 120}, 2},
        {"the knob beyond the sensor", {232, 100}, 3},
        {"nowhere", {260, 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(world.testPoint(*door, c.p.x, c.p.y), c.element);
    }
    door->rotation = 90;  // the slab now stands upright, the knob below the hinge
    EXPECT_EQ(world.testPoint(*door, 203, 115), 1);
    EXPECT_EQ(world.testPoint(*door, 200, 132), 3);
    door->x = 0;
    EXPECT_EQ(world.testPoint(*door, 200, 100), 0);
    EXPECT_EQ(world.testPoint(*newRect(root(), 0, 0, 1, 1), 0, 0), 0) << "no body";
}

// A synthetic contact takes the way of a real one: it waits for the frame's delivery, the
// listeners of both objects and then the global ones hear it, a handler's changes wait until
// after it, and an "ended" is delivered only after a "began".
TEST_F(PhysicsTest, ASyntheticCollisionGoesThroughTheNormalDelivery) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {FixtureDef::circle(5), sensorCircle(20)});
    auto chest = object("chest", 300, 0, BodyType::Static, {FixtureDef::box(10, 10)});
    listen(*hero);
    listen(*chest);
    world.addGlobalCollisionListener(
        [this](const CollisionEvent& e) { calls.push_back(describe("global", e)); });
    bool retypeWaited = false;
    world.addCollisionListener(*chest, [&](const CollisionEvent& e) {
        if (!e.began()) return;
        world.setBodyType(*chest, BodyType::Dynamic);  // a chest knocked loose
        world.setLinearVelocity(*chest, 60, 0);
        retypeWaited = world.linearVelocity(*chest).x == 60;
    });
    // An "ended" nobody heard begin is dropped at delivery, as a real one would be.
    EXPECT_TRUE(world.simulateCollision(CollisionPhase::Ended, *hero, 2, *chest, 1));
    engine.step();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(world.simulateCollision(CollisionPhase::Began, *hero, 2, *chest, 1));
    EXPECT_TRUE(calls.empty()) << "delivered with the frame's events";
    engine.step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hero began hero:2 chest:1", "chest began chest:1 hero:2",
                                        "global began hero:2 chest:1"}));
    EXPECT_TRUE(retypeWaited);
    EXPECT_EQ(world.bodyType(*chest), BodyType::Dynamic);
    engine.stepFrames(30);
    EXPECT_NEAR(chest->x, 330, 0.5);
    // No solver contact stands behind it: it lasts until its own "ended" is given.
    calls.clear();
    EXPECT_TRUE(world.simulateCollision(CollisionPhase::Ended, *hero, 2, *chest, 1));
    engine.step();
    EXPECT_EQ(count("ended hero:2 chest:1"), 2);
    EXPECT_EQ(count("ended chest:1 hero:2"), 1);
}

TEST_F(PhysicsTest, ASyntheticCollisionNeedsTwoBodiesAndMadeElements) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic,
                       {FixtureDef::circle(5), FixtureDef::polygon({{0, 0}, {1, 0}})});
    auto chest = object("chest", 300, 0, BodyType::Static, {FixtureDef::box(10, 10)});
    auto plain = newRect(root(), 0, 0, 10, 10);
    plain->debugName = "plain";
    listen(*hero);
    struct Case {
        const char* name;
        DisplayObject* a;
        int elementA;
        DisplayObject* b;
        int elementB;
        const char* logged;
    };
    const Case cases[] = {
        {"no body", hero.get(), 1, plain.get(), 1, "'plain' has no body"},
        {"no such element", hero.get(), 3, chest.get(), 1, "no element 3"},
        {"element left out", hero.get(), 2, chest.get(), 1, "element 2 of 'hero' was left out"},
        {"itself", hero.get(), 1, hero.get(), 1, "itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        EXPECT_FALSE(
            world.simulateCollision(CollisionPhase::Began, *c.a, c.elementA, *c.b, c.elementB));
        EXPECT_TRUE(logs.contains(c.logged)) << (logs.lines().empty() ? "" : logs.lines()[0]);
    }
    engine.step();
    EXPECT_TRUE(calls.empty());
}
