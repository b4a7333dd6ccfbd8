#pragma once

namespace game {

struct GameContext;
struct World;

// The bunny lady's offer on the hub: a rewarded video after her talk, paid 300 coins when watched
// to its end, at most five times a run of the application (`timesWatchAd`).
inline constexpr int kRewardedVideoCoins = 300;
inline constexpr int kRewardedVideosPerRun = 5;

// The hub's goShowMovie hook.
void goShowMovie(World& w);
// Shows a loaded rewarded video unless the world is coming back from a rest; asks for one to be
// loaded when none is.
void showRewardedVideo(World& w);
// Pays a video watched to its end into the current visit's record, saves, counts it.
void onRewardedVideoCompleted(World& w);
// Makes "rewardedVideoCompleted" pay, once for the whole run however often the hub is built.
void listenForRewardedVideos(GameContext& ctx);

}  // namespace game
