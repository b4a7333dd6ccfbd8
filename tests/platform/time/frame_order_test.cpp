/*
 * Drives a real Engine one step at a time and checks when each kind of callback runs. The first
 * test has every callback append a word to one shared vector, so a single step spells out the
 * phase order. The other two cover work begun inside a frame: listeners added or removed while
 * listeners run, and transitions created from a timer, a touch or a frame listener. Time moves
 * only through engine.step(), so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

using namespace platform;

namespace {
struct Recorder : FrameHook {
    // Has no initial value, so it must be set before the engine steps with this hook attached.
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
    // With zero duration the transition completes in the first step, as the zero-delay timer fires
    // in it.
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
    // The hooks are locals declared after the engine and die before it, so they are detached while
    // still alive.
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
    // Captured by reference because the handle is assigned only after the lambda has been built.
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

// A transition starts at the time of the frame it is made in, in whichever phase, and first
// moves on the next frame: one of 400 ms made by a timer, by input or by a listener ends 400 ms
// after the frame that made it, never a frame sooner.
TEST(FrameOrder, ATransitionMadeInAFrameFirstMovesOnTheNextFrame) {
    Engine engine;
    auto& root = engine.stage().root();
    const double frameMs = Engine::kFrameMs;
    struct Made {
        std::shared_ptr<DisplayObject> obj;
        double at = -1, doneAt = -1;
    };
    Made byTimer, byInput, byListener;
    auto make = [&](Made& m) {
        m.obj = newRect(root, 0, 0, 10, 10);
        m.at = engine.timers().now();
        Tween t;
        t.x = 400;
        t.time = 400;
        // Frame time is read at both ends, so doneAt - at is the duration in engine time.
        t.onComplete = [&m, &engine] { m.doneAt = engine.timers().now(); };
        engine.transitions().to(*m.obj, t);
    };
    engine.step();
    engine.timers().performWithDelay(root, 50, [&] { make(byTimer); });
    auto pad = newRect(root, 200, 100, 20, 20);
    pad->addTouchListener([&](const TouchEvent&) {
        // The check on at keeps a further touch event from replacing the object being measured.
        if (byInput.at < 0) make(byInput);
        return true;
    });
    FrameHandle once;
    once = engine.frameListeners().add(root, [&] {
        if (engine.timers().now() < 100) return;
        engine.frameListeners().remove(once);
        make(byListener);
    });
    while (byTimer.at < 0) engine.step();
    EXPECT_DOUBLE_EQ(byTimer.obj->x, 0);  // made in this frame's timers, not yet moved
    engine.step();
    // 400 units in 400 ms is one unit per millisecond, so after one frame x equals frameMs.
    EXPECT_NEAR(byTimer.obj->x, frameMs, 1e-9);
    for (int i = 0; i < 6; ++i) engine.step();
    engine.input().injectTouch(0, TouchPhase::Began, 205, 105);
    engine.step();
    ASSERT_TRUE(byInput.obj);
    EXPECT_DOUBLE_EQ(byInput.obj->x, 0);
    for (int i = 0; i < 40; ++i) engine.step();
    for (const Made* m : {&byTimer, &byInput, &byListener}) {
        ASSERT_GE(m->at, 0);
        // Half a frame of tolerance fails an end one whole frame early or late; a transition that
        // never ended leaves doneAt at -1 and fails too.
        EXPECT_NEAR(m->doneAt - m->at, 400, frameMs / 2);
    }
}
