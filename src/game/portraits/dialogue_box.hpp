#pragma once
#include <string>
#include <string_view>

namespace game {

// The box a dialogue line is typed into, across the lower middle of the screen. Every line of the
// scenario file has to fit it: wrapped at the box's width less its margin, within its height.
struct DialogueBox {
    static constexpr std::string_view image = "Background/320by40.png";
    static constexpr double width = 350;
    static constexpr double height = 50;
    static constexpr double alpha = 0.9;
    static constexpr double belowCentre = 60;  // the box's centre, below the content centre
    static constexpr double margin = 20;       // taken off the width for the text's wrap
    static constexpr double wrapWidth = width - margin;
    static constexpr std::string_view font = "LCD_Solid.ttf";
    static constexpr double fontSize = 12;
};

// True when `text` wraps inside the box without a word running past its edge and its lines stay
// within the box's height, as the current text measurer lays it out.
bool fitsDialogueBox(const std::string& text);

}  // namespace game
