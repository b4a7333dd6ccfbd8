#pragma once
#include "game/shell/title_state.hpp"

namespace game {

// The title's options: the button in the bottom-right corner and its panel (difficulty, the
// store and web-site links, the advert-consent box, the credits card), and the note shown after
// choosing Hard. The two choices are stored preferences; everything else ends with the visit.
void buildOptions(TitleState& st);
// The consent box opens by itself for as long as the player has never answered it.
void openConsentBoxIfUnanswered(TitleState& st);

void toggleOptionsPanel(TitleState& st);
// Hides the panel and clears `optionsOpen` (a panel item, a reset button).
void closeOptionsPanel(TitleState& st);
void showConsentBox(TitleState& st, platform::Group& layer);
// Closes the consent box without storing anything.
void onConsentButtonTap2(TitleState& st);
void toggleConsentBox(TitleState& st);
void showCreditsCard(TitleState& st);

}  // namespace game
