#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"

using namespace platform;

namespace {

// A busy screen: 200 walkers (solid feet circle and a sensor hurt box, like every enemy) bouncing
// around one screen between 50 static polygon bodies (4 walls and 46 rocks), each walker with a
// collision listener, so that contacts begin and end all the time.
struct Storm {
    Engine engine;
    PhysicsWorld world{engine};
    std::vector<std::shared_ptr<Rect>> walkers;
    long events = 0;

    Storm() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> ux(20, 364), uy(20, 196), speed(-150, 150);
        auto& root = engine.stage().root();
        auto wall = [&](double x, double y, double w, double h) {
            auto r = newRect(root, x, y, w, h);
            world.addBody(
                *r, BodyType::Static,
                {FixtureDef::polygon(
                    {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})});
        };
        wall(192, -5, 400, 10);
        wall(192, 221, 400, 10);
        wall(-5, 108, 10, 230);
        wall(389, 108, 10, 230);
        for (int i = 0; i < 46; ++i) {
            auto rock = newRect(root, ux(rng), uy(rng), 12, 12);
            std::vector<Point> hexagon;
            for (int k = 0; k < 6; ++k) {
                double a = k * std::numbers::pi / 3;
                hexagon.push_back({6 * std::cos(a), 6 * std::sin(a)});
            }
            FixtureDef f = FixtureDef::polygon(hexagon);
            f.filter.categoryBits = 0x0002;
            world.addBody(*rock, BodyType::Static, {f});
        }
        for (int i = 0; i < 200; ++i) {
            auto w = newRect(root, ux(rng), uy(rng), 16, 24);
            FixtureDef feet = FixtureDef::circle(4);
            feet.friction = 0;
            feet.bounce = 1;
            FixtureDef hurt = FixtureDef::box(8, 12, 0, -8);
            hurt.isSensor = true;
            world.addBody(*w, BodyType::Dynamic, {feet, hurt});
            world.setFixedRotation(*w, true);
            world.setLinearVelocity(*w, speed(rng), speed(rng));
            world.addCollisionListener(*w, [this](const CollisionEvent&) { ++events; });
            walkers.push_back(w);
        }
        for (int i = 0; i < 60; ++i) frame();  // let the storm settle in
    }

    void frame() {
        world.step(Engine::kFrameMs);
        world.dispatchEvents();
        world.applyDeferred();
    }
};

void BM_PhysicsStepContactStorm(benchmark::State& state) {
    Storm storm;
    long before = storm.events;
    for (auto _ : state) storm.frame();
    state.counters["listener calls/step"] = benchmark::Counter(
        static_cast<double>(storm.events - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepContactStorm)->Unit(benchmark::kMillisecond);

}  // namespace
