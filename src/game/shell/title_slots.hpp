#pragma once
#include "game/shell/title_state.hpp"
#include "platform/display/image.hpp"
#include "platform/time/transitions.hpp"

namespace game {

// A slot or reset button of the title: it carries the save slot it stands for, and a slot
// button holds its running bounce so that a new bounce replaces it.
struct SlotImage : platform::Image {
    using Image::Image;
    int mode = 0;
    platform::TransitionHandle bounce;
};

// The three slot buttons with their bounce and the highlight of the slot last played, and the
// three reset buttons beside them.
void buildSlotButtons(TitleState& st);
void buildResetButtons(TitleState& st);

// Starts the chosen slot in the world scene.
void onSlotButtonTap(GameContext& ctx, int mode);
// Grows the button back to full size and shrinks it a little, over and over.
void bounceSlotButton(const std::shared_ptr<SlotImage>& button);
// The reset of one slot, asked twice: only the second, red "Yes" removes its save file.
void showResetDialog(TitleState& st, int mode);

}  // namespace game
