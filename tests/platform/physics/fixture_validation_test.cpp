#include <algorithm>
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
// fixture keeps its number. Polygons are taken as the hull of their corners, in either winding:
// a hull that lost corners is made and logged; only what has no hull to speak of is refused.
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
        const char* leftOut;  // the reason logged, or nullptr: the fixture is made
        const char* note;     // for a made polygon whose hull dropped corners
    };
    const Case cases[] = {
        {"nine vertices", FixtureDef::polygon(regular(9, 10)), "9 vertices", nullptr},
        {"two vertices", FixtureDef::polygon({{0, 0}, {10, 0}}), "2 vertices", nullptr},
        {"in a line", FixtureDef::polygon({{0, 0}, {5, 0}, {10, 0}}), "no area", nullptr},
        {"welded down to two", FixtureDef::polygon({{0, 0}, {10, 0}, {10.1, 0}}), "no area",
         nullptr},
        {"a sliver", FixtureDef::polygon({{-8, 0}, {8, 0}, {0, 0.001}}), "no area", nullptr},
        {"vertex not a number", FixtureDef::polygon({{0, 0}, {10, nan}, {0, 10}}), "not a number",
         nullptr},
        {"circle without radius", FixtureDef::circle(0), "circle without a radius", nullptr},
        {"flat box", FixtureDef::box(10, 0), "box without", nullptr},
        {"negative density", withDensity(-1), "negative density", nullptr},
        {"dart", FixtureDef::polygon({{0, 0}, {10, -10}, {3, 0}, {10, 10}}), nullptr, "3 of 4"},
        {"bow tie", FixtureDef::polygon({{0, 0}, {10, 10}, {10, 0}, {0, 6}}), nullptr, nullptr},
        {"star going round twice", FixtureDef::polygon(regular(5, 10, 2)), nullptr, nullptr},
        {"corners closer than the slop",
         FixtureDef::polygon({{0, 0}, {10, 0}, {10.05, 0.05}, {0, 10}}), nullptr, "3 of 4"},
        {"clockwise triangle", FixtureDef::polygon({{-6, -6}, {6, -6}, {0, 6}}), nullptr, nullptr},
        {"counter-clockwise triangle", FixtureDef::polygon({{-6, -6}, {0, 6}, {6, -6}}), nullptr,
         nullptr},
        {"octagon", FixtureDef::polygon(regular(8, 8)), nullptr, nullptr},
        {"nearly straight corner",
         FixtureDef::polygon({{-8, -8}, {0, -7.9999999}, {8, -8}, {8, 8}, {-8, 8}}), nullptr,
         "4 of 5"},
        {"turned box", FixtureDef::box(16, 4, 0, 0, 45), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        calls.clear();
        auto wall = object("wall", 0, 0, BodyType::Static, {c.def, FixtureDef::circle(3, 40, 0)});
        const std::string first = logs.lines().empty() ? "" : logs.lines()[0];
        if (c.leftOut) {
            EXPECT_TRUE(logs.contains("element 1 of 'wall' left out")) << c.leftOut;
            EXPECT_TRUE(logs.contains(c.leftOut)) << first;
        } else if (c.note) {
            EXPECT_EQ(logs.lines().size(), 1u);
            EXPECT_TRUE(logs.contains("element 1 of 'wall': polygon outline keeps")) << first;
            EXPECT_TRUE(logs.contains(c.note)) << first;
        } else {
            EXPECT_TRUE(logs.lines().empty()) << first;
        }
        auto probe = object("probe", 2, 0, BodyType::Dynamic, {sensorCircle(0.5)});
        auto far = object("far", 40, 0, BodyType::Dynamic, {sensorCircle(0.5)});
        listen(*wall);
        engine.step();
        EXPECT_EQ(count("wall began wall:1 probe:1"), c.leftOut ? 0 : 1);
        EXPECT_EQ(count("wall began wall:2 far:1"), 1);
        for (auto* o : {wall.get(), probe.get(), far.get()}) o->removeSelf();
        engine.step();
    }
}

// A wall of sixteen hand-made modules side by side, each 12 units wide, drawn the way a person
// draws them: a corner a hair inside a straight edge, two corners almost on top of each other,
// a point in the middle of an edge, either winding. Every module is solid: a probe at its centre
// meets exactly that element.
TEST_F(PhysicsTest, AWallOfHandMadeModulesHasNoHole) {
    std::vector<FixtureDef> modules;
    for (int i = 0; i < 16; ++i) {
        const double l = i * 12 - 96, r = l + 12;
        std::vector<Point> v{{l, -10}, {r, -10}, {r, 10}, {l, 10}};
        switch (i % 4) {
            case 0:  // a corner 0.0001 inside the top edge
                v.insert(v.begin() + 1, {l + 6, -10 + 0.0001});
                break;
            case 1:  // two corners 0.1 apart
                v.insert(v.begin() + 2, {r - 0.1, -10});
                break;
            case 2:  // a point on the bottom edge, drawn the other way round
                v.insert(v.begin() + 3, {l + 4, 10});
                std::reverse(v.begin(), v.end());
                break;
            default:
                break;
        }
        modules.push_back(FixtureDef::polygon(v));
    }
    auto wall = object("wall", 0, 0, BodyType::Static, modules);
    listen(*wall);
    for (int i = 0; i < 16; ++i) {
        auto probe = object("probe", i * 12 - 90, 0, BodyType::Dynamic, {sensorCircle(0.5)});
        calls.clear();
        engine.step();
        EXPECT_EQ(calls, (std::vector<std::string>{"wall began wall:" + std::to_string(i + 1) +
                                                   " probe:1"}))
            << "module " << i + 1;
        probe->removeSelf();
        engine.step();
    }
    // One line for each module whose outline lost a corner, none for the clean ones.
    EXPECT_EQ(logs.count("left out"), 0);
    EXPECT_EQ(logs.count("corners"), 12);
    EXPECT_EQ(logs.count("element 4 of"), 0);
}
