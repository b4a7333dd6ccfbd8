// The physics step of a busy screen, through the engine and, as its bare twin, the same bodies
// straight through Box2D, in two storms:
//  - BM_PhysicsStepContactStorm: walkers bouncing between walls and rocks, each walker hearing
//    its own contacts.
//  - BM_PhysicsRetypeAndHullStorm: the same screen while, every frame, a collision handler
//    thaws the walker frozen a frame ago and freezes the next, and one rock is rebuilt from a
//    hand-made outline. The engine's frame should stay within 1.15 times the library's.
// Each runs both worlds in turns, one frame each per iteration, and reports the engine's time
// with `ratio_to_bare` (see bare_ratio.hpp); its twin with `Bare` appended times the bare world
// alone. Both worlds are built from one plan, in the same order with the same numbers and the
// engine's settings (no sleeping, none of the solver's continuous pass), and take the same steps:
// `same_motion` is 1 when every walker stands where its bare twin does after the run, and
// `same_events` when both heard as many contact events (the retype storm adds `same_retypes`: its
// handler retyped walkers in as many frames as the bare loop did). A twin that did other work
// gives no ratio: the benchmark then fails with the reason.
//
// The walkers are slow enough (at most 75 px/s along each axis, given back to one walker a frame
// so that the storm keeps going) that none moves farther in a step than its feet's radius: the
// engine's tunnelling sweep looks at every walker and moves none, as the bare loop has no such
// sweep to move them.
#include <box2d/box2d.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "bare_ratio.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

using namespace platform;

namespace {

constexpr double kPixelsPerMetre = PhysicsWorld::kPixelsPerMetre;

// A busy screen: 200 walkers (solid feet circle and a sensor hurt box, like every enemy) bouncing
// around one screen between 50 static polygon bodies (4 walls and 46 rocks), so that contacts
// begin and end all the time. All in pixels.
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
    // The hexagon as drawn by hand: a corner a hair inside an edge, and two corners 0.05 apart.
    // The engine welds and hulls it, and so does the library's own polygon set-up when handed it
    // as it is; both keep the hexagon. (Corners 0.1 apart would be welded by the engine alone,
    // which welds within the solver's slop where the library welds within half of it.)
    std::vector<Point> handDrawn;
    static constexpr double kFeetRadius = 4;
    static constexpr double kHurtWidth = 8, kHurtHeight = 12, kHurtY = -8;
    static constexpr std::uint16_t kRockCategory = 0x0002;
    static constexpr int kSettleFrames = 60;

    StormPlan() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> ux(20, 364), uy(20, 196), speed(-75, 75);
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
        handDrawn = hexagon;
        handDrawn.insert(handDrawn.begin() + 1, {(hexagon[0].x + hexagon[1].x) / 2 - 0.0001,
                                                 (hexagon[0].y + hexagon[1].y) / 2 - 0.0001});
        handDrawn.push_back({hexagon.back().x + 0.05, hexagon.back().y});
    }

    static std::vector<Point> corners(const Box& b) {
        return {{-b.w / 2, -b.h / 2}, {b.w / 2, -b.h / 2}, {b.w / 2, b.h / 2}, {-b.w / 2, b.h / 2}};
    }

    // Frame `frame` of the retype storm thaws walker `thawed` and freezes walker `frozen`.
    struct Retype {
        std::size_t thawed, frozen;
    };
    Retype retypeAt(long frame) const {
        const auto n = static_cast<long>(walkers.size());
        return {static_cast<std::size_t>((frame + n - 1) % n), static_cast<std::size_t>(frame % n)};
    }
    // Frame `frame` gives walker `kickedAt(frame)` its first speed back, so that the storm, whose
    // slow bounces lose their speed, keeps going.
    std::size_t kickedAt(long frame) const {
        return static_cast<std::size_t>(frame % static_cast<long>(walkers.size()));
    }
    std::size_t rebuiltRockAt(long frame) const {
        return static_cast<std::size_t>(frame % static_cast<long>(rocks.size()));
    }
};

const StormPlan& plan() {
    static const StormPlan p;
    return p;
}

// Runs the frames that bring a storm from its plan to full swing.
template <class World>
void settle(World& world) {
    for (int i = 0; i < StormPlan::kSettleFrames; ++i) world.frame();
}

// The plan's bodies in the engine, its rocks of the given outline, and the physics part of the
// engine's frame.
struct Storm {
    Engine engine;
    PhysicsWorld world{engine};
    FixtureDef rockShape;
    std::vector<std::shared_ptr<Rect>> rocks, walkers;
    long events = 0;

    explicit Storm(const std::vector<Point>& rockOutline)
        : rockShape(FixtureDef::polygon(rockOutline)) {
        const StormPlan& p = plan();
        rockShape.filter.categoryBits = StormPlan::kRockCategory;
        auto& root = engine.stage().root();
        for (const auto& b : p.walls) {
            auto r = newRect(root, b.x, b.y, b.w, b.h);
            world.addBody(*r, BodyType::Static, {FixtureDef::polygon(StormPlan::corners(b))});
        }
        for (const Point& at : p.rocks) {
            rocks.push_back(newRect(root, at.x, at.y, 12, 12));
            world.addBody(*rocks.back(), BodyType::Static, {rockShape});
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
            walkers.push_back(w);
        }
    }

    void frame() {
        const StormPlan& p = plan();
        const std::size_t kicked = p.kickedAt(ticks_++);
        world.setLinearVelocity(*walkers[kicked], p.walkers[kicked].vx, p.walkers[kicked].vy);
        world.step(Engine::kFrameMs);
        world.dispatchEvents();
        world.applyDeferred();
    }

  private:
    long ticks_ = 0;
};

// Every walker with its own collision listener, as every enemy has.
struct ContactStorm : Storm {
    ContactStorm() : Storm(plan().hexagon) {
        for (const auto& w : walkers) {
            world.addCollisionListener(*w, [this](const CollisionEvent&) { ++events; });
        }
        settle(*this);
    }
};

// One global listener that counts every event and, at the first of each frame, thaws the walker
// frozen a frame ago, gives it its speed back and freezes the next (the engine holds these until
// the delivery ends); and before each step one rock rebuilt from the hand-drawn outline.
class RetypeStorm : public Storm {
  public:
    long retypes = 0;

    RetypeStorm() : Storm(plan().handDrawn) {
        world.addGlobalCollisionListener([this](const CollisionEvent&) {
            ++events;
            if (retyped_) return;
            retyped_ = true;
            ++retypes;
            const StormPlan& p = plan();
            const auto [thawed, frozen] = p.retypeAt(frames_);
            world.setBodyType(*walkers[thawed], BodyType::Dynamic);
            world.setLinearVelocity(*walkers[thawed], p.walkers[thawed].vx, p.walkers[thawed].vy);
            world.setBodyType(*walkers[frozen], BodyType::Static);
        });
        settle(*this);
    }

    void frame() {
        retyped_ = false;
        Rect& rock = *rocks[plan().rebuiltRockAt(frames_)];
        world.removeBody(rock);
        world.addBody(rock, BodyType::Static, {rockShape});
        Storm::frame();
        ++frames_;
    }

  private:
    long frames_ = 0;
    bool retyped_ = false;
};

// The same bodies made directly in Box2D, in the same order and with the same conversions, and
// what a hand-written game loop does around the step: copy every walker's position out for
// drawing. What it counts as contact events is up to the storm.
class BareStorm : public b2ContactListener {
  public:
    long events = 0;
    std::vector<Point> placed;  // walker positions in pixels, after each step

    explicit BareStorm(const std::vector<Point>& rockOutline) : rockCorners_(metres(rockOutline)) {
        const StormPlan& p = plan();
        world_.SetContactListener(this);
        // The engine's settings: no sleeping, and none of the solver's own continuous pass (the
        // engine sweeps only bodies fast enough to pass through something, and no walker is).
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(false);
        for (const auto& b : p.walls) {
            staticPolygon(b.x, b.y, metres(StormPlan::corners(b)), 0x0001);
        }
        for (const Point& at : p.rocks) rocks_.push_back(rock(at));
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
    }

    void frame() {
        const StormPlan& p = plan();
        const std::size_t kicked = p.kickedAt(ticks_++);
        walkers_[kicked]->SetLinearVelocity(metres(p.walkers[kicked].vx, p.walkers[kicked].vy));
        world_.Step(static_cast<float>(PhysicsWorld::kStepSeconds), 8, 3);
        for (std::size_t i = 0; i < walkers_.size(); ++i) {
            const b2Vec2& p = walkers_[i]->GetPosition();
            placed[i] = {static_cast<double>(p.x) * kPixelsPerMetre,
                         static_cast<double>(p.y) * kPixelsPerMetre};
        }
    }

  protected:
    static constexpr uintptr_t kWalker = 1;

    static float metres(double px) { return static_cast<float>(px / kPixelsPerMetre); }
    static b2Vec2 metres(double x, double y) { return {metres(x), metres(y)}; }
    static std::vector<b2Vec2> metres(const std::vector<Point>& outline) {
        std::vector<b2Vec2> m;
        for (const Point& v : outline) m.push_back(metres(v.x, v.y));
        return m;
    }

    b2Body* rock(const Point& at) {
        return staticPolygon(at.x, at.y, rockCorners_, StormPlan::kRockCategory);
    }

    b2World world_{b2Vec2(0, 0)};
    std::vector<b2Body*> rocks_, walkers_;

  private:
    b2Body* staticPolygon(double x, double y, const std::vector<b2Vec2>& outline,
                          std::uint16_t category) {
        b2BodyDef def;
        def.position = metres(x, y);
        def.allowSleep = false;
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape shape;
        shape.Set(outline.data(), static_cast<int32>(outline.size()));
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1;
        fd.friction = 0.3f;
        fd.filter.categoryBits = category;
        body->CreateFixture(&fd);
        return body;
    }

    std::vector<b2Vec2> rockCorners_;
    long ticks_ = 0;
};

// Counts each walker's contacts as they begin and end, as the engine's listeners hear them.
class BareContactStorm : public BareStorm {
  public:
    BareContactStorm() : BareStorm(plan().hexagon) { settle(*this); }

    void BeginContact(b2Contact* c) override { count(c); }
    void EndContact(b2Contact* c) override { count(c); }

  private:
    void count(b2Contact* c) {
        events += (c->GetFixtureA()->GetBody()->GetUserData().pointer == kWalker) +
                  (c->GetFixtureB()->GetBody()->GetUserData().pointer == kWalker);
    }
};

// Counts every contact event once and does the retype storm's changes itself: the rock before
// the step, the walkers after it (where the engine applies what its handler asked for).
class BareRetypeStorm : public BareStorm {
  public:
    long retypes = 0;

    BareRetypeStorm() : BareStorm(plan().handDrawn) { settle(*this); }

    void frame() {
        const StormPlan& p = plan();
        const std::size_t r = p.rebuiltRockAt(frames_);
        // As the engine does before it takes a body out: the proxies that the last frame's
        // retypes moved are paired first, so that the removal need not search for them.
        const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
        world_.DestroyBody(rocks_[r]);
        rocks_[r] = rock(p.rocks[r]);
        BareStorm::frame();
        const auto [thawed, frozen] = p.retypeAt(frames_);
        walkers_[thawed]->SetType(b2_dynamicBody);
        walkers_[thawed]->SetLinearVelocity(metres(p.walkers[thawed].vx, p.walkers[thawed].vy));
        walkers_[frozen]->SetType(b2_staticBody);
        ++retypes;
        ++frames_;
    }

    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }

  private:
    long frames_ = 0;
};

// The log stays silent while alive: the engine notes every hand-drawn outline it trims.
class QuietLog {
  public:
    QuietLog() : kept_(setLogSink([](std::string_view) {})) {}
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    ~QuietLog() { setLogSink(std::move(kept_)); }

  private:
    LogSink kept_;
};

void reportPerStep(benchmark::State& state, const char* name, long count) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(count) /
                           static_cast<double>(std::max<std::int64_t>(1, state.iterations())));
}

// Whether every walker stands where its bare twin does.
template <class EngineStorm, class BareTwin>
bool sameMotion(const EngineStorm& storm, const BareTwin& bare) {
    for (std::size_t i = 0; i < storm.walkers.size(); ++i) {
        if (storm.walkers[i]->x != bare.placed[i].x || storm.walkers[i]->y != bare.placed[i].y) {
            return false;
        }
    }
    return true;
}

// Both worlds one frame each per iteration, in turns; then whether they did the same. A twin
// that does other work than the engine gives no ratio: the benchmark skips itself, before the
// timing when the settling frames already differ, after it when the run drifted apart.
template <class EngineStorm, class BareTwin>
void runInTurns(benchmark::State& state, EngineStorm& storm, BareTwin& bare,
                const char* eventsName) {
    if (!sameMotion(storm, bare) || storm.events != bare.events) {
        state.SkipWithError("the bare twin does other work: its settling frames differ");
        return;
    }
    const long before = storm.events, bareBefore = bare.events;
    {
        BareRatio ratio(state);
        for (auto _ : state) ratio.iteration([&] { storm.frame(); }, [&] { bare.frame(); });
    }
    reportPerStep(state, eventsName, storm.events - before);
    const bool motion = sameMotion(storm, bare);
    const bool events = storm.events - before == bare.events - bareBefore;
    state.counters["same_motion"] = motion ? 1 : 0;
    state.counters["same_events"] = events ? 1 : 0;
    if (!motion || !events) state.SkipWithError("the bare twin did other work than the engine");
}

template <class BareTwin>
void runBare(benchmark::State& state, BareTwin& bare, const char* eventsName) {
    const long before = bare.events;
    for (auto _ : state) bare.frame();
    reportPerStep(state, eventsName, bare.events - before);
}

void BM_PhysicsStepContactStorm(benchmark::State& state) {
    ContactStorm storm;
    BareContactStorm bare;
    runInTurns(state, storm, bare, "listener calls/step");
}
BENCHMARK(BM_PhysicsStepContactStorm)->Unit(benchmark::kMillisecond);

void BM_PhysicsStepContactStormBare(benchmark::State& state) {
    BareContactStorm bare;
    runBare(state, bare, "listener calls/step");
}
BENCHMARK(BM_PhysicsStepContactStormBare)->Unit(benchmark::kMillisecond);

void BM_PhysicsRetypeAndHullStorm(benchmark::State& state) {
    QuietLog quiet;
    RetypeStorm storm;
    BareRetypeStorm bare;
    runInTurns(state, storm, bare, "contact events/step");
    state.counters["same_retypes"] = storm.retypes == bare.retypes ? 1 : 0;
}
BENCHMARK(BM_PhysicsRetypeAndHullStorm)->Unit(benchmark::kMillisecond);

void BM_PhysicsRetypeAndHullStormBare(benchmark::State& state) {
    BareRetypeStorm bare;
    runBare(state, bare, "contact events/step");
}
BENCHMARK(BM_PhysicsRetypeAndHullStormBare)->Unit(benchmark::kMillisecond);

}  // namespace
