/*
 * Advances the game in fixed frames: step derives the clock from the frame count, then runs each
 * subsystem, the hooks, the deferred calls and the renderer in turn. The constructor puts the
 * engine in a process-wide slot where current and rng find it; they throw when it is empty.
 * Sprites are held weakly, so being registered does not keep one alive.
 */
#include "platform/core/engine.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/sprite.hpp"

namespace platform {
namespace {
constinit Current<Engine> g_engine{"no engine is running"};
}

Random& rng() {
    return Engine::current().random();
}

Engine::Engine(double contentW, double contentH)
    : stage_(contentW, contentH),
      scenes_(stage_.sceneLayer(), now_),
      input_(stage_),
      installed_(g_engine, *this) {}

Engine::~Engine() {
    // Scenes first: their destroy handlers may still use the engine.
    stage_.root().removeAll();
}

Engine& Engine::current() {
    return g_engine.get();
}

bool Engine::hasCurrent() {
    return g_engine.has();
}

void Engine::addFrameHook(FrameHook* h) {
    // Null and repeated hooks are ignored, so no hook runs twice in a frame. The pointer is not
    // owned.
    if (h && std::find(hooks_.begin(), hooks_.end(), h) == hooks_.end()) hooks_.push_back(h);
}

void Engine::removeFrameHook(FrameHook* h) {
    std::erase(hooks_, h);
}

void Engine::registerSprite(const std::shared_ptr<Sprite>& s) {
    sprites_.push_back(s);
}

void Engine::pauseAllSprites() {
    for (auto& w : sprites_) {
        if (auto s = w.lock()) s->holdForAll();
    }
}

void Engine::resumeAllSprites() {
    for (auto& w : sprites_) {
        if (auto s = w.lock()) s->releaseForAll();
    }
}

void Engine::advanceSprites(double dtMs) {
    // The count is fixed up front and the walk goes by index: advancing a sprite may register
    // another, which can reallocate the vector. The new one is first advanced next frame.
    std::size_t n = sprites_.size();
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        auto s = sprites_[i].lock();
        if (!s || s->isRemoved()) {
            any = true;
            continue;
        }
        s->advance(dtMs);
    }
    if (any) {
        std::erase_if(sprites_, [](const std::weak_ptr<Sprite>& w) {
            auto s = w.lock();
            return !s || s->isRemoved();
        });
    }
}

void Engine::step() {
    ++frame_;
    // Multiplying instead of adding up keeps rounding errors from accumulating over a long run.
    now_ = frame_ * kFrameMs;
    timers_.beginFrame(now_);
    transitions_.beginFrame();
    input_.processQueued();
    timers_.update(now_);
    transitions_.update(kFrameMs);
    advanceSprites(kFrameMs);
    scenes_.update();
    frameListeners_.run();
    // The hooks as they stand now (one added or removed by a hook counts from the next frame),
    // taken into a list kept from frame to frame, so that taking them allocates nothing.
    std::vector<FrameHook*> hooks = std::move(spareHooks_);
    hooks.assign(hooks_.begin(), hooks_.end());
    // Separate loops, so that every hook has finished its step before any of them dispatches
    // events.
    for (auto* h : hooks) h->step(kFrameMs);
    for (auto* h : hooks) h->dispatchEvents();
    for (auto* h : hooks) h->applyDeferred();
    spareHooks_ = std::move(hooks);
    if (!deferred_.empty()) {
        // Moved out first, so a function that defers another one leaves it for the next frame.
        auto todo = std::move(deferred_);
        deferred_.clear();
        for (auto& fn : todo) fn();
    }
    if (render_) render_->render(stage_);
}

void Engine::advanceMs(double ms) {
    // The small tolerance keeps rounding from adding a frame: 50 ms is 3 frames, even if the third
    // ends a hair short.
    double until = now_ + ms - 1e-6;
    while (now_ < until) step();
}

}  // namespace platform
