/*
 * Shrinks and places texts by their measured height; anchorY is the share of that height lying
 * above y, so the placing functions invert the edge functions.
 */
#include "game/shell/text_fit.hpp"

#include "platform/display/text.hpp"

namespace game {

bool shrinkToHeight(platform::Text& text, double maxHeight, double minSize) {
    // The next size is tested before it is set: from 10 with a minimum of 9.2, the text stops at
    // 9.5.
    while (text.height > maxHeight && text.fontSize() - 0.5 >= minSize) {
        text.setFontSize(text.fontSize() - 0.5);
    }
    return text.height <= maxHeight;
}

double topOf(const platform::Text& text) {
    return text.y - text.anchorY * text.height;
}

double bottomOf(const platform::Text& text) {
    return topOf(text) + text.height;
}

double placeTopAt(platform::Text& text, double top) {
    text.y = top + text.anchorY * text.height;
    return bottomOf(text);
}

double placeBottomAt(platform::Text& text, double bottom) {
    text.y = bottom - (1 - text.anchorY) * text.height;
    return topOf(text);
}

}  // namespace game
