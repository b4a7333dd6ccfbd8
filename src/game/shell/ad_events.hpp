#pragma once
#include "platform/services/ad_service.hpp"

namespace game {

// The advertising service's only listener: keeps one interstitial and one rewarded video
// loaded, and turns a rewarded video watched to its end into "rewardedVideoCompleted".
void onAdServiceEvent(const platform::AdEvent& event);

inline constexpr const char* kRewardedVideoCompleted = "rewardedVideoCompleted";

}  // namespace game
