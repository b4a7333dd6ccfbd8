#include <algorithm>

#include "physics_fixture.hpp"

using namespace physics_test;

namespace {

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// Both sides see their own element as selfElement; a skipped fixture keeps its number; filters
// hold for each pair of fixtures.
TEST_F(PhysicsTest, ElementsAreNumberedOnBothSidesAndFiltersChooseThePairs) {
    FixtureDef feet = FixtureDef::circle(6);
    FixtureDef broken = FixtureDef::polygon({{0, 0}, {1, 0}, {2, 0}});  // no area
    FixtureDef picky = sensorCircle(8);
    picky.filter.maskBits = 0xFFFF & ~0x0004;  // ignores the enemy's feet (category 4)
    auto hero = object("hero", 100, 100, BodyType::Dynamic, {feet, broken, picky});
    FixtureDef enemyFeet = FixtureDef::circle(5);
    enemyFeet.filter.categoryBits = 0x0004;
    FixtureDef hurt = FixtureDef::box(6, 6);
    hurt.isSensor = true;
    hurt.filter.categoryBits = 0x0008;
    auto enemy = object("enemy", 103, 100, BodyType::Dynamic, {enemyFeet, hurt});
    EXPECT_TRUE(logs.contains("element 2 of 'hero' left out"));
    listen(*hero);
    listen(*enemy);
    engine.step();
    EXPECT_EQ(sorted(calls), sorted({
                                 "hero began hero:1 enemy:1",
                                 "hero began hero:1 enemy:2",
                                 "hero began hero:3 enemy:2",
                                 "enemy began enemy:1 hero:1",
                                 "enemy began enemy:2 hero:1",
                                 "enemy began enemy:2 hero:3",
                             }));
}

TEST_F(PhysicsTest, CategoryMaskAndGroupDecideWhetherTwoFixturesMeet) {
    struct Case {
        const char* name;
        CollisionFilter a, b;
        bool meet;
    };
    const Case cases[] = {
        {"defaults", {}, {}, true},
        {"mask of a leaves out b", {.maskBits = 0x0001}, {.categoryBits = 0x0002}, false},
        {"mask of b leaves out a", {.categoryBits = 0x0002}, {.maskBits = 0x0001}, false},
        {"positive group overrides masks",
         {.maskBits = 0, .groupIndex = 3},
         {.maskBits = 0, .groupIndex = 3},
         true},
        {"negative group never meets", {.groupIndex = -2}, {.groupIndex = -2}, false},
        {"different groups use masks", {.maskBits = 0, .groupIndex = 1}, {.groupIndex = 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        PhysicsWorld w(e);
        auto a = newRect(e.stage().root(), 0, 0, 10, 10);
        auto b = newRect(e.stage().root(), 4, 0, 10, 10);
        FixtureDef fa = sensorCircle(5), fb = FixtureDef::circle(5);
        fa.filter = c.a;
        fb.filter = c.b;
        w.addBody(*a, BodyType::Dynamic, {fa});
        w.addBody(*b, BodyType::Static, {fb});
        int began = 0;
        w.addGlobalCollisionListener([&](const CollisionEvent& ev) { began += ev.began(); });
        e.step();
        EXPECT_EQ(began, c.meet ? 1 : 0);
    }
}

// Sensor-sensor, sensor-static and solid-solid contacts all report "began" when they meet and
// "ended" when they part; solid ones also push back (the exit rectangle stops the hero).
TEST_F(PhysicsTest, SensorAndSolidContactsReportBeganAndEnded) {
    struct Case {
        const char* name;
        bool moverSensor;
        BodyType standType;
        bool standSensor;
    };
    const Case cases[] = {
        {"sensor meets sensor", true, BodyType::Dynamic, true},
        {"sensor meets a static solid", true, BodyType::Static, false},
        {"solid meets a static solid", false, BodyType::Static, false},
        {"solid meets a dynamic sensor", false, BodyType::Dynamic, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        FixtureDef m = FixtureDef::circle(5);
        m.isSensor = c.moverSensor;
        auto mover = object("mover", 0, 0, BodyType::Dynamic, {m});
        FixtureDef s = FixtureDef::box(10, 10);
        s.isSensor = c.standSensor;
        auto stand = object("stand", 30, 0, c.standType, {s});
        listen(*stand);
        world.setLinearVelocity(*mover, 600, 0);  // 10 px a frame
        engine.stepFrames(3);
        EXPECT_EQ(calls, (std::vector<std::string>{"stand began stand:1 mover:1"}));
        world.setLinearVelocity(*mover, 0, 0);
        mover->x = 100;  // moved away by game code
        engine.step();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls.back(), "stand ended stand:1 mover:1");
        mover->removeSelf();
        stand->removeSelf();
        engine.step();
    }
}

TEST_F(PhysicsTest, ListenersOfBothObjectsHearAnEventBeforeTheGlobalOnes) {
    auto a = object("a", 0, 0, BodyType::Dynamic, {sensorCircle(5)});
    auto b = object("b", 3, 0, BodyType::Static, {FixtureDef::circle(5)});
    int later = 0;
    world.addCollisionListener(*a, [&](const CollisionEvent& e) {
        calls.push_back(describe("a first", e));
        world.removeCollisionListener(later);  // not heard any more, even for this event
    });
    later =
        world.addCollisionListener(*a, [&](const CollisionEvent&) { calls.push_back("a later"); });
    listen(*b);
    world.addGlobalCollisionListener(
        [&](const CollisionEvent& e) { calls.push_back(describe("all", e)); });
    engine.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a first began a:1 b:1", "b began b:1 a:1",
                                               "all began a:1 b:1"}));
    calls.clear();
    a->x = 50;
    engine.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a first ended a:1 b:1", "b ended b:1 a:1",
                                               "all ended a:1 b:1"}));
}

// A handler removes its own body, changes the other body's type and removes an object: all of it
// happens after the delivery, the "ended" events follow in the same frame, nothing crashes.
TEST_F(PhysicsTest, HandlersMayRemoveAndRetypeBodiesAndObjects) {
    auto attack = object("attack", 0, 0, BodyType::Dynamic, {sensorCircle(10)});
    auto enemy = object("enemy", 5, 0, BodyType::Dynamic, {FixtureDef::circle(4)});
    auto loot = object("loot", -5, 0, BodyType::Dynamic, {sensorCircle(3)});
    listen(*enemy);
    listen(*loot);
    world.addCollisionListener(*attack, [&](const CollisionEvent& e) {
        calls.push_back(describe("attack", e));
        if (!e.began()) return;
        if (e.other == enemy.get()) {
            world.removeBody(*attack);  // its own body, inside its own handler
            EXPECT_FALSE(world.hasBody(*attack));
            world.setBodyType(*enemy, BodyType::Static);  // frozen
            EXPECT_EQ(world.bodyType(*enemy), BodyType::Static);
        } else {
            e.other->removeSelf();
        }
    });
    engine.step();
    // Both contacts began; both ended once the attack body was gone; the loot, removed, hears
    // nothing after its "began".
    EXPECT_EQ(count("attack began"), 2);
    EXPECT_EQ(count("enemy began enemy:1 attack:1"), 1);
    EXPECT_EQ(count("enemy ended enemy:1 attack:1"), 1);
    EXPECT_EQ(count("attack ended attack:1 enemy:1"), 1);
    EXPECT_EQ(count("loot ended"), 0);
    EXPECT_TRUE(loot->isRemoved());
    EXPECT_FALSE(world.hasBody(*loot));
    // The enemy is static now: a velocity does not move it.
    world.setLinearVelocity(*enemy, 300, 0);
    engine.stepFrames(5);
    EXPECT_DOUBLE_EQ(enemy->x, 5);
    EXPECT_DOUBLE_EQ(world.mass(*enemy), 0);
    calls.clear();
    engine.stepFrames(3);
    EXPECT_TRUE(calls.empty());
    // Back to dynamic it moves again.
    world.setBodyType(*enemy, BodyType::Dynamic);
    world.setLinearVelocity(*enemy, 300, 0);
    engine.stepFrames(6);
    EXPECT_NEAR(enemy->x, 5 + 300.0 * 6 / 60, 0.5);
}

// Three overlapping objects; the first "began" that reaches the middle one removes it. The
// other contact of the removed object is not delivered at all, neither its "began" nor its
// "ended"; the survivor of the first contact hears its "ended".
TEST_F(PhysicsTest, ObjectRemovedDuringDeliveryGetsNoFurtherEvents) {
    auto left = object("left", -6, 0, BodyType::Dynamic, {sensorCircle(4)});
    auto middle = object("middle", 0, 0, BodyType::Dynamic, {sensorCircle(4)});
    auto right = object("right", 6, 0, BodyType::Dynamic, {sensorCircle(4)});
    listen(*left);
    listen(*right);
    int middleCalls = 0;
    world.addCollisionListener(*middle, [&](const CollisionEvent& e) {
        ++middleCalls;
        e.self->removeSelf();
    });
    std::weak_ptr<Rect> gone = middle;
    middle.reset();
    engine.step();
    EXPECT_EQ(middleCalls, 1);
    EXPECT_EQ(count("began"), 1);
    EXPECT_EQ(count("ended"), 1);
    EXPECT_TRUE(gone.expired()) << "the body let go of the removed object";
    engine.stepFrames(3);
    EXPECT_EQ(calls.size(), 2u);
}

// An object removed (and freed by its group) while touching another: before the next step its
// body goes, and the survivor hears "ended" with the removed object still readable.
TEST_F(PhysicsTest, RemovedObjectWithARunningContactDeliversEnded) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {FixtureDef::circle(5), sensorCircle(30)});
    auto tree = object("tree", 20, 0, BodyType::Static, {FixtureDef::circle(4)});
    listen(*hero);
    listen(*tree);
    engine.step();
    EXPECT_EQ(count("hero began hero:2 tree:1"), 1);
    std::weak_ptr<Rect> weakTree = tree;
    tree->removeSelf();
    tree.reset();  // the group let go too: only the body keeps it until it is destroyed
    calls.clear();
    engine.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"hero ended hero:2 tree:1"}));
    EXPECT_TRUE(weakTree.expired());
    engine.stepFrames(2);
    EXPECT_EQ(calls.size(), 1u);
}

// The hero's body removed on death while it touches things; the object stays.
TEST_F(PhysicsTest, RemovingABodyKeepsTheObjectAndEndsItsContacts) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {FixtureDef::circle(5)});
    auto wall = object("wall", 8, 0, BodyType::Static, {FixtureDef::box(10, 40)});
    listen(*hero);
    engine.step();
    EXPECT_TRUE(world.removeBody(*hero));
    EXPECT_FALSE(world.removeBody(*hero));
    EXPECT_FALSE(hero->isRemoved());
    world.setLinearVelocity(*hero, 100, 0);  // no body: nothing happens
    engine.step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hero began hero:1 wall:1", "hero ended hero:1 wall:1"}));
    // A new body 200 ms later is normal.
    engine.advanceMs(200);
    EXPECT_TRUE(world.addBody(*hero, BodyType::Dynamic, {FixtureDef::circle(5)}));
    engine.step();
    EXPECT_EQ(calls.back(), "hero began hero:1 wall:1");
}

TEST_F(PhysicsTest, DeactivatingABodyEndsItsContactsAndActivatingBringsThemBack) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {sensorCircle(10)});
    auto fire = object("fire", 5, 0, BodyType::Static, {FixtureDef::circle(3)});
    listen(*hero);
    engine.step();
    world.setActive(*fire, false);
    engine.stepFrames(2);
    EXPECT_FALSE(world.isActive(*fire));
    world.setActive(*fire, true);
    engine.step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hero began hero:1 fire:1", "hero ended hero:1 fire:1",
                                        "hero began hero:1 fire:1"}));
}

// Handlers that keep causing contact changes: each "ended" switches off the next body, a chain
// longer than one frame settles. A switch still waiting at the end of the frame belongs to a
// body that game code may remove before the next step; the waiting switch goes with it.
TEST_F(PhysicsTest, AChangeLeftForTheNextFrameGoesWithARemovedBody) {
    auto pool = object("pool", 0, 0, BodyType::Static, {sensorCircle(40)});
    std::vector<std::shared_ptr<Rect>> links;
    for (int i = 0; i < 12; ++i) {
        links.push_back(
            object("link" + std::to_string(i), i, 0, BodyType::Dynamic, {FixtureDef::circle(2)}));
    }
    auto next = [&](const DisplayObject* o) -> Rect* {
        for (std::size_t i = 0; i + 1 < links.size(); ++i) {
            if (links[i].get() == o) return links[i + 1].get();
        }
        return nullptr;
    };
    world.addCollisionListener(*pool, [&](const CollisionEvent& e) {
        if (e.began() && e.other == links[0].get()) world.setActive(*links[0], false);
        if (e.ended()) {
            if (Rect* n = next(e.other)) world.setActive(*n, false);
        }
    });
    engine.step();
    EXPECT_FALSE(world.isActive(*links[0]));
    // Game code between frames: the body whose switch is still waiting goes away.
    for (auto& l : links) world.removeBody(*l);
    engine.stepFrames(2);
    for (auto& l : links) EXPECT_FALSE(world.hasBody(*l));
    EXPECT_TRUE(world.hasBody(*pool));
}
