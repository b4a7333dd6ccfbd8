#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One event of the advertising service. phase: "init", "failed", "loaded", "playbackEnded" or
// "closed"; type: "interstitial" or "rewardedVideo" (empty for "init").
struct AdEvent {
    std::string phase;
    std::string type;
    std::string response;
    bool isError = false;
};
using AdListener = std::function<void(const AdEvent&)>;

inline constexpr const char* kInterstitial = "interstitial";
inline constexpr const char* kRewardedVideo = "rewardedVideo";

struct AdStartOptions {
    AdListener listener;
    std::string appKey;  // a setting (readAdAppKey), never a constant in code
    bool userConsent = false;
    bool testMode = false;
    std::vector<std::string> adTypes{kInterstitial, kRewardedVideo};
};

// Adverts. Events reach the listener on the game thread, from the engine's frame (never inside
// the call that caused them, never from another thread).
class AdService {
  public:
    virtual ~AdService();
    virtual void start(const AdStartOptions& options) = 0;
    virtual void load(const std::string& type) = 0;
    virtual bool isLoaded(const std::string& type) const = 0;
    virtual void show(const std::string& type) = 0;
    // False for a provider that never shows an advert (adverts turned off): there is nothing to
    // ask the player's consent for, nor a key to look for.
    virtual bool showsAdverts() const { return true; }
};

// The advertising service of this run (installed by the app or a test). Throws when none is.
AdService& adService();
bool hasAdService();
AdService* setAdService(AdService* s);

// Runs `fn` on a later frame, after `delayMs`, on the application's own timer owner.
void afterDelay(double delayMs, std::function<void()> fn);
// Delivers `event` on a later frame, unless the listener (held by its service) is gone by then.
void postAdEvent(const std::shared_ptr<AdListener>& listener, AdEvent event, double delayMs = 0);

}  // namespace platform
