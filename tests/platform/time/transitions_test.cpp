/*
 * Runs tweens on rectangles under the stage root and checks their fields and callbacks after a set
 * amount of engine time. The tests move that time themselves with step, stepFrames or advanceMs,
 * so expected positions can be worked out from frame counts. Each test has its own engine; it
 * describes the motion in a Tween, hands it to Transitions, and may pause, resume, cancel or
 * remove between frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

using namespace platform;

namespace {
// The references are taken from engine, so engine has to be declared, and thereby constructed,
// before them.
struct TransitionsTest : ::testing::Test {
    Engine engine;
    Group& root = engine.stage().root();
    Transitions& tr = engine.transitions();
};
}  // namespace

TEST_F(TransitionsTest, ReachesEndValuesWithEachEasingAndCompletesOnce) {
    struct Case {
        const char* name;
        Easing e;
        double atHalf;  // eased progress at t = 0.5
    };
    // x runs from 0 to 100, so eased progress at half time reads directly as a position: inQuad
    // gives 0.5 * 0.5 = 0.25, hence 25, and outExpo gives 1 - 2^-5 = 0.96875, hence 96.875.
    const Case cases[] = {
        {"linear", easing::linear, 0.5},
        {"inQuad", easing::inQuad, 0.25},
        {"outQuad", easing::outQuad, 0.75},
        {"inOutQuad", easing::inOutQuad, 0.5},
        {"outExpo", easing::outExpo, 1 - 1.0 / 32},
        {"inOutCirc", easing::inOutCirc, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = newRect(root, 0, 0, 10, 10);
        int completed = 0;
        Tween tw;
        tw.x = 100;
        tw.alpha = 0;
        tw.time = 1000.0 / 60 * 10;  // ten frames
        tw.easing = c.e;
        tw.onComplete = [&] { ++completed; };
        tr.to(*r, tw);
        engine.stepFrames(5);
        EXPECT_NEAR(r->x, 100 * c.atHalf, 1e-6);
        engine.stepFrames(5);
        EXPECT_DOUBLE_EQ(r->x, 100);
        EXPECT_DOUBLE_EQ(r->alpha, 0);
        // Frames past the end would expose a transition that completes a second time.
        engine.stepFrames(5);
        EXPECT_EQ(completed, 1);
        r->removeSelf();
    }
}

TEST_F(TransitionsTest, DelayDeltaAndFromStartWhereAsked) {
    auto r = newRect(root, 10, 0, 10, 10);
    Tween delta;
    delta.x = 5;
    delta.delta = true;
    delta.delay = 100;
    delta.time = 100;
    tr.to(*r, delta);
    r->x = 20;  // start values are read when the transition starts, after its delay
    engine.advanceMs(300);
    // The start read after the delay is 20, plus the delta of 5; a start read in to() would have
    // given 10 + 5 = 15.
    EXPECT_DOUBLE_EQ(r->x, 25);

    auto s = newRect(root, 0, 0, 10, 10);
    s->alpha = 1;
    Tween from;
    from.alpha = 0;
    from.time = 100;
    // Here the given alpha is the start and the object's present value, 1, is the end. One frame
    // covers about a sixth of the 100 ms, so alpha is still low after it.
    tr.from(*s, from);
    engine.step();
    EXPECT_LT(s->alpha, 0.5);
    engine.advanceMs(200);
    EXPECT_DOUBLE_EQ(s->alpha, 1);
}

TEST_F(TransitionsTest, CancelByHandleTagObjectAndSubtreeLeavesOthersRunning) {
    auto scene = newGroup(root);
    auto inScene = newRect(*scene, 0, 0, 1, 1);
    auto outside = newRect(root, 0, 0, 1, 1);
    auto tagged = newRect(root, 0, 0, 1, 1);
    auto handled = newRect(root, 0, 0, 1, 1);
    int completes = 0, cancels = 0;
    auto make = [&](DisplayObject& o, std::string tag = {}) {
        Tween t;
        t.x = 100;
        t.time = 200;
        t.tag = std::move(tag);
        t.onComplete = [&] { ++completes; };
        t.onCancel = [&] { ++cancels; };
        return tr.to(o, t);
    };
    make(*inScene);
    make(*outside);
    make(*tagged, "shake");
    auto h = make(*handled);
    // Each of the three calls takes one of the four transitions before a frame has run, which
    // leaves outside alone to complete. inScene stays at 0 because cancelling does not jump to the
    // end value.
    tr.cancelWithin(*scene);
    tr.cancel(std::string("shake"));
    tr.cancel(h);
    engine.advanceMs(400);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(cancels, 3);
    EXPECT_DOUBLE_EQ(outside->x, 100);
    EXPECT_DOUBLE_EQ(inScene->x, 0);
}

TEST_F(TransitionsTest, PauseAllHoldsEveryTransitionAndADelayOnlyTransitionStretches) {
    auto r = newRect(root, 0, 0, 1, 1);
    bool done = false;
    Tween wait;  // no properties: a delay tied to the object
    wait.time = 100;
    wait.onComplete = [&] { done = true; };
    tr.to(*r, wait);
    engine.advanceMs(50);
    tr.pauseAll();
    engine.advanceMs(500);
    EXPECT_FALSE(done);
    tr.resumeAll();
    // 50 ms had run before the pause, so 60 more pass the 100 ms mark; the 500 ms spent paused do
    // not count.
    engine.advanceMs(60);
    EXPECT_TRUE(done);
}

TEST_F(TransitionsTest, RemovedObjectsTransitionsNeverCallBack) {
    auto g = newGroup(root);
    auto r = newRect(*g, 0, 0, 1, 1);
    bool called = false;
    Tween t;
    t.x = 10;
    t.time = 100;
    t.onComplete = [&] { called = true; };
    tr.to(*r, t);
    // Removing the group must also end the transition of the child inside it.
    g->removeSelf();
    g.reset();
    r.reset();  // the objects are gone entirely: must not be touched again (ASan)
    engine.advanceMs(300);
    EXPECT_FALSE(called);
    EXPECT_EQ(tr.running(), 0u);
}

TEST_F(TransitionsTest, PauseAndResumeByTagLeaveUntaggedOnesAlone) {
    auto plain = newRect(root, 0, 0, 1, 1);
    auto tagged = newRect(root, 0, 0, 1, 1);
    for (auto* o : {plain.get(), tagged.get()}) {
        Tween t;
        t.x = 100;
        t.time = 100;
        if (o == tagged.get()) t.tag = "pulse";
        tr.to(*o, t);
    }
    // An empty tag matches nothing rather than everything untagged: plain still reaches 100, and
    // the empty resume further down does not release tagged.
    tr.pause(std::string());
    tr.pause(std::string("pulse"));
    engine.advanceMs(200);
    EXPECT_DOUBLE_EQ(plain->x, 100);
    EXPECT_DOUBLE_EQ(tagged->x, 0);
    tr.resume(std::string());
    engine.advanceMs(200);
    EXPECT_DOUBLE_EQ(tagged->x, 0);
    tr.resume(std::string("pulse"));
    engine.advanceMs(200);
    EXPECT_DOUBLE_EQ(tagged->x, 100);
}

// A hit-stop or an application resume lifts what it paused itself and nothing else: an enemy
// frozen by object, handle or tag stays where it is until it is thawed by the same means.
TEST_F(TransitionsTest, ResumeAllLeavesWhatWasPausedOnItsOwnPaused) {
    struct Case {
        const char* name;
        std::function<void(Transitions&, DisplayObject&, TransitionHandle)> freeze, thaw;
    };
    const Case cases[] = {
        {"by object", [](Transitions& t, DisplayObject& o, TransitionHandle) { t.pause(o); },
         [](Transitions& t, DisplayObject& o, TransitionHandle) { t.resume(o); }},
        {"by handle", [](Transitions& t, DisplayObject&, TransitionHandle h) { t.pause(h); },
         [](Transitions& t, DisplayObject&, TransitionHandle h) { t.resume(h); }},
        {"by tag",
         [](Transitions& t, DisplayObject&, TransitionHandle) { t.pause(std::string("walk")); },
         [](Transitions& t, DisplayObject&, TransitionHandle) { t.resume(std::string("walk")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frozen = newRect(root, 0, 0, 1, 1);
        auto runner = newRect(root, 0, 0, 1, 1);
        TransitionHandle h;
        for (auto* o : {frozen.get(), runner.get()}) {
            Tween t;
            t.x = 100;
            t.time = 100 * Engine::kFrameMs;  // one unit a frame
            if (o == frozen.get()) t.tag = "walk";
            auto made = tr.to(*o, t);
            if (o == frozen.get()) h = made;
        }
        engine.stepFrames(10);
        // Both objects stand at 10 here. The stop holds them for five frames, then runner goes on
        // alone to 20, since resumeAll does not undo the pause that frozen has of its own.
        c.freeze(tr, *frozen, h);
        tr.pauseAll();  // the hit-stop
        engine.stepFrames(5);
        tr.resumeAll();
        engine.stepFrames(10);
        EXPECT_NEAR(frozen->x, 10, 1e-9);
        EXPECT_NEAR(runner->x, 20, 1e-9);
        EXPECT_TRUE(tr.isActive(h));
        c.thaw(tr, *frozen, h);
        engine.stepFrames(10);
        EXPECT_NEAR(frozen->x, 20, 1e-9);
        // Lifting a freeze during a hit-stop lets the object go before the stop ends.
        c.freeze(tr, *frozen, h);
        tr.pauseAll();
        c.thaw(tr, *frozen, h);
        // With its own pause lifted, frozen moves from 20 to 30 although the stop is still on;
        // runner had reached 30 before the stop and is held there.
        engine.stepFrames(10);
        EXPECT_NEAR(frozen->x, 30, 1e-9);
        EXPECT_NEAR(runner->x, 30, 1e-9);
        // The cases share one engine, so the stop is lifted and both objects are removed before
        // the next case.
        tr.resumeAll();
        frozen->removeSelf();
        runner->removeSelf();
    }
}
