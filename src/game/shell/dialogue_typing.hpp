#pragma once
#include <cstddef>
#include <string_view>

namespace game {

// The dialogue box types its text one character at a time, and a character may take several
// bytes in UTF-8. Both helpers step over a malformed byte as a character of its own, so a broken
// text still types to its end.

// The byte position just past the character that starts at `pos` (the text's size at its end).
std::size_t nextCharacterEnd(std::string_view text, std::size_t pos);
// How many characters the typing shows one by one.
std::size_t characterCount(std::string_view text);

}  // namespace game
