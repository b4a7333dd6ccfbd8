// The physics step of a busy screen, through the engine and, as its bare twin, the same bodies
// straight through Box2D. BM_PhysicsStepContactStorm runs both worlds in turns, one frame each
// per iteration, and reports the engine's time with `ratio_to_bare` (see bare_ratio.hpp);
// BM_PhysicsStepContactStormBare times the bare world alone. Both worlds are built from one
// plan, in the same order with the same numbers, so they simulate exactly the same thing:
// `same_motion` is 1 when every walker stands where its bare twin does after the run.
#include <box2d/box2d.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "bare_ratio.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

using namespace platform;

namespace {

constexpr double kPixelsPerMetre = PhysicsWorld::kPixelsPerMetre;

// A busy screen: 200 walkers (solid feet circle and a sensor hurt box, like every enemy) bouncing
// around one screen between 50 static polygon bodies (4 walls and 46 rocks), each walker with a
// collision listener, so that contacts begin and end all the time. All in pixels.
struct StormPlan {
    struct Box {
        double x, y, w, h;
    };
    struct Walker {
        double x, y, vx, vy;
    };
    std::vector<Box> walls{
        {192, -5, 400, 10}, {192, 221, 400, 10}, {-5, 108, 10, 230}, {389, 108, 10, 230}};
    std::vector<Point> rocks;
    std::vector<Walker> walkers;
    std::vector<Point> hexagon;  // a rock's outline around its centre
    static constexpr double kFeetRadius = 4;
    static constexpr double kHurtWidth = 8, kHurtHeight = 12, kHurtY = -8;
    static constexpr std::uint16_t kRockCategory = 0x0002;
    static constexpr int kSettleFrames = 60;

    StormPlan() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> ux(20, 364), uy(20, 196), speed(-150, 150);
        for (int i = 0; i < 46; ++i) {
            const double x = ux(rng);
            rocks.push_back({x, uy(rng)});
        }
        for (int i = 0; i < 200; ++i) {
            const double x = ux(rng);
            const double y = uy(rng);
            const double vx = speed(rng);
            walkers.push_back({x, y, vx, speed(rng)});
        }
        for (int k = 0; k < 6; ++k) {
            const double a = k * std::numbers::pi / 3;
            hexagon.push_back({6 * std::cos(a), 6 * std::sin(a)});
        }
    }

    static std::vector<Point> corners(const Box& b) {
        return {{-b.w / 2, -b.h / 2}, {b.w / 2, -b.h / 2}, {b.w / 2, b.h / 2}, {-b.w / 2, b.h / 2}};
    }
};

const StormPlan& plan() {
    static const StormPlan p;
    return p;
}

struct Storm {
    Engine engine;
    PhysicsWorld world{engine};
    std::vector<std::shared_ptr<Rect>> walkers;
    long events = 0;

    Storm() {
        const StormPlan& p = plan();
        auto& root = engine.stage().root();
        for (const auto& b : p.walls) {
            auto r = newRect(root, b.x, b.y, b.w, b.h);
            world.addBody(*r, BodyType::Static, {FixtureDef::polygon(StormPlan::corners(b))});
        }
        for (const Point& at : p.rocks) {
            auto rock = newRect(root, at.x, at.y, 12, 12);
            FixtureDef f = FixtureDef::polygon(p.hexagon);
            f.filter.categoryBits = StormPlan::kRockCategory;
            world.addBody(*rock, BodyType::Static, {f});
        }
        for (const auto& wp : p.walkers) {
            auto w = newRect(root, wp.x, wp.y, 16, 24);
            FixtureDef feet = FixtureDef::circle(StormPlan::kFeetRadius);
            feet.friction = 0;
            feet.bounce = 1;
            FixtureDef hurt = FixtureDef::box(StormPlan::kHurtWidth, StormPlan::kHurtHeight, 0,
                                              StormPlan::kHurtY);
            hurt.isSensor = true;
            world.addBody(*w, BodyType::Dynamic, {feet, hurt});
            world.setFixedRotation(*w, true);
            world.setLinearVelocity(*w, wp.vx, wp.vy);
            world.addCollisionListener(*w, [this](const CollisionEvent&) { ++events; });
            walkers.push_back(w);
        }
        for (int i = 0; i < StormPlan::kSettleFrames; ++i) frame();
    }

    void frame() {
        world.step(Engine::kFrameMs);
        world.dispatchEvents();
        world.applyDeferred();
    }
};

// The same bodies made directly in Box2D, in the same order and with the same conversions, and
// what a hand-written game loop does around the step: count each walker's contacts as they
// begin and end, and copy every walker's position out for drawing.
class BareStorm : public b2ContactListener {
  public:
    long events = 0;
    std::vector<Point> placed;  // walker positions in pixels, after each step

    BareStorm() {
        const StormPlan& p = plan();
        world_.SetContactListener(this);
        world_.SetAllowSleeping(false);
        for (const auto& b : p.walls) staticPolygon(b.x, b.y, StormPlan::corners(b), 0x0001);
        for (const Point& at : p.rocks)
            staticPolygon(at.x, at.y, p.hexagon, StormPlan::kRockCategory);
        for (const auto& wp : p.walkers) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = metres(wp.x, wp.y);
            def.allowSleep = false;
            def.userData.pointer = kWalker;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape feet;
            feet.m_radius = metres(StormPlan::kFeetRadius);
            b2FixtureDef fd;
            fd.shape = &feet;
            fd.density = 1;
            fd.friction = 0;
            fd.restitution = 1;
            body->CreateFixture(&fd);
            b2PolygonShape hurt;
            hurt.SetAsBox(metres(StormPlan::kHurtWidth / 2), metres(StormPlan::kHurtHeight / 2),
                          metres(0, StormPlan::kHurtY), 0);
            b2FixtureDef hd;
            hd.shape = &hurt;
            hd.density = 1;
            hd.friction = 0.3f;
            hd.isSensor = true;
            body->CreateFixture(&hd);
            body->SetFixedRotation(true);
            body->SetLinearVelocity(metres(wp.vx, wp.vy));
            walkers_.push_back(body);
        }
        placed.resize(walkers_.size());
        for (int i = 0; i < StormPlan::kSettleFrames; ++i) frame();
    }

    void frame() {
        world_.Step(static_cast<float>(PhysicsWorld::kStepSeconds), 8, 3);
        for (std::size_t i = 0; i < walkers_.size(); ++i) {
            const b2Vec2& p = walkers_[i]->GetPosition();
            placed[i] = {static_cast<double>(p.x) * kPixelsPerMetre,
                         static_cast<double>(p.y) * kPixelsPerMetre};
        }
    }

    void BeginContact(b2Contact* c) override { count(c); }
    void EndContact(b2Contact* c) override { count(c); }

  private:
    static constexpr uintptr_t kWalker = 1;

    static float metres(double px) { return static_cast<float>(px / kPixelsPerMetre); }
    static b2Vec2 metres(double x, double y) { return {metres(x), metres(y)}; }

    void count(b2Contact* c) {
        events += (c->GetFixtureA()->GetBody()->GetUserData().pointer == kWalker) +
                  (c->GetFixtureB()->GetBody()->GetUserData().pointer == kWalker);
    }

    void staticPolygon(double x, double y, const std::vector<Point>& outline,
                       std::uint16_t category) {
        b2BodyDef def;
        def.position = metres(x, y);
        def.allowSleep = false;
        b2Body* body = world_.CreateBody(&def);
        std::vector<b2Vec2> pts;
        for (const Point& v : outline) {
            pts.push_back({static_cast<float>(v.x / kPixelsPerMetre),
                           static_cast<float>(v.y / kPixelsPerMetre)});
        }
        b2PolygonShape shape;
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.friction = 0.3f;
        fd.filter.categoryBits = category;
        body->CreateFixture(&fd);
    }

    b2World world_{b2Vec2(0, 0)};
    std::vector<b2Body*> walkers_;
};

void reportCalls(benchmark::State& state, long calls) {
    state.counters["listener calls/step"] =
        benchmark::Counter(static_cast<double>(calls) /
                           static_cast<double>(std::max<std::int64_t>(1, state.iterations())));
}

void BM_PhysicsStepContactStorm(benchmark::State& state) {
    Storm storm;
    BareStorm bare;
    const long before = storm.events;
    {
        BareRatio ratio(state);
        for (auto _ : state) ratio.iteration([&] { storm.frame(); }, [&] { bare.frame(); });
    }
    reportCalls(state, storm.events - before);
    bool same = true;
    for (std::size_t i = 0; i < storm.walkers.size(); ++i) {
        same = same && storm.walkers[i]->x == bare.placed[i].x &&
               storm.walkers[i]->y == bare.placed[i].y;
    }
    state.counters["same_motion"] = same ? 1 : 0;
}
BENCHMARK(BM_PhysicsStepContactStorm)->Unit(benchmark::kMillisecond);

void BM_PhysicsStepContactStormBare(benchmark::State& state) {
    BareStorm bare;
    const long before = bare.events;
    for (auto _ : state) bare.frame();
    reportCalls(state, bare.events - before);
}
BENCHMARK(BM_PhysicsStepContactStormBare)->Unit(benchmark::kMillisecond);

}  // namespace
