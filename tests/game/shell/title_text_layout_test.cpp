// The title's texts are laid out by what the font in use measures: with the fallback font (the
// game's own is not in the test's empty asset folder) no text lies on another text or on a
// button, and each stays inside its panel, whatever the window's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/text.hpp"
#include "title_fixture.hpp"

namespace {

using title_test::allNamed;
using title_test::TitleTest;

struct Box {
    std::string name;
    platform::Bounds b;
};

// Strictly overlapping: boxes that only touch along an edge do not count.
bool overlap(const platform::Bounds& a, const platform::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}
bool inside(const platform::Bounds& in, const platform::Bounds& out) {
    return in.xMin >= out.xMin && in.xMax <= out.xMax && in.yMin >= out.yMin && in.yMax <= out.yMax;
}
std::string show(const platform::Bounds& b) {
    return "(" + std::to_string(b.xMin) + ", " + std::to_string(b.yMin) + ")-(" +
           std::to_string(b.xMax) + ", " + std::to_string(b.yMax) + ")";
}

// Every visible text under `root`, named by its words.
void collectTexts(platform::DisplayObject& root, std::vector<Box>& out) {
    if (!root.isEffectivelyVisible()) return;
    if (auto* t = dynamic_cast<platform::Text*>(&root))
        out.push_back({t->text(), t->contentBounds()});
    if (auto* g = dynamic_cast<platform::Group*>(&root)) {
        for (const auto& child : g->children()) collectTexts(*child, out);
    }
}

class TitleTextLayout : public TitleTest {
  protected:
    // The boxes of the objects with these names (all of each name).
    std::vector<Box> named(std::initializer_list<const char*> names) {
        std::vector<Box> out;
        for (const char* n : names) {
            for (const auto& o : allNamed(h.stage().root(), n))
                out.push_back({n, o->contentBounds()});
        }
        return out;
    }
    std::vector<Box> textsUnder(const char* name) {
        std::vector<Box> out;
        auto o = obj(name);
        if (o) collectTexts(*o, out);
        return out;
    }
    // No two of `texts` overlap, none overlaps an obstacle, each lies inside `panel`.
    void expectLaidOut(const std::vector<Box>& texts, const std::vector<Box>& obstacles,
                       const platform::Bounds& panel) {
        ASSERT_FALSE(texts.empty());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Box& a = texts[i];
            EXPECT_TRUE(inside(a.b, panel))
                << "\"" << a.name << "\" " << show(a.b) << " leaves its panel " << show(panel);
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(overlap(a.b, texts[j].b))
                    << "\"" << a.name << "\" " << show(a.b) << " lies on \"" << texts[j].name
                    << "\" " << show(texts[j].b);
            }
            for (const Box& o : obstacles) {
                EXPECT_FALSE(overlap(a.b, o.b)) << "\"" << a.name << "\" " << show(a.b)
                                                << " lies on " << o.name << " " << show(o.b);
            }
        }
    }
    platform::Bounds screen() {
        platform::Stage& s = h.stage();
        platform::Bounds b;
        b.add(s.screenLeft(), s.screenTop());
        b.add(s.screenRight(), s.screenBottom());
        return b;
    }
};

// The default 3x window, a wide and a tall one, and one smaller than the content.
const std::pair<int, int> kWindows[] = {{1152, 648}, {1700, 648}, {1152, 1000}, {600, 400}};

TEST_F(TitleTextLayout, TheConsentBoxHoldsItsFourTextsApart) {
    for (auto [ww, wh] : kWindows) {
        SCOPED_TRACE(std::to_string(ww) + "x" + std::to_string(wh));
        h.stage().setWindowSize(ww, wh);
        openTitle();
        ASSERT_TRUE(shown("consentBox"));
        auto frame = obj("consentFrame");
        ASSERT_NE(frame, nullptr);
        auto texts = textsUnder("consentBox");
        EXPECT_EQ(texts.size(), 4u);
        expectLaidOut(texts, {}, frame->contentBounds());
    }
}

TEST_F(TitleTextLayout, TheCreditsCardPrintsEveryNameOnItsOwnLine) {
    for (auto [ww, wh] : kWindows) {
        SCOPED_TRACE(std::to_string(ww) + "x" + std::to_string(wh));
        h.stage().setWindowSize(ww, wh);
        openTitle();
        tapOn("optionsButton");
        tapOn("optionCredits");
        ASSERT_TRUE(shown("creditsCard"));
        auto texts = textsUnder("creditsCard");
        EXPECT_EQ(texts.size(), 4u);
        expectLaidOut(texts, named({"creditsClose"}), obj("creditsBack")->contentBounds());
    }
}

TEST_F(TitleTextLayout, TheHardModeNoteKeepsClearOfTheSlotsTheirResetButtonsAndTheTitle) {
    for (auto [ww, wh] : kWindows) {
        SCOPED_TRACE(std::to_string(ww) + "x" + std::to_string(wh));
        h.stage().setWindowSize(ww, wh);
        openTitle();
        if (shown("consentBox")) tapOn("consentDecline");  // answered once for all windows
        tapOn("optionsButton");
        tapOn("optionHard");
        ASSERT_TRUE(shown("hardModeNote"));
        expectLaidOut(named({"hardModeNote"}),
                      named({"slotButton1", "slotButton2", "slotButton3", "resetButton1",
                             "resetButton2", "resetButton3", "titleText", "optionsButton"}),
                      screen());
    }
}

}  // namespace
