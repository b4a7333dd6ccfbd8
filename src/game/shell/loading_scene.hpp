#pragma once
#include <string_view>

namespace game {

// Shows a loaded interstitial, or asks for one that a later pass can show.
void showInterstitialIfLoaded();

inline constexpr std::string_view kLoadingText = "Loading...";
inline constexpr std::string_view kRestingText = "Z z z z z z . . .";
inline constexpr std::string_view kSavingText = "Game . . .";
inline constexpr std::string_view kSavedText = "Game Saved";
inline constexpr std::string_view kSaveFailedText = "Save Failed";

}  // namespace game
