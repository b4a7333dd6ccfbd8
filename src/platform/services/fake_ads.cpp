/*
 * Records calls and keeps the start options and loaded set for a test to script.
 */
#include "platform/services/fake_ads.hpp"

namespace platform {

void FakeAds::start(const AdStartOptions& options) {
    calls_.push_back("start");
    options_ = options;
}

// Does not check that the type is loaded and sends no event: the test emits what should follow.
void FakeAds::show(const std::string& type) {
    calls_.push_back("show " + type);
    loaded_.erase(type);
}

void FakeAds::setLoaded(const std::string& type, bool loaded) {
    if (loaded) {
        loaded_.insert(type);
    } else {
        loaded_.erase(type);
    }
}

void FakeAds::emit(const AdEvent& event) const {
    if (!options_ || !options_->listener) return;
    auto listener = options_->listener;  // it may restart or rescript the fake
    listener(event);
}

}  // namespace platform
