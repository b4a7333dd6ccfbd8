#include "platform/services/ad_service.hpp"

#include <stdexcept>

#include "platform/core/engine.hpp"

namespace platform {
namespace {
AdService* g_ads = nullptr;
}

AdService::~AdService() {
    if (g_ads == this) g_ads = nullptr;
}

AdService& adService() {
    if (!g_ads) throw std::logic_error("no advertising service is installed");
    return *g_ads;
}

bool hasAdService() {
    return g_ads != nullptr;
}

AdService* setAdService(AdService* s) {
    AdService* old = g_ads;
    g_ads = s;
    return old;
}

void afterDelay(double delayMs, std::function<void()> fn) {
    Engine& e = Engine::current();
    e.timers().performWithDelay(e.stage().appOwner(), delayMs, std::move(fn));
}

void postAdEvent(const std::shared_ptr<AdListener>& listener, AdEvent event, double delayMs) {
    afterDelay(delayMs, [weak = std::weak_ptr<AdListener>(listener), event = std::move(event)] {
        auto l = weak.lock();
        if (l && *l) (*l)(event);
    });
}

}  // namespace platform
