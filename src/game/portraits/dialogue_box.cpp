#include "game/portraits/dialogue_box.hpp"

#include "platform/display/text.hpp"

namespace game {

bool fitsDialogueBox(const std::string& text) {
    const std::string font(DialogueBox::font);
    auto widthOf = [&font](const std::string& line) {
        return platform::measureText(font, DialogueBox::fontSize, line, 0).x;
    };
    // A single word longer than the wrap width is not broken; it would run out of the box.
    for (const std::string& line : platform::layoutLines(text, DialogueBox::wrapWidth, widthOf)) {
        if (widthOf(line) > DialogueBox::wrapWidth) return false;
    }
    return platform::measureText(font, DialogueBox::fontSize, text, DialogueBox::wrapWidth).y <=
           DialogueBox::height;
}

}  // namespace game
