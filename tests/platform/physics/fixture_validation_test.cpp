#include <cmath>
#include <limits>
#include <numbers>

#include "physics_fixture.hpp"

using namespace physics_test;

namespace {

std::vector<Point> regular(int n, double r, double turns = 1) {
    std::vector<Point> v;
    for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * turns * i / n;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

}  // namespace

// Fixtures the solver would abort on are logged and left out, never handed over; the next
// fixture keeps its number. Good ones, in either winding, are made.
TEST_F(PhysicsTest, InvalidFixturesAreLoggedAndSkippedAndKeepTheirNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto withDensity = [](double d) {
        auto f = FixtureDef::circle(5);
        f.density = d;
        return f;
    };
    struct Case {
        const char* name;
        FixtureDef def;
        const char* logged;  // nullptr: the fixture is fine
    };
    const Case cases[] = {
        {"nine vertices", FixtureDef::polygon(regular(9, 10)), "9 vertices"},
        {"two vertices", FixtureDef::polygon({{0, 0}, {10, 0}}), "2 vertices"},
        {"no area", FixtureDef::polygon({{0, 0}, {5, 0}, {10, 0}}), "no area"},
        {"dart", FixtureDef::polygon({{0, 0}, {10, -10}, {3, 0}, {10, 10}}), "not convex"},
        {"bow tie", FixtureDef::polygon({{0, 0}, {10, 10}, {10, 0}, {0, 6}}), "not convex"},
        {"star going round twice", FixtureDef::polygon(regular(5, 10, 2)), "not convex"},
        {"corners closer than the slop",
         FixtureDef::polygon({{0, 0}, {10, 0}, {10.05, 0.05}, {0, 10}}), "closer than the slop"},
        {"vertex not a number", FixtureDef::polygon({{0, 0}, {10, nan}, {0, 10}}), "not a number"},
        {"circle without radius", FixtureDef::circle(0), "circle without a radius"},
        {"flat box", FixtureDef::box(10, 0), "box without"},
        {"negative density", withDensity(-1), "negative density"},
        {"clockwise triangle", FixtureDef::polygon({{-6, -6}, {6, -6}, {0, 6}}), nullptr},
        {"counter-clockwise triangle", FixtureDef::polygon({{-6, -6}, {0, 6}, {6, -6}}), nullptr},
        {"octagon", FixtureDef::polygon(regular(8, 8)), nullptr},
        {"nearly straight corner",
         FixtureDef::polygon({{-8, -8}, {0, -7.9999999}, {8, -8}, {8, 8}, {-8, 8}}), nullptr},
        {"turned box", FixtureDef::box(16, 4, 0, 0, 45), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        calls.clear();
        auto wall = object("wall", 0, 0, BodyType::Static, {c.def, FixtureDef::circle(3, 40, 0)});
        if (c.logged) {
            EXPECT_TRUE(logs.contains("element 1 of 'wall' left out")) << c.logged;
            EXPECT_TRUE(logs.contains(c.logged)) << (logs.lines().empty() ? "" : logs.lines()[0]);
        } else {
            EXPECT_TRUE(logs.lines().empty());
        }
        auto probe = object("probe", 0, 0, BodyType::Dynamic, {sensorCircle(0.5)});
        auto far = object("far", 40, 0, BodyType::Dynamic, {sensorCircle(0.5)});
        listen(*wall);
        engine.step();
        EXPECT_EQ(count("wall began wall:1 probe:1"), c.logged ? 0 : 1);
        EXPECT_EQ(count("wall began wall:2 far:1"), 1);
        for (auto* o : {wall.get(), probe.get(), far.get()}) o->removeSelf();
        engine.step();
    }
}
