// The scenes the game ships with: every scene it plays is there, and every line reads well in
// the dialogue box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/portraits/dialogue_box.hpp"
#include "game/portraits/portraits.hpp"
#include "game/portraits/scenario_names.hpp"
#include "game/portraits/scenario_table.hpp"
#include "support/log_capture.hpp"

namespace {

// Speakers shown without a face: townsfolk and bosses that have no portrait.
const std::set<std::string> kNarrators = {"Bunny",      "OldMan",    "Flamer", "Emperor",
                                          "DarkHunter", "Tarnished", "Ancient"};

// A text the box types as it stands: no control characters, no tags or braces, and no
// "Speaker:" in front (the portrait says who talks).
std::string plainTextProblem(const std::string& text) {
    if (text.empty()) return "is empty";
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return "holds a control character";
        if (c == '<' || c == '>' || c == '{' || c == '}' || c == '[' || c == ']' || c == '\\')
            return "holds markup";
    }
    if (text.front() == ' ' || text.back() == ' ') return "has stray spaces at an end";
    std::string head = text.substr(0, text.find(':'));
    bool named =
        game::hasPortrait(head) || kNarrators.count(head) || head == "Ziri" || head == "0ru1";
    if (head.size() < text.size() && named) return "starts with a speaker's name";
    return {};
}

// Loaded once for all the scenes below.
const game::ScenarioTable& shippedTable() {
    static const game::ScenarioTable table = game::ScenarioTable::load();
    return table;
}

class ShippedScenarios : public testing::TestWithParam<std::string_view> {};

TEST_P(ShippedScenarios, IsPresentAndEveryLineFitsTheBox) {
    const std::string name(GetParam());
    const auto* lines = shippedTable().find(name);
    ASSERT_NE(lines, nullptr) << name << " is missing";
    ASSERT_FALSE(lines->empty());
    EXPECT_LE(lines->size(), 6u) << "keep scenes short";
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const game::ScenarioLine& line = (*lines)[i];
        SCOPED_TRACE(name + " line " + std::to_string(i + 1) + ": " + line.text);
        EXPECT_TRUE(game::hasPortrait(line.speaker) || kNarrators.count(line.speaker))
            << "unknown speaker \"" << line.speaker << "\"";
        EXPECT_EQ(plainTextProblem(line.text), "");
        EXPECT_TRUE(game::fitsDialogueBox(line.text)) << "does not fit the dialogue box";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScenarioTheGamePlays, ShippedScenarios,
                         testing::ValuesIn(game::requiredScenarioNames),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

// A scene under a misspelt name would never play, and its real name would be missing.
TEST(ShippedScenarioFile, LoadsCleanlyWithOnlyTheScenesTheGamePlays) {
    testing_support::LogCapture log;
    game::ScenarioTable table = game::ScenarioTable::load();
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    std::set<std::string_view> required(game::requiredScenarioNames.begin(),
                                        game::requiredScenarioNames.end());
    EXPECT_EQ(required.size(), game::requiredScenarioNames.size()) << "a name is listed twice";
    EXPECT_EQ(table.size(), required.size());
}

// The fitting check itself, so a text that would spill out of the box cannot slip through.
TEST(DialogueBoxFit, AcceptsThreeWrappedLinesAndRejectsMore) {
    const std::string word45(45, 'a');  // the widest line the box wraps to
    struct Case {
        std::string text;
        bool fits;
    } cases[] = {
        {"", true},
        {"Short and sweet.", true},
        {word45, true},
        {word45 + "a", false},  // one unbreakable word wider than the box
        {word45 + " " + word45 + " " + word45, true},
        {word45 + " " + word45 + " " + word45 + " a", false},  // a fourth line
        {"one\ntwo\nthree", true},
        {"one\ntwo\nthree\nfour", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::fitsDialogueBox(c.text), c.fits);
    }
}

}  // namespace
