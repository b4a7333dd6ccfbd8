// Continuous collision only where a body moves far enough in one step to pass through something.
#include <cmath>

#include "physics_fixture.hpp"

using namespace physics_test;

namespace {

// The walkers at their top speed, pushing on every step into the thinnest wall the game puts
// down (2 units, the tent pegs' posts), from every fraction of a step away: none ever comes out
// on the far side. The solver alone (its own continuous pass off) lets the hero's charge strike
// through such a wall from about one start in a hundred and fifty, and a smaller walker from
// nearly one in three.
TEST(FastBodies, WalkersAtTheirTopSpeedCannotPassTheThinnestWall) {
    struct Case {
        const char* what;
        double feetRadius, speed;  // units, units per second
        BodyType wall;
    };
    const Case cases[] = {
        {"the hero's charge strike", 7, 500, BodyType::Static},
        {"the smallest feet of a rushing unit", 5, 350, BodyType::Static},
        {"a walker far smaller than any", 1, 500, BodyType::Static},
        {"a moving wall", 5, 350, BodyType::Kinematic},
    };
    constexpr int kStarts = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        PhysicsWorld w(e);
        auto wall = newRect(e.stage().root(), 0, 0, 2, 80);
        w.addBody(*wall, c.wall, {FixtureDef::box(2, 80)});
        auto walker = newRect(e.stage().root(), -40, 0, 10, 10);
        w.addBody(*walker, BodyType::Dynamic, {FixtureDef::circle(c.feetRadius)});
        w.setFixedRotation(*walker, true);
        const double step = c.speed / 60;
        int through = 0;
        for (int i = 0; i < kStarts; ++i) {
            walker->x = -30 - step * i / kStarts;
            walker->y = 0;
            for (int frame = 0; frame < 12; ++frame) {
                w.setLinearVelocity(*walker, c.speed, 0);
                e.step();
                if (walker->x > 0) {
                    ++through;
                    break;
                }
            }
        }
        EXPECT_EQ(through, 0);
    }
}

// A bullet moves far further than its size in one step, so it is swept every step: it meets
// what lies across its path, moving or not, solid or a sensor, as its filter allows. Other fast
// sensors are not swept, as the solver never sweeps them.
TEST(FastBodies, ABulletMeetsWhatItWouldHaveJumpedOver) {
    struct Case {
        const char* what;
        bool bullet, shotIsSensor, wallIsSensor;
        BodyType wall;
        std::uint16_t shotMask;
        int meetings;
    };
    const Case cases[] = {
        {"a shot and a wall", true, true, false, BodyType::Static, 0xFFFF, 1},
        {"a shot and a moving hurt box", true, true, true, BodyType::Dynamic, 0xFFFF, 1},
        {"a solid shot and a moving shield", true, false, false, BodyType::Dynamic, 0xFFFF, 1},
        {"a shot whose filter leaves the wall out", true, true, false, BodyType::Static, 0xFFFE, 0},
        {"a fast sensor that is no bullet", false, true, true, BodyType::Static, 0xFFFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        PhysicsWorld w(e);
        auto wall = newRect(e.stage().root(), 125, 0, 4, 40);
        FixtureDef wallPart = FixtureDef::box(4, 40);
        wallPart.isSensor = c.wallIsSensor;
        wallPart.filter.categoryBits = 0x0001;
        w.addBody(*wall, c.wall, {wallPart});
        auto shot = newRect(e.stage().root(), 0, 0, 4, 4);
        FixtureDef shotPart = FixtureDef::circle(2);
        shotPart.isSensor = c.shotIsSensor;
        shotPart.filter = {.categoryBits = 0x0002, .maskBits = c.shotMask};
        w.addBody(*shot, BodyType::Dynamic, {shotPart});
        w.setBullet(*shot, c.bullet);
        int began = 0, ended = 0;
        w.addCollisionListener(*shot, [&](const CollisionEvent& ev) {
            began += ev.began();
            ended += !ev.began();
        });
        w.setLinearVelocity(*shot, 3000, 0);  // 50 units a step: it would pass between steps
        e.stepFrames(6);
        EXPECT_EQ(began, c.meetings);
        if (c.shotIsSensor) {
            // A sensor shot flies on: it is held back one step where it met the wall at most.
            EXPECT_GT(shot->x, 200);
            EXPECT_EQ(ended, began);
        }
    }
}

}  // namespace
