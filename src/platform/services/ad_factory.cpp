/*
 * Turns a provider name into a service the caller owns; names other than "local" yield NoAds, so
 * the result is never null.
 */
#include "platform/services/ad_factory.hpp"

#include "platform/core/log.hpp"
#include "platform/services/local_ads.hpp"
#include "platform/services/no_ads.hpp"

namespace platform {

std::unique_ptr<AdService> makeAdService(const std::string& name) {
    if (name == "local") return std::make_unique<LocalAds>();
    if (name != "none") log("Advertising: unknown provider \"", name, "\"; adverts are off");
    return std::make_unique<NoAds>();
}

}  // namespace platform
