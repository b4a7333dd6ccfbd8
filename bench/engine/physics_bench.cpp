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

// The retype and hull paths against the bare library doing the same work. The storm above, and
// every frame: the walker frozen a frame ago thawed and given its speed back, the next one
// frozen (the engine's in a collision handler, so the retypes and the velocity wait for the end
// of the delivery; the library's after its step, which is where the engine applies them), and
// one rock rebuilt from a hand-made outline (a corner a hair inside an edge, two corners 0.1
// apart), which the engine welds and hulls and the library's own polygon set-up takes as it is.
// Both count each contact event once. range(0): 0 the bare library, 1 the engine. The engine's
// frame should stay within 1.15 times the library's.
//
// Its includes stand here so that the benchmark reads, and merges, as one piece.
#include <box2d/box2d.h>

#include "platform/core/log.hpp"

static void BM_PhysicsRetypeAndHullStorm(benchmark::State& state) {
    const bool engineSide = state.range(0) == 1;
    constexpr int kWalkers = 200, kRocks = 46;
    constexpr double kPx = PhysicsWorld::kPixelsPerMetre;
    std::vector<Point> outline;
    for (int k = 0; k < 6; ++k) {
        double a = k * std::numbers::pi / 3;
        outline.push_back({6 * std::cos(a), 6 * std::sin(a)});
    }
    outline.insert(outline.begin() + 1, {(outline[0].x + outline[1].x) / 2 - 0.0001,
                                         (outline[0].y + outline[1].y) / 2 - 0.0001});
    outline.push_back({outline.back().x + 0.1, outline.back().y});
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> ux(20, 364), uy(20, 196), speed(-150, 150);
    std::vector<Point> rockAt, walkerAt, walkerV;
    for (int i = 0; i < kRocks; ++i) rockAt.push_back({ux(rng), uy(rng)});
    for (int i = 0; i < kWalkers; ++i) {
        walkerAt.push_back({ux(rng), uy(rng)});
        walkerV.push_back({speed(rng), speed(rng)});
    }
    const Point walls[4][2] = {{{192, -5}, {400, 10}},
                               {{192, 221}, {400, 10}},
                               {{-5, 108}, {10, 230}},
                               {{389, 108}, {10, 230}}};
    long events = 0;
    int frames = 0;
    auto quiet = setLogSink([](std::string_view) {});  // the hull's note, once a rebuild

    if (engineSide) {
        Engine engine;
        PhysicsWorld world{engine};
        auto& root = engine.stage().root();
        auto box = [](double w, double h) {
            return FixtureDef::polygon(
                {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}});
        };
        for (auto& w : walls) {
            auto r = newRect(root, w[0].x, w[0].y, w[1].x, w[1].y);
            world.addBody(*r, BodyType::Static, {box(w[1].x, w[1].y)});
        }
        FixtureDef rockShape = FixtureDef::polygon(outline);
        rockShape.filter.categoryBits = 0x0002;
        std::vector<std::shared_ptr<Rect>> rocks, walkers;
        for (Point p : rockAt) {
            rocks.push_back(newRect(root, p.x, p.y, 12, 12));
            world.addBody(*rocks.back(), BodyType::Static, {rockShape});
        }
        for (int i = 0; i < kWalkers; ++i) {
            auto w = newRect(root, walkerAt[i].x, walkerAt[i].y, 16, 24);
            FixtureDef feet = FixtureDef::circle(4);
            feet.friction = 0;
            feet.bounce = 1;
            FixtureDef hurt = FixtureDef::box(8, 12, 0, -8);
            hurt.isSensor = true;
            world.addBody(*w, BodyType::Dynamic, {feet, hurt});
            world.setFixedRotation(*w, true);
            world.setLinearVelocity(*w, walkerV[i].x, walkerV[i].y);
            walkers.push_back(w);
        }
        bool retyped = false;
        // Thaws the walker frozen a frame ago, gives it its speed back and freezes the next.
        world.addGlobalCollisionListener([&](const CollisionEvent&) {
            ++events;
            if (retyped) return;
            retyped = true;
            const int thawed = (frames + kWalkers - 1) % kWalkers;
            world.setBodyType(*walkers[thawed], BodyType::Dynamic);
            world.setLinearVelocity(*walkers[thawed], walkerV[thawed].x, walkerV[thawed].y);
            world.setBodyType(*walkers[frames % kWalkers], BodyType::Static);
        });
        auto frame = [&] {
            retyped = false;
            Rect& rock = *rocks[frames % kRocks];
            world.removeBody(rock);
            world.addBody(rock, BodyType::Static, {rockShape});
            world.step(Engine::kFrameMs);
            world.dispatchEvents();
            world.applyDeferred();
            ++frames;
        };
        for (int i = 0; i < 60; ++i) frame();
        events = 0;
        for (auto _ : state) frame();
    } else {
        struct Counter : b2ContactListener {
            long* events;
            void BeginContact(b2Contact*) override { ++*events; }
            void EndContact(b2Contact*) override { ++*events; }
        } counter;
        counter.events = &events;
        b2World world(b2Vec2(0, 0));
        world.SetContactListener(&counter);
        world.SetAllowSleeping(false);
        auto body = [&](Point at, b2BodyType type) {
            b2BodyDef d;
            d.type = type;
            d.position.Set(static_cast<float>(at.x / kPx), static_cast<float>(at.y / kPx));
            d.allowSleep = false;
            return world.CreateBody(&d);
        };
        for (auto& w : walls) {
            b2PolygonShape s;
            s.SetAsBox(static_cast<float>(w[1].x / 2 / kPx), static_cast<float>(w[1].y / 2 / kPx));
            b2FixtureDef f;
            f.shape = &s;
            f.friction = 0.3f;  // the engine's default material
            body(w[0], b2_staticBody)->CreateFixture(&f);
        }
        std::vector<b2Vec2> rockCorners;
        for (Point p : outline) {
            rockCorners.push_back({static_cast<float>(p.x / kPx), static_cast<float>(p.y / kPx)});
        }
        auto makeRock = [&](Point at) {
            b2PolygonShape s;
            s.Set(rockCorners.data(), static_cast<int32>(rockCorners.size()));
            b2FixtureDef f;
            f.shape = &s;
            f.friction = 0.3f;
            f.filter.categoryBits = 0x0002;
            b2Body* b = body(at, b2_staticBody);
            b->CreateFixture(&f);
            return b;
        };
        std::vector<b2Body*> rocks, walkers;
        for (Point p : rockAt) rocks.push_back(makeRock(p));
        for (int i = 0; i < kWalkers; ++i) {
            b2Body* b = body(walkerAt[i], b2_dynamicBody);
            b->SetFixedRotation(true);
            b2CircleShape feet;
            feet.m_radius = static_cast<float>(4 / kPx);
            b2FixtureDef fd;
            fd.shape = &feet;
            fd.friction = 0;
            fd.restitution = 1;
            fd.density = 1;
            b->CreateFixture(&fd);
            b2PolygonShape hurt;
            hurt.SetAsBox(static_cast<float>(4 / kPx), static_cast<float>(6 / kPx),
                          b2Vec2(0, static_cast<float>(-8 / kPx)), 0);
            b2FixtureDef hd;
            hd.shape = &hurt;
            hd.isSensor = true;
            hd.density = 1;
            b->CreateFixture(&hd);
            b->SetLinearVelocity(
                {static_cast<float>(walkerV[i].x / kPx), static_cast<float>(walkerV[i].y / kPx)});
            walkers.push_back(b);
        }
        auto frame = [&] {
            const int r = frames % kRocks;
            world.DestroyBody(rocks[r]);
            rocks[r] = makeRock(rockAt[r]);
            world.Step(static_cast<float>(PhysicsWorld::kStepSeconds), 8, 3);
            const int thawed = (frames + kWalkers - 1) % kWalkers;
            walkers[thawed]->SetType(b2_dynamicBody);
            walkers[thawed]->SetLinearVelocity({static_cast<float>(walkerV[thawed].x / kPx),
                                                static_cast<float>(walkerV[thawed].y / kPx)});
            walkers[frames % kWalkers]->SetType(b2_staticBody);
            ++frames;
        };
        for (int i = 0; i < 60; ++i) frame();
        events = 0;
        for (auto _ : state) frame();
    }
    setLogSink(std::move(quiet));
    state.counters["contact events/step"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsRetypeAndHullStorm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
