#include <algorithm>

#include "physics_fixture.hpp"

using namespace physics_test;

namespace {

using Calls = std::vector<std::string>;

Calls sorted(Calls v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The two objects of a recorded call ("<listener> <phase> <self>:<n> <other>:<n>"), in name
// order: which side of a contact hears it first is the solver's choice, the pair is not.
std::string pairOf(const std::string& call) {
    auto nameAt = [&](std::size_t from) {
        const std::size_t colon = call.find(':', from);
        const std::size_t start = call.rfind(' ', colon) + 1;
        return std::pair{call.substr(start, colon - start), call.find(' ', colon)};
    };
    auto [first, next] = nameAt(call.find(' ', call.find(' ') + 1));
    auto [second, unused] = nameAt(next);
    return std::min(first, second) + "-" + std::max(first, second);
}

Calls pairsOf(const Calls& calls) {
    Calls out;
    for (const auto& c : calls) out.push_back(pairOf(c));
    return out;
}

}  // namespace

// Three pairs at the moment of a reset: one whose "began" was heard, one whose "ended" is queued
// and not yet heard, one whose "began" is queued and not yet heard. The first two get exactly
// one "ended" each (the queued one first), before reset returns; the third is never heard of.
// Which side of a pair hears its "ended" first is the solver's choice.
TEST_F(PhysicsTest, ResetEndsEveryHeardContactOnceAndDropsTheUnheard) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {FixtureDef::circle(5)});
    auto wall = object("wall", 8, 0, BodyType::Static, {FixtureDef::box(10, 40)});
    auto a = object("a", 100, 0, BodyType::Dynamic, {sensorCircle(4)});
    auto b = object("b", 104, 0, BodyType::Dynamic, {sensorCircle(4)});
    for (auto* o : {hero.get(), wall.get(), a.get(), b.get()}) listen(*o);
    engine.step();
    ASSERT_EQ(count("began"), 4);
    b->x = 150;  // parts from a at the next step
    auto coin = object("coin", 200, 0, BodyType::Dynamic, {sensorCircle(4)});
    auto thief = object("thief", 203, 0, BodyType::Dynamic, {sensorCircle(4)});
    listen(*coin);
    listen(*thief);
    world.step(Engine::kFrameMs);  // the step alone: its events wait to be delivered
    calls.clear();

    world.reset();
    EXPECT_EQ(pairsOf(calls), (Calls{"a-b", "a-b", "hero-wall", "hero-wall"}));
    EXPECT_EQ(sorted(calls), sorted({"a ended a:1 b:1", "b ended b:1 a:1",
                                     "hero ended hero:1 wall:1", "wall ended wall:1 hero:1"}));
    calls.clear();
    engine.stepFrames(3);
    EXPECT_TRUE(calls.empty()) << calls.front();
    for (auto* o : {hero.get(), wall.get(), a.get(), b.get(), coin.get(), thief.get()}) {
        EXPECT_FALSE(world.hasBody(*o)) << o->debugName;
    }
}

// After a reset the objects that had bodies are plain objects again, their listeners stay, and
// new bodies (on them or on new objects) meet, part and push back as in a fresh world.
TEST_F(PhysicsTest, AfterResetOldObjectsHaveNoBodyAndNewBodiesBehaveNormally) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {FixtureDef::circle(5)});
    auto tree = object("tree", 8, 0, BodyType::Static, {FixtureDef::circle(4)});
    listen(*tree);
    world.setLinearVelocity(*hero, 60, 0);
    engine.step();
    world.reset();

    EXPECT_FALSE(world.hasBody(*hero));
    EXPECT_FALSE(world.removeBody(*hero));
    EXPECT_DOUBLE_EQ(world.mass(*hero), 0);
    EXPECT_EQ(world.linearVelocity(*hero).x, 0);
    const double x = hero->x;
    world.setLinearVelocity(*hero, 300, 0);
    engine.stepFrames(5);
    EXPECT_DOUBLE_EQ(hero->x, x) << "an object without a body does not move";

    calls.clear();
    ASSERT_TRUE(world.addBody(*tree, BodyType::Static, {FixtureDef::circle(4)}));
    auto rock = object("rock", 14, 0, BodyType::Dynamic, {FixtureDef::circle(4)});
    engine.step();
    EXPECT_EQ(calls, (Calls{"tree began tree:1 rock:1"}));
    EXPECT_GT(rock->x, 14) << "the solid rock was pushed out of the tree";

    calls.clear();
    hero->x = -30;
    ASSERT_TRUE(world.addBody(*hero, BodyType::Dynamic, {FixtureDef::circle(5)}));
    world.setLinearVelocity(*hero, 600, 0);
    engine.stepFrames(4);
    EXPECT_EQ(calls, (Calls{"tree began tree:1 hero:1"}));
    world.setLinearVelocity(*hero, 0, 0);
    hero->x = -100;
    engine.step();
    EXPECT_EQ(calls.back(), "tree ended tree:1 hero:1");
}

// A visit starts with the world paused (the scene is built before play) or running; a reset
// keeps either, and bodies built after it behave accordingly: paused, the mover stays inside the
// post and nothing begins; running, it passes through the post, which hears it come and go.
// Built and reset again and again, the world stays the same.
TEST_F(PhysicsTest, ResetKeepsTheWorldPausedOrRunning) {
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        paused ? world.pause() : world.start();
        for (int visit = 0; visit < 3; ++visit) {
            world.reset();
            EXPECT_EQ(world.isPaused(), paused);
            calls.clear();
            auto mover = object("mover", 0, 0, BodyType::Dynamic, {FixtureDef::circle(3)});
            auto post = object("post", 4, 0, BodyType::Static, {sensorCircle(3)});
            listen(*post);
            world.setLinearVelocity(*mover, 60, 0);
            engine.stepFrames(30);
            EXPECT_NEAR(mover->x, paused ? 0 : 30, 0.01);
            EXPECT_EQ(calls,
                      paused ? Calls{}
                             : (Calls{"post began post:1 mover:1", "post ended post:1 mover:1"}));
            mover->removeSelf();
            post->removeSelf();
        }
    }
}

// Whoever hears the first "began" of a frame removes its own body and resets the world, as a
// handler that starts a new visit does. Which of the two pairs the solver reports first is its
// choice; either way the rest of that frame's events are from before the reset and are never
// delivered, not even to the later listeners of the same event (the object's second listener,
// the other side, the global one). The contact of the body whose removal was still waiting ends
// once, on both sides.
TEST_F(PhysicsTest, ResetFromAHandlerDropsTheRestOfTheDelivery) {
    auto exit = object("exit", 0, 0, BodyType::Static, {sensorCircle(5)});
    auto hero = object("hero", 4, 0, BodyType::Dynamic, {FixtureDef::circle(3)});
    auto enemy = object("enemy", 100, 0, BodyType::Dynamic, {sensorCircle(5)});
    auto robot = object("robot", 104, 0, BodyType::Dynamic, {sensorCircle(5)});
    bool resetDone = false;
    for (auto* o : {exit.get(), hero.get(), enemy.get(), robot.get()}) {
        world.addCollisionListener(*o, [&, who = o->debugName](const CollisionEvent& e) {
            calls.push_back(describe(who, e));
            if (e.began() && !resetDone) {
                resetDone = true;
                world.removeBody(*e.self);  // waits, as every change during a delivery does
                world.reset();
            }
        });
        world.addCollisionListener(*o, [&, who = o->debugName + "+"](const CollisionEvent& e) {
            calls.push_back(describe(who, e));
        });
    }
    world.addGlobalCollisionListener([&](const CollisionEvent& e) {
        calls.push_back(std::string("all ") + e.phaseName() + " " + pairOf(describe("all", e)));
    });
    engine.step();
    ASSERT_TRUE(resetDone);
    ASSERT_FALSE(calls.empty());
    const std::string pair = pairOf(calls.front());
    const std::string first = calls.front().substr(0, calls.front().find(' '));
    const std::string second = pair == "enemy-robot" ? (first == "enemy" ? "robot" : "enemy")
                                                     : (first == "exit" ? "hero" : "exit");
    ASSERT_TRUE(pair == "exit-hero" || pair == "enemy-robot") << pair;
    EXPECT_EQ(calls.front(), first + " began " + first + ":1 " + second + ":1");
    const Calls rest(calls.begin() + 1, calls.end());
    EXPECT_EQ(sorted(rest),
              sorted({first + " ended " + first + ":1 " + second + ":1",
                      first + "+ ended " + first + ":1 " + second + ":1",
                      second + " ended " + second + ":1 " + first + ":1",
                      second + "+ ended " + second + ":1 " + first + ":1", "all ended " + pair}));
    for (auto* o : {exit.get(), hero.get(), enemy.get(), robot.get()}) {
        EXPECT_FALSE(world.hasBody(*o)) << o->debugName;
    }
    calls.clear();
    engine.stepFrames(3);
    EXPECT_TRUE(calls.empty()) << calls.front();
}

// What the "ended" handlers ask for during a reset is applied to the new world.
TEST_F(PhysicsTest, BodiesAskedForWhileAResetEndsContactsLiveInTheNewWorld) {
    auto hero = object("hero", 0, 0, BodyType::Dynamic, {FixtureDef::circle(5)});
    auto wall = object("wall", 8, 0, BodyType::Static, {FixtureDef::box(10, 40)});
    world.addCollisionListener(*hero, [&](const CollisionEvent& e) {
        calls.push_back(describe("hero", e));
        if (e.ended()) {
            EXPECT_TRUE(world.addBody(*hero, BodyType::Dynamic, {sensorCircle(6)}));
        }
    });
    engine.step();
    world.reset();
    EXPECT_TRUE(world.hasBody(*hero));
    EXPECT_FALSE(world.hasBody(*wall));
    EXPECT_GT(world.mass(*hero), 0) << "made at once in the new world";
    ASSERT_TRUE(world.addBody(*wall, BodyType::Static, {FixtureDef::box(10, 40)}));
    engine.step();
    EXPECT_EQ(calls, (Calls{"hero began hero:1 wall:1", "hero ended hero:1 wall:1",
                            "hero began hero:1 wall:1"}));
}

// Bodies made, switched off and removed while the world is paused (a scene being built) meet
// nothing until it runs; then the pairs that are left begin once, the removed one never.
TEST_F(PhysicsTest, BodiesBuiltAndClearedWhilePausedMeetOnceTheWorldRuns) {
    world.pause();
    auto a = object("a", 0, 0, BodyType::Dynamic, {sensorCircle(4)});
    auto b = object("b", 3, 0, BodyType::Dynamic, {sensorCircle(4)});
    auto c = object("c", 6, 0, BodyType::Dynamic, {sensorCircle(4)});
    listen(*a);
    listen(*c);
    engine.step();
    world.removeBody(*b);
    world.setActive(*c, false);
    engine.stepFrames(2);
    world.setActive(*c, true);
    auto d = object("d", -3, 0, BodyType::Static, {sensorCircle(2)});
    d->removeSelf();
    engine.stepFrames(2);
    EXPECT_TRUE(calls.empty()) << calls.front();
    world.start();
    engine.stepFrames(3);
    EXPECT_EQ(calls, (Calls{"a began a:1 c:1", "c began c:1 a:1"}));
}
