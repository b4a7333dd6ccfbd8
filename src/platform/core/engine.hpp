#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/app_events.hpp"
#include "platform/core/current.hpp"
#include "platform/core/random.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/time/frame_listeners.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/transitions.hpp"

namespace platform {

// A subsystem that plugs into the frame after the per-frame listeners (physics).
class FrameHook {
  public:
    virtual ~FrameHook() = default;
    virtual void step(double /*dtMs*/) {}  // the physics step
    virtual void dispatchEvents() {}       // queued collision events
    virtual void applyDeferred() {}        // changes requested during the step or dispatch
};

// Draws the stage; absent in headless tests.
class RenderHook {
  public:
    virtual ~RenderHook() = default;
    virtual void render(Stage& stage) = 0;
};

// The engine of one run: the clock, the display tree, timers, transitions, per-frame listeners,
// scenes, input, application events and the random generator. One is current at a time;
// game code reaches it through the free functions below.
class Engine {
  public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    explicit Engine(double contentW = 384, double contentH = 216);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // One frame, always in this order: input events, timers due, transitions (and sprite
    // animation and scene effects), per-frame listeners, physics step, queued collision events,
    // deferred changes, render.
    void step();
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Runs frames until at least `ms` more of simulated time has passed.
    void advanceMs(double ms);

    double now() const { return now_; }  // ms since start, frame-aligned
    std::uint64_t frameCount() const { return frame_; }

    Stage& stage() { return stage_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    FrameListeners& frameListeners() { return frameListeners_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return input_; }
    AppEvents& events() { return events_; }
    Random& random() { return random_; }

    void addFrameHook(FrameHook* h);
    void removeFrameHook(FrameHook* h);
    void setRenderHook(RenderHook* r) { render_ = r; }
    RenderHook* renderHook() const { return render_; }

    // Sprites register themselves to be animated.
    void registerSprite(const std::shared_ptr<class Sprite>& s);
    std::size_t animatedSprites() const { return sprites_.size(); }
    // Holds every playing sprite on its frame and lifts the hold again, as Timers::pauseAll and
    // Transitions::pauseAll do: a sprite paused on its own stays paused through resumeAllSprites.
    void pauseAllSprites();
    void resumeAllSprites();

    // Something to do after this frame's collision events (deferred changes phase).
    void defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

  private:
    void advanceSprites(double dtMs);
    double now_ = 0;
    std::uint64_t frame_ = 0;
    Stage stage_;
    Timers timers_;
    Transitions transitions_;
    FrameListeners frameListeners_;
    SceneManager scenes_;
    Input input_;
    AppEvents events_;
    Random random_;
    std::vector<FrameHook*> hooks_;
    std::vector<FrameHook*> spareHooks_;  // step's list of the hooks, kept for the next frame
    RenderHook* render_ = nullptr;
    std::vector<std::weak_ptr<class Sprite>> sprites_;
    std::vector<std::function<void()>> deferred_;
    Current<Engine>::Installed installed_;  // last: current once whole, no longer before teardown
};

inline Engine& engine() {
    return Engine::current();
}
inline Timers& timers() {
    return Engine::current().timers();
}
inline Transitions& transitions() {
    return Engine::current().transitions();
}
inline FrameListeners& frameListeners() {
    return Engine::current().frameListeners();
}
inline SceneManager& scenes() {
    return Engine::current().scenes();
}
inline Input& input() {
    return Engine::current().input();
}
inline AppEvents& appEvents() {
    return Engine::current().events();
}
inline Stage& stage() {
    return Engine::current().stage();
}

}  // namespace platform
