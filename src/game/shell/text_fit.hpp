#pragma once

namespace platform {
class Text;
}

namespace game {

// Helpers for texts the game lays out by what the font in use measures (the game's own font or
// the fallback one, whose lines are taller and wider), so that each fits its box.

// Lowers the text's font size half a point at a time, no lower than `minSize`, until its
// measured height is at most `maxHeight` (its width is its wrap width). True when it fits.
bool shrinkToHeight(platform::Text& text, double maxHeight, double minSize);

// Moves the text up or down, its anchor kept, so that its top edge lies at `top`; returns its
// bottom edge.
double placeTopAt(platform::Text& text, double top);
// So that its bottom edge lies at `bottom`; returns its top edge.
double placeBottomAt(platform::Text& text, double bottom);

// The text's top and bottom edges where it stands.
double topOf(const platform::Text& text);
double bottomOf(const platform::Text& text);

}  // namespace game
