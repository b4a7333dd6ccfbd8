#pragma once
#include <memory>
#include <string>

#include "platform/services/ad_service.hpp"

namespace platform {

// The desktop's own adverts. "init" comes shortly after start; a load succeeds after a short
// delay. An interstitial is a full-screen card "Advertisement" above every scene that closes on
// a tap or after 3 s ("closed"); a rewarded video is a card counting down 5 s, then
// "playbackEnded" and "closed". Showing uses up the loaded advert. Cards take every touch.
class LocalAds : public AdService {
  public:
    static constexpr double kInitDelayMs = 100;
    static constexpr double kLoadDelayMs = 500;
    static constexpr double kInterstitialMs = 3000;
    static constexpr int kRewardedSeconds = 5;
    static constexpr const char* kCardName = "advertCard";

    LocalAds();
    ~LocalAds() override;

    void start(const AdStartOptions& options) override;
    void load(const std::string& type) override;
    bool isLoaded(const std::string& type) const override;
    void show(const std::string& type) override;
    bool isShowing() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
