/*
 * Drives scene changes on the engine's simulated clock and checks the order of the lifecycle
 * calls, the refusal of overlapping changes, the fading of both views and the length of an effect.
 * The test scenes append their callbacks to one global list, which the fixture empties before each
 * test. A test starts a change, advances the engine and then reads that list or the scenes' views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "support/log_capture.hpp"

using namespace platform;

namespace {
// Kept outside the scenes, so that a scene's last entry can still be read after it is destroyed.
std::vector<std::string> g_events;

class Recording : public Scene {
  public:
    explicit Recording(std::string n, bool removeOnHide)
        : n_(std::move(n)), removeOnHide_(removeOnHide) {}
    void create(const SceneParams& p) override {
        // A change made without parameters reads as mode=0, which the expected lists count on.
        g_events.push_back(n_ + ".create mode=" + std::to_string(p.getInt("mode")));
        newRect(view(), 0, 0, 10, 10);
        // A repeating timer owned by the scene: it must stop when the scene goes.
        timers().performWithDelay(
            view(), 10, [n = n_] { g_events.push_back(n + ".tick"); }, 0);
    }
    void show(ScenePhase ph, const SceneParams&) override {
        g_events.push_back(n_ + ".show " + (ph == ScenePhase::Will ? "will" : "did"));
    }
    void hide(ScenePhase ph) override {
        g_events.push_back(n_ + ".hide " + (ph == ScenePhase::Will ? "will" : "did"));
        // The scene asks for its own removal from inside its callback, so the manager must bear
        // losing a scene it is just calling. In the cross-fade test "a.destroy" follows "a.hide
        // did" directly.
        if (ph == ScenePhase::Did && removeOnHide_) scenes().removeScene(n_);
    }
    void destroy() override { g_events.push_back(n_ + ".destroy"); }

  private:
    std::string n_;
    bool removeOnHide_;
};

struct ScenesTest : ::testing::Test {
    Engine engine;
    SceneManager& sm = engine.scenes();
    void SetUp() override {
        g_events.clear();
        // What is registered is a way to build the scene, not a scene: one that removed itself is
        // built again at the next visit.
        sm.registerScene("a", [] { return std::make_unique<Recording>("a", true); });
        sm.registerScene("b", [] { return std::make_unique<Recording>("b", true); });
        sm.registerScene("keep", [] { return std::make_unique<Recording>("keep", false); });
    }
    std::vector<std::string> lifecycle() const {
        std::vector<std::string> out;
        for (auto& e : g_events) {
            // Ticks depend on how many frames have run, so they are left out to compare the order
            // of the callbacks alone.
            if (e.find(".tick") == std::string::npos) out.push_back(e);
        }
        return out;
    }
};
}  // namespace

TEST_F(ScenesTest, CrossFadeRunsPhasesInOrderAndTheOldSceneRemovesItselfInHideDid) {
    ASSERT_TRUE(sm.gotoScene("a"));
    ASSERT_TRUE(sm.gotoScene("b", {"crossFade", 300, {{"mode", 2}}}));
    // 150 of the 300 ms leave the change running; the next 200 bring it to 350, past the end.
    engine.advanceMs(150);
    EXPECT_TRUE(sm.isChanging());
    engine.advanceMs(200);
    EXPECT_FALSE(sm.isChanging());
    EXPECT_EQ(lifecycle(),
              (std::vector<std::string>{"a.create mode=0", "a.show will", "a.show did",
                                        "b.create mode=2", "b.show will", "a.hide will",
                                        "a.hide did", "a.destroy", "b.show did"}));
    EXPECT_EQ(sm.currentName(), "b");
    EXPECT_EQ(sm.previousName(), "a");
    EXPECT_EQ(sm.find("a"), nullptr);
    // a's timer stopped with it; b's runs.
    g_events.clear();
    engine.advanceMs(100);
    // One "a.tick" would fail here; the check after it keeps an empty list from passing.
    for (auto& e : g_events) EXPECT_EQ(e, "b.tick");
    EXPECT_FALSE(g_events.empty());
}

TEST_F(ScenesTest, ASecondChangeDuringAnEffectIsRefusedAndARevisitCreatesAgain) {
    testing_support::LogCapture logs;
    // A change without an effect is over when the call returns, so the fade to b can start with no
    // time in between.
    sm.gotoScene("a");
    ASSERT_TRUE(sm.gotoScene("b", {"fade", 300, {}}));
    EXPECT_FALSE(sm.gotoScene("a"));
    EXPECT_TRUE(logs.contains("ignored"));
    engine.advanceMs(400);
    ASSERT_TRUE(sm.gotoScene("a", {"fade", 100, {}}));
    engine.advanceMs(200);
    // The first visit and the revisit make two; the refused change must not create a scene.
    int creates = 0;
    for (auto& e : g_events) creates += e == "a.create mode=0";
    EXPECT_EQ(creates, 2);
}

TEST_F(ScenesTest, FadeHidesTheOldSceneFirstThenShowsTheNew) {
    sm.gotoScene("keep");
    sm.gotoScene("b", {"fade", 400, {}});
    Scene* keep = sm.find("keep");
    Scene* b = sm.find("b");
    // The 400 ms split into two halves. At 100 ms the old scene is partly faded and the new one
    // still at 0; at 300 ms the old one is at 0 and the new one on its way; at 500 ms the fade is
    // over.
    engine.advanceMs(100);
    EXPECT_GT(keep->view().alpha, 0);
    EXPECT_DOUBLE_EQ(b->view().alpha, 0);
    engine.advanceMs(200);
    EXPECT_DOUBLE_EQ(keep->view().alpha, 0);
    EXPECT_GT(b->view().alpha, 0);
    engine.advanceMs(200);
    EXPECT_FALSE(keep->view().isVisible);  // kept (not removed) but hidden
    EXPECT_DOUBLE_EQ(b->view().alpha, 1);
}

// A change takes its whole time on the simulated clock, whichever phase of a frame starts it:
// a timer or a tap (before the effects advance), a per-frame listener (after them), or code
// between frames.
TEST_F(ScenesTest, AFadeOfTMillisecondsTakesTMillisecondsWhereverItStarts) {
    enum class From { timer, frameListener, betweenFrames };
    for (From from : {From::timer, From::frameListener, From::betweenFrames}) {
        SCOPED_TRACE(static_cast<int>(from));
        sm.gotoScene("keep");
        engine.advanceMs(50);
        double started = -1;
        auto go = [&] {
            // The frame listener calls this again on later frames, and a second call must neither
            // start another change nor move the start time.
            if (started >= 0) return;
            started = engine.now();
            sm.gotoScene(sm.currentName() == "keep" ? "b" : "keep", {"fade", 300, {}});
        };
        Group& owner = engine.stage().appOwner();
        if (from == From::timer) timers().performWithDelay(owner, 10, go);
        FrameHandle listener{};
        if (from == From::frameListener) listener = frameListeners().add(owner, go);
        if (from == From::betweenFrames) go();
        while (started < 0 || sm.isChanging()) engine.step();
        // The listener refers to locals of this round, so it has to be gone before the round ends.
        if (listener) frameListeners().remove(listener);
        // The margin covers the rounding of added frame times and no more: a change one frame too
        // long or too short fails.
        EXPECT_NEAR(engine.now() - started, 300, 1e-6);
    }
}
