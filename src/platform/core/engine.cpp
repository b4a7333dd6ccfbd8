#include "platform/core/engine.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/sprite.hpp"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Random& rng() {
    return Engine::current().random();
}

Engine::Engine(double contentW, double contentH)
    : previous_(g_current),
      stage_(contentW, contentH),
      scenes_(stage_.sceneLayer()),
      input_(stage_) {
    g_current = this;
}

Engine::~Engine() {
    // Scenes first: their destroy handlers may still use the engine.
    stage_.root().removeAll();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::hasCurrent() {
    return g_current != nullptr;
}

void Engine::addFrameHook(FrameHook* h) {
    if (h && std::find(hooks_.begin(), hooks_.end(), h) == hooks_.end()) hooks_.push_back(h);
}

void Engine::removeFrameHook(FrameHook* h) {
    std::erase(hooks_, h);
}

void Engine::registerSprite(const std::shared_ptr<Sprite>& s) {
    sprites_.push_back(s);
}

void Engine::advanceSprites(double dtMs) {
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
    now_ = frame_ * kFrameMs;
    input_.processQueued();
    timers_.update(now_);
    transitions_.update(kFrameMs);
    advanceSprites(kFrameMs);
    scenes_.update(kFrameMs);
    frameListeners_.run();
    auto hooks = hooks_;
    for (auto* h : hooks) h->step(kFrameMs);
    for (auto* h : hooks) h->dispatchEvents();
    for (auto* h : hooks) h->applyDeferred();
    if (!deferred_.empty()) {
        auto todo = std::move(deferred_);
        deferred_.clear();
        for (auto& fn : todo) fn();
    }
    if (render_) render_->render(stage_);
}

void Engine::advanceMs(double ms) {
    double until = now_ + ms - 1e-6;
    while (now_ < until) step();
}

}  // namespace platform
