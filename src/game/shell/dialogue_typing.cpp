#include "game/shell/dialogue_typing.hpp"

namespace game {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length a lead byte announces: 1 for ASCII and for bytes that cannot start a character.
std::size_t announcedLength(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2) return 2;
    return 1;
}

}  // namespace

std::size_t nextCharacterEnd(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return text.size();
    std::size_t want = announcedLength(static_cast<unsigned char>(text[pos]));
    std::size_t end = pos + 1;
    // Only as many continuation bytes as there really are: a cut-off sequence ends early.
    while (end < text.size() && end - pos < want &&
           isContinuation(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end;
}

std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = nextCharacterEnd(text, pos)) ++n;
    return n;
}

}  // namespace game
