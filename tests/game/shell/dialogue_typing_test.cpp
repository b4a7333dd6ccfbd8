// The dialogue box types by character: a character of several bytes appears whole, and broken
// bytes still type to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/dialogue_typing.hpp"

namespace {

// Collects what the box would show after each step, as byte prefixes of the text: "a" and a
// three-byte dash end at 1 and 4. The loop ends only because nextCharacterEnd moves forward
// whenever pos is before the end, broken bytes included.
std::vector<std::string> typedPrefixes(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = game::nextCharacterEnd(text, pos);
        out.push_back(text.substr(0, pos));
    }
    return out;
}

TEST(DialogueTyping, StepsByWholeCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> prefixes;
    };
    // Some literals are split before "a" because it is a hex digit and would be read as part of
    // the escape in front of it.
    const std::vector<Case> cases = {
        {"ascii", "Hi!", {"H", "Hi", "Hi!"}},
        {"two-byte letter",
         "\xC3\xA7"
         "a",
         {"\xC3\xA7",
          "\xC3\xA7"
          "a"}},
        {"three-byte dash", "a\xE2\x80\x94", {"a", "a\xE2\x80\x94"}},
        {"four-byte sign", "\xF0\x9F\x94\xA5!", {"\xF0\x9F\x94\xA5", "\xF0\x9F\x94\xA5!"}},
        {"stray continuation byte",
         "\x80"
         "a",
         {"\x80",
          "\x80"
          "a"}},
        {"invalid lead byte", "\xFF\xFE", {"\xFF", "\xFF\xFE"}},
        {"sequence cut short",
         "\xE2\x80"
         "a",
         {"\xE2\x80",
          "\xE2\x80"
          "a"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(typedPrefixes(c.text), c.prefixes);
        // The count must agree with the steps, so a cut sequence of two bytes counts as one
        // character.
        EXPECT_EQ(game::characterCount(c.text), c.prefixes.size());
    }
    EXPECT_EQ(game::nextCharacterEnd("abc", 3), 3u) << "at the end it stays at the end";
}

}  // namespace
