#include <cmath>
#include <functional>
#include <numbers>

#include "physics_fixture.hpp"

using namespace physics_test;

namespace {

// Whether a tiny probe at (x, y) touches the body of `target` after one step.
bool touches(Engine& engine, PhysicsWorld& world, DisplayObject& target, double x, double y) {
    auto probe = newRect(engine.stage().root(), x, y, 1, 1);
    auto f = FixtureDef::circle(0.5);
    f.isSensor = true;
    world.addBody(*probe, BodyType::Dynamic, {f});
    bool touched = false;
    int id = world.addCollisionListener(*probe, [&](const CollisionEvent& e) {
        if (e.began() && e.other == &target) touched = true;
    });
    engine.step();
    world.removeCollisionListener(id);
    probe->removeSelf();
    engine.step();
    return touched;
}

}  // namespace

// Fixtures are measured from the image's centre when the body is made; what the display does to
// the image afterwards moves only the image, except rotation, which turns the body too.
TEST(PhysicsBodyPlacement, FixturesHangOnTheImageCentreOfTheMomentTheBodyIsMade) {
    struct Case {
        const char* name;
        std::function<void(DisplayObject&)> after;
        Point inside, outside;
    };
    const Case cases[] = {
        {"as made", [](DisplayObject&) {}, {120, 110}, {100, 100}},
        {"anchor changed later",
         [](DisplayObject& o) {
             o.anchorX = 0.5;
             o.anchorY = 0.5;
         },
         {120, 110},
         {100, 100}},
        {"mirrored and scaled",
         [](DisplayObject& o) {
             o.xScale = -1;
             o.yScale = 2;
         },
         {120, 110},
         {80, 110}},
        // The centre lies (20, 10) from the anchor; a quarter turn clockwise puts it at (-10, 20).
        {"turned a quarter clockwise",
         [](DisplayObject& o) { o.rotation = 90; },
         {90, 120},
         {120, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        PhysicsWorld world(engine);
        auto prop = newRect(engine.stage().root(), 100, 100, 40, 20);
        prop->anchorX = 0;  // anchor first: the image's centre is at (120, 110)
        prop->anchorY = 0;
        world.addBody(*prop, BodyType::Static, {FixtureDef::circle(3)});
        c.after(*prop);
        EXPECT_TRUE(touches(engine, world, *prop, c.inside.x, c.inside.y));
        EXPECT_FALSE(touches(engine, world, *prop, c.outside.x, c.outside.y));
    }
}

TEST_F(PhysicsTest, PositionFollowsTheBodyAndTheBodyFollowsGameCode) {
    auto runner = object("runner", 100, 50, BodyType::Dynamic, {FixtureDef::circle(4)});
    auto idle = object("idle", 150.3, 80.7, BodyType::Dynamic, {FixtureDef::circle(4)});
    auto spinner = object("spinner", 300, 50, BodyType::Dynamic, {FixtureDef::box(10, 10)});
    world.setLinearVelocity(*runner, 60, -30);
    world.setAngularVelocity(*spinner, 90);
    engine.stepFrames(60);
    EXPECT_NEAR(runner->x, 160, 0.01);
    EXPECT_NEAR(runner->y, 20, 0.01);
    EXPECT_NEAR(spinner->rotation, 90, 0.01);
    EXPECT_EQ(idle->x, 150.3) << "a body at rest leaves the object's values exact";
    EXPECT_EQ(idle->y, 80.7);
    // Game code (or a transition) moves the object: the body goes with it, keeping its velocity.
    runner->x = 10;
    runner->y = 10;
    engine.step();
    EXPECT_NEAR(runner->x, 11, 0.01);
    EXPECT_NEAR(runner->y, 9.5, 0.01);
    // A static body moved by setting its position meets what stands at the new place.
    auto boss = object("boss", 400, 200, BodyType::Static, {FixtureDef::circle(10)});
    listen(*idle);
    boss->x = 160;
    boss->y = 80;
    engine.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"idle began idle:1 boss:1"}));
}

TEST_F(PhysicsTest, FixedRotationKeepsTheDisplayRotationButRotationStillTurnsTheBody) {
    auto blade = object("blade", 0, 0, BodyType::Dynamic, {FixtureDef::box(40, 4, 20, 0)});
    world.setFixedRotation(*blade, true);
    world.applyLinearImpulse(*blade, 0, 1, 30, 0);  // off-centre: would spin a free body
    engine.stepFrames(10);
    EXPECT_DOUBLE_EQ(blade->rotation, 0);
    EXPECT_DOUBLE_EQ(world.angularVelocity(*blade), 0);
    world.setLinearVelocity(*blade, 0, 0);
    blade->x = blade->y = 0;
    blade->rotation = 90;  // the blade now points down
    engine.step();
    EXPECT_DOUBLE_EQ(blade->rotation, 90);
    EXPECT_TRUE(touches(engine, world, *blade, 0, 30));
    EXPECT_FALSE(touches(engine, world, *blade, 30, 0));
}

TEST_F(PhysicsTest, PauseStopsMotionAndContactsAndKeepsVelocity) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {FixtureDef::circle(5)});
    auto chest = object("chest", 100, 0, BodyType::Static, {FixtureDef::box(10, 10)});
    listen(*hero);
    world.setLinearVelocity(*hero, 120, 0);
    engine.stepFrames(5);
    const double x = hero->x;
    world.pause();
    EXPECT_TRUE(world.isPaused());
    engine.stepFrames(30);
    EXPECT_DOUBLE_EQ(hero->x, x);
    EXPECT_NEAR(world.linearVelocity(*hero).x, 120, 1e-3);
    hero->x = 100;  // placed on the chest while the world stands still: no contact yet
    engine.stepFrames(3);
    EXPECT_TRUE(calls.empty());
    world.start();
    engine.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"hero began hero:1 chest:1"}));
    // It moves again, from where game code put it.
    hero->x = 0;
    engine.stepFrames(6);
    EXPECT_NEAR(hero->x, 12, 0.01);
}

// The hero's five-part body: mass comes from density times area in square metres (sensors
// count, density 0 adds nothing), and an impulse changes the speed by impulse / mass.
TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
    FixtureDef feet = FixtureDef::circle(7);
    feet.density = 10;
    feet.friction = 0;
    FixtureDef hurt = FixtureDef::box(12, 18, 0, -7);
    hurt.isSensor = true;
    hurt.friction = 1;
    std::vector<FixtureDef> body{feet, hurt};
    for (double r : {65.0, 100.0, 25.0}) {
        FixtureDef s = sensorCircle(r);
        s.density = 0;
        body.push_back(s);
    }
    auto hero = object("hero", 150, 120, BodyType::Dynamic, body);
    world.setFixedRotation(*hero, true);
    const double m = 10 * std::numbers::pi * std::pow(7.0 / 30, 2) + (12.0 / 30) * (18.0 / 30);
    EXPECT_NEAR(world.mass(*hero), m, 1e-4);
    const double angle = 30 * std::numbers::pi / 180;
    const double j = 800.0 / 350.0;  // the dodge
    world.applyLinearImpulse(*hero, std::cos(angle) * j, std::sin(angle) * j, hero->x, hero->y);
    Point v = world.linearVelocity(*hero);
    EXPECT_NEAR(v.x, std::cos(angle) * j / m * 30, 1e-3);
    EXPECT_NEAR(v.y, std::sin(angle) * j / m * 30, 1e-3);
    EXPECT_NEAR(std::hypot(v.x, v.y), 35.16, 0.01);
    // Damping slows it down; a static body has no mass and ignores impulses.
    world.setLinearDamping(*hero, 5);
    engine.stepFrames(30);
    EXPECT_LT(std::hypot(world.linearVelocity(*hero).x, world.linearVelocity(*hero).y), 5);
    auto rock = object("rock", 0, 0, BodyType::Static, {FixtureDef::circle(5)});
    world.applyLinearImpulse(*rock, 10, 0, 0, 0);
    EXPECT_DOUBLE_EQ(world.mass(*rock), 0);
    EXPECT_DOUBLE_EQ(world.linearVelocity(*rock).x, 0);
}

// The whole-body sensor switch (the robot while the hero dashes through it): on, everything
// passes; off, each fixture is again what it was made as.
TEST_F(PhysicsTest, WholeBodySensorSwitchGivesEachFixtureItsOwnSettingBack) {
    struct Case {
        const char* name;
        bool ownSensor;
        bool passesAfterSwitchingOff;
    };
    const Case cases[] = {{"solid fixture", false, false}, {"sensor fixture", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        PhysicsWorld w(e);
        auto wall = newRect(e.stage().root(), 50, 0, 10, 100);
        w.addBody(*wall, BodyType::Static, {FixtureDef::box(10, 100)});
        auto robot = newRect(e.stage().root(), 0, 0, 6, 6);
        FixtureDef f = FixtureDef::circle(3);
        f.isSensor = c.ownSensor;
        w.addBody(*robot, BodyType::Dynamic, {f});
        auto passes = [&] {
            robot->x = 0;
            w.setLinearVelocity(*robot, 600, 0);
            e.stepFrames(12);
            return robot->x > 60;
        };
        w.setSensor(*robot, true);
        EXPECT_TRUE(w.isSensor(*robot));
        EXPECT_TRUE(passes());
        w.setSensor(*robot, false);
        EXPECT_EQ(passes(), c.passesAfterSwitchingOff);
    }
}

// Without the bullet flag a fast body can jump over a thin moving one in a single step.
TEST_F(PhysicsTest, BulletBodiesDoNotTunnelThroughOtherMovingBodies) {
    for (bool bullet : {false, true}) {
        SCOPED_TRACE(bullet ? "bullet" : "plain");
        Engine e;
        PhysicsWorld w(e);
        auto shield = newRect(e.stage().root(), 125, 0, 4, 40);
        w.addBody(*shield, BodyType::Dynamic, {FixtureDef::box(4, 40)});
        auto shot = newRect(e.stage().root(), 0, 0, 4, 4);
        w.addBody(*shot, BodyType::Dynamic, {FixtureDef::circle(2)});
        w.setBullet(*shot, bullet);
        int hits = 0;
        w.addCollisionListener(*shot, [&](const CollisionEvent& ev) { hits += ev.began(); });
        w.setLinearVelocity(*shot, 3000, 0);  // 50 px a step
        e.stepFrames(4);
        EXPECT_EQ(hits > 0, bullet);
    }
}
