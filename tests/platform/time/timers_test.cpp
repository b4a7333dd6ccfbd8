#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"

using namespace platform;

namespace {
struct TimersTest : ::testing::Test {
    Engine engine;
    Group& root = engine.stage().root();
    Timers& t = engine.timers();
    std::vector<std::string> fired;
};
}  // namespace

TEST_F(TimersTest, FiresOnFirstFrameAtOrAfterDueInDueThenCreationOrder) {
    t.performWithDelay(root, 40, [&] { fired.push_back("b40"); });
    t.performWithDelay(root, 30, [&] { fired.push_back("a30"); });
    t.performWithDelay(root, 40, [&] { fired.push_back("c40"); });
    engine.step();  // 16.7
    engine.step();  // 33.3: a30 only
    EXPECT_EQ(fired, (std::vector<std::string>{"a30"}));
    engine.step();  // 50: both 40s, creation order
    EXPECT_EQ(fired, (std::vector<std::string>{"a30", "b40", "c40"}));
}

TEST_F(TimersTest, RepeatingTimerRunsAtMostOncePerFrame) {
    int n = 0;
    auto h = t.performWithDelay(
        root, 1.33, [&] { ++n; }, 0);
    engine.stepFrames(10);
    EXPECT_EQ(n, 10);
    t.cancel(h);
    engine.stepFrames(3);
    EXPECT_EQ(n, 10);

    int three = 0;
    t.performWithDelay(
        root, 100, [&] { ++three; }, 3);
    engine.advanceMs(1000);
    EXPECT_EQ(three, 3);
}

TEST_F(TimersTest, PauseKeepsRemainingTimeAndResumeRestartsFromIt) {
    bool done = false;
    auto h = t.performWithDelay(root, 500, [&] { done = true; });
    engine.advanceMs(200);  // 200 ms in: 300 left
    EXPECT_NEAR(t.pause(h), 300, 1e-6);
    engine.advanceMs(2000);
    EXPECT_FALSE(done);
    double resumedAt = engine.now();
    EXPECT_NEAR(t.resume(h), 300, 1e-6);
    while (!done) engine.step();
    EXPECT_GE(engine.now() - resumedAt, 300 - 1e-6);
    EXPECT_LT(engine.now() - resumedAt, 300 + Engine::kFrameMs);
    // On a fired timer every operation does nothing.
    EXPECT_EQ(t.pause(h), 0);
    EXPECT_EQ(t.resume(h), 0);
    t.cancel(h);
    EXPECT_FALSE(t.isActive(h));
}

TEST_F(TimersTest, CallbacksMayCancelThemselvesOthersAndCreateTimersForLaterFrames) {
    TimerHandle self, other;
    int selfRuns = 0, otherRuns = 0, childRuns = 0;
    self = t.performWithDelay(
        root, 10,
        [&] {
            ++selfRuns;
            t.cancel(self);
            t.cancel(other);
            t.performWithDelay(root, 0, [&] { ++childRuns; });
        },
        0);
    other = t.performWithDelay(root, 10, [&] { ++otherRuns; });
    engine.step();
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(otherRuns, 0);
    EXPECT_EQ(childRuns, 0);  // made inside a callback: not in this frame
    engine.stepFrames(3);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(childRuns, 1);
}

TEST_F(TimersTest, PauseAllResumeAllLeavesIndividuallyPausedTimersPaused) {
    int a = 0, b = 0, c = 0;
    auto ha = t.performWithDelay(root, 100, [&] { ++a; });
    auto hb = t.performWithDelay(root, 100, [&] { ++b; });
    auto hc = t.performWithDelay(root, 100, [&] { ++c; });
    t.pause(hb);
    t.pauseAll();
    t.pause(hc);  // paused on its own while everything is held: the pause is its own now
    engine.advanceMs(500);
    t.resumeAll();
    engine.advanceMs(150);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(t.isPaused(hb));
    EXPECT_TRUE(t.isPaused(hc));
    t.resume(hb);
    t.resume(hc);
    engine.advanceMs(150);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    (void)ha;
}

TEST_F(TimersTest, RemovingTheOwnerCancelsItsTimers) {
    auto g = newGroup(root);
    auto child = newRect(*g, 0, 0, 1, 1);
    int n = 0;
    auto h = t.performWithDelay(
        *child, 50, [&] { ++n; }, 0);
    t.performWithDelay(*g, 50, [&] { ++n; });
    g->removeSelf();
    EXPECT_FALSE(t.isActive(h));
    engine.advanceMs(500);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(t.pending(), 0u);
}

// Among many running timers, one cancelled and one that has fired let go of what their callbacks
// hold by the end of the frame, while the running ones keep their handles and their order.
TEST_F(TimersTest, AnEndedTimerLetsGoOfItsCallbackAmongRunningOnes) {
    std::vector<TimerHandle> running;
    std::vector<int> ticks(8, 0);
    for (int i = 0; i < 8; ++i) {
        running.push_back(t.performWithDelay(
            root, 1, [&ticks, i] { ++ticks[i]; }, 0));
    }
    auto cancelledToken = std::make_shared<int>(0), firedToken = std::make_shared<int>(0);
    auto cancelled = t.performWithDelay(root, 50, [cancelledToken] { ++*cancelledToken; });
    t.performWithDelay(root, 1, [firedToken] { ++*firedToken; });
    t.cancel(cancelled);
    engine.step();
    EXPECT_EQ(cancelledToken.use_count(), 1);
    EXPECT_EQ(firedToken.use_count(), 1);
    EXPECT_EQ(*firedToken, 1);
    t.cancel(running[3]);
    EXPECT_FALSE(t.isActive(running[3]));
    EXPECT_TRUE(t.isActive(running[4]));
    engine.stepFrames(2);
    EXPECT_EQ(ticks, (std::vector<int>{3, 3, 3, 1, 3, 3, 3, 3}));
    EXPECT_EQ(*cancelledToken, 0);
    EXPECT_EQ(t.pending(), 7u);
}

// Most timers carry no tag; cancelling by an empty tag must not take them all.
TEST_F(TimersTest, CancelByTagTakesOnlyThatTag) {
    int untagged = 0, shake = 0;
    t.performWithDelay(root, 50, [&] { ++untagged; });
    t.performWithDelay(
        root, 50, [&] { ++shake; }, 1, "shake");
    t.cancel(std::string());
    t.cancel(std::string("shake"));
    engine.advanceMs(100);
    EXPECT_EQ(untagged, 1);
    EXPECT_EQ(shake, 0);
}

// Input is dispatched before the timers of the same frame. A timer made by a tap is measured
// from the frame's own time and is never due before the next frame, whatever its delay.
TEST_F(TimersTest, ATimerMadeDuringInputIsNotDueBeforeTheNextFrame) {
    auto button = newRect(root, 0, 0, 50, 50);
    std::vector<std::pair<std::string, std::uint64_t>> runs;  // name, frame it ran in
    button->addTouchListener([&](const TouchEvent& e) {
        if (e.phase != TouchPhase::Began) return true;
        for (double delay : {0.0, 10.0, 20.0}) {
            std::string name = "delay " + std::to_string(static_cast<int>(delay));
            t.performWithDelay(root, delay, [&, name] {
                runs.push_back({name, engine.frameCount()});
            });
        }
        return true;
    });
    engine.stepFrames(3);
    engine.input().injectTouch(0, TouchPhase::Began, 0, 0);
    engine.step();  // frame 4: the tap
    EXPECT_TRUE(runs.empty());
    engine.stepFrames(3);
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::uint64_t>>{
                        {"delay 0", 5}, {"delay 10", 5}, {"delay 20", 6}}));
    // Between frames (as a test or a deferred change does) a timer of no delay is due at once.
    runs.clear();
    t.performWithDelay(root, 0, [&] { runs.push_back({"between", engine.frameCount()}); });
    engine.step();
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::uint64_t>>{{"between", 8}}));
}
