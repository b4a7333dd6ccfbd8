#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

using namespace platform;

namespace {
struct Recorder : FrameHook {
    std::vector<std::string>* log;
    void step(double) override { log->push_back("physics"); }
    void dispatchEvents() override { log->push_back("collisions"); }
    void applyDeferred() override { log->push_back("deferred"); }
};
struct RenderRecorder : RenderHook {
    std::vector<std::string>* log;
    void render(Stage&) override { log->push_back("render"); }
};
}  // namespace

TEST(FrameOrder, OneFrameRunsEveryPhaseInOrder) {
    Engine engine;
    std::vector<std::string> order;
    auto target = newRect(engine.stage().root(), 0, 0, 50, 50);
    target->addTouchListener([&](const TouchEvent&) {
        order.push_back("input");
        return true;
    });
    engine.timers().performWithDelay(engine.stage().root(), 0, [&] { order.push_back("timer"); });
    Tween t;
    t.time = 0;
    t.onComplete = [&] { order.push_back("transition"); };
    engine.transitions().to(*target, t);
    engine.frameListeners().add(engine.stage().root(), [&] { order.push_back("frame"); });
    Recorder hook;
    hook.log = &order;
    engine.addFrameHook(&hook);
    RenderRecorder render;
    render.log = &order;
    engine.setRenderHook(&render);
    engine.input().injectTouch(0, TouchPhase::Began, 0, 0);
    engine.step();
    engine.removeFrameHook(&hook);
    engine.setRenderHook(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "transition", "frame", "physics",
                                               "collisions", "deferred", "render"}));
}

TEST(FrameOrder, ListenersMayRemoveThemselvesAndAddOthersForTheNextFrame) {
    Engine engine;
    auto& fl = engine.frameListeners();
    auto& root = engine.stage().root();
    std::vector<std::string> order;
    FrameHandle first;
    first = fl.add(root, [&] {
        order.push_back("first");
        fl.remove(first);
        fl.add(root, [&] { order.push_back("added"); });
    });
    fl.add(root, [&] { order.push_back("second"); });
    engine.step();
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "second", "added"}));
}
