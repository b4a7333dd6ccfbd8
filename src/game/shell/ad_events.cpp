/*
 * Answers the ad service's events through a table matched on phase and, where a row names one, on
 * ad type. The start requests one ad of each kind, and each one used up requests its successor.
 */
#include "game/shell/ad_events.hpp"

#include <array>
#include <string_view>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace game {
namespace {

using platform::AdEvent;

// Without an ad service the request is dropped silently.
void requestLoad(const char* type) {
    if (platform::hasAdService()) platform::adService().load(type);
}

void onStarted(const AdEvent&) {
    platform::log("Ad service started");
    requestLoad(platform::kInterstitial);
    requestLoad(platform::kRewardedVideo);
}

void onFailed(const AdEvent& e) {
    platform::log("Ad failed: ", e.type, " response: ", e.response, " error: ", e.isError);
}

void onLoaded(const AdEvent& e) {
    platform::log("Ad loaded: ", e.type);
}

void onRewardWatched(const AdEvent&) {
    platform::log("Rewarded video watched to its end");
    // Listeners hear of the finished video before the next one is requested.
    platform::appEvents().dispatch(kRewardedVideoCompleted);
    requestLoad(platform::kRewardedVideo);
}

void onInterstitialClosed(const AdEvent&) {
    platform::log("Interstitial closed");
    requestLoad(platform::kInterstitial);
}

struct AdRow {
    std::string_view phase;
    std::string_view type;  // empty: any type
    void (*act)(const AdEvent&);
};

// Tested in order; the first row that matches acts. Anything else does nothing.
constexpr std::array kRows = std::to_array<AdRow>({
    {.phase = "init", .act = onStarted},
    {.phase = "failed", .act = onFailed},
    {.phase = "loaded", .act = onLoaded},
    {.phase = "playbackEnded", .type = platform::kRewardedVideo, .act = onRewardWatched},
    {.phase = "closed", .type = platform::kInterstitial, .act = onInterstitialClosed},
});

}  // namespace

void onAdServiceEvent(const AdEvent& event) {
    for (const AdRow& row : kRows) {
        if (row.phase != event.phase) continue;
        // A row with a type skips events of other types: "closed" for a rewarded video matches no
        // row and does nothing, while "loaded" is logged for either kind.
        if (!row.type.empty() && row.type != event.type) continue;
        row.act(event);
        return;
    }
}

}  // namespace game
