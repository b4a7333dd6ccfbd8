/*
 * Logs at start that adverts are off and answers load and show with a posted "failed" event.
 */
#include "platform/services/no_ads.hpp"

#include "platform/core/log.hpp"

namespace platform {
namespace {
constexpr const char* kOff = "adverts are turned off";
}

// Fills the existing function object instead of replacing the pointer, so failures already posted
// still find their listener.
void NoAds::start(const AdStartOptions& options) {
    *listener_ = options.listener;
    log("Advertising: ", kOff);
}

void NoAds::load(const std::string& type) {
    postAdEvent(listener_, {.phase = "failed", .type = type, .response = kOff, .isError = true});
}

void NoAds::show(const std::string& type) {
    postAdEvent(listener_, {.phase = "failed", .type = type, .response = kOff, .isError = true});
}

}  // namespace platform
