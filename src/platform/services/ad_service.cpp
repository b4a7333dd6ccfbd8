/*
 * Holds the installed advertising service and delivers events later through the current engine's
 * timers. A service uninstalls itself when destroyed.
 */
#include "platform/services/ad_service.hpp"

#include "platform/core/current.hpp"
#include "platform/core/engine.hpp"

namespace platform {
namespace {
constinit Current<AdService> g_ads{"no advertising service is installed"};
}

AdService::~AdService() {
    g_ads.uninstall(this);
}

AdService& adService() {
    return g_ads.get();
}

bool hasAdService() {
    return g_ads.has();
}

AdService* setAdService(AdService* s) {
    return g_ads.set(s);
}

void afterDelay(double delayMs, std::function<void()> fn) {
    Engine& e = Engine::current();
    e.timers().performWithDelay(e.stage().appOwner(), delayMs, std::move(fn));
}

void postAdEvent(const std::shared_ptr<AdListener>& listener, AdEvent event, double delayMs) {
    // Held weakly, so a service may go while events are pending: they are then dropped. An empty
    // listener is skipped too, as calling it would throw.
    afterDelay(delayMs, [weak = std::weak_ptr<AdListener>(listener), event = std::move(event)] {
        auto l = weak.lock();
        if (l && *l) (*l)(event);
    });
}

}  // namespace platform
