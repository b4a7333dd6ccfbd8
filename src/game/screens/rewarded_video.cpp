/*
 * Shows rewarded videos and pays for those watched to the end. The two halves meet only through an
 * application event: showRewardedVideo starts a video and returns, and the coins come when the
 * listener set up by listenForRewardedVideos hears of its completion.
 */
#include "game/screens/rewarded_video.hpp"

#include "game/records/world.hpp"
#include "game/shell/ad_events.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/progress.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/services/ad_service.hpp"

namespace game {

void goShowMovie(World& w) {
    platform::log("why always watching");
    showRewardedVideo(w);
}

void showRewardedVideo(World& w) {
    const bool loaded =
        platform::hasAdService() && platform::adService().isLoaded(platform::kRewardedVideo);
    if (!w.ctx.app.resting && loaded) {
        platform::log("Showing rewarded video");
        platform::adService().show(platform::kRewardedVideo);
        return;
    }
    platform::log("Rewarded video not shown");
    // A loaded video held back by resting also gets here and needs no new load. A load asked for
    // now does not show anything in this call.
    if (!loaded && platform::hasAdService()) {
        platform::log("Loading rewarded video");
        platform::adService().load(platform::kRewardedVideo);
    }
}

void onRewardedVideoCompleted(World& w) {
    platform::log("Handling rewarded video completion");
    w.ctx.sounds.playSound("sold");
    // Added before saveWorld runs, so the record already holds the payment: 50 coins become 350.
    w.gameData.set("hero", "coin", w.gameData.integer("hero", "coin") + kRewardedVideoCoins);
    saveWorld(w);
    ++w.ctx.app.timesWatchAd;
}

void listenForRewardedVideos(GameContext& ctx) {
    if (platform::appEvents().hasListener(kRewardedVideoCompleted)) return;
    // The listener outlives the visits; it pays into whichever visit is on when the video ends.
    platform::appEvents().addListener(kRewardedVideoCompleted, [&ctx](const std::string&) {
        // The lock keeps the world alive until the payment is done.
        if (auto w = ctx.visit.lock()) {
            onRewardedVideoCompleted(*w);
        } else {
            platform::log("Rewarded video completed with no game to pay into");
        }
    });
}

}  // namespace game
