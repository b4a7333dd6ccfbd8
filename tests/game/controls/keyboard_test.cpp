// The keys that stand in for the action buttons: each reaches its own button's handler, and only
// when the player could press that button on screen.
#include <vector>

#include "controls_fixture.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/visit/pause.hpp"

namespace {

using game::ButtonRef;
using platform::ButtonPhase;
using platform::KeyPhase;

struct KeyCase {
    const char* key;
    ButtonRef button;
    const char* ability;  // the ability that brings the button on screen, if any
};
const KeyCase kKeyCases[] = {
    {"a", &game::HudState::attackButton, nullptr},  {"s", &game::HudState::dodgeButton, nullptr},
    {"d", &game::HudState::shootButton, nullptr},   {"r", &game::HudState::freezeButton, "freeze"},
    {"e", &game::HudState::scorpionButton, "hook"}, {"c", &game::HudState::bombButton, "bomb"},
    {"w", &game::HudState::scanButton, nullptr},    {"f", &game::HudState::potionButton, nullptr},
};

// Every button's handler is replaced by one that notes which button heard which phase.
class KeyboardTest : public controls_test::ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        w().gameData.set("mapStage", "npc2", 3);
        for (const KeyCase& k : kKeyCases) {
            button(k.button).setHandler([this, name = k.key](const platform::ButtonEvent& e) {
                heard.push_back({name, e.phase, e.synthetic});
            });
        }
    }
    struct Heard {
        std::string key;
        ButtonPhase phase;
        bool synthetic;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
};

TEST_F(KeyboardTest, EachKeySendsItsOwnButtonBeganAndEndedOnceItsAbilityIsOwned) {
    for (const KeyCase& k : kKeyCases) {
        SCOPED_TRACE(k.key);
        heard.clear();
        h.key(k.key, KeyPhase::Down);
        h.key(k.key, KeyPhase::Up);
        if (k.ability) {
            // A new game lacks it: the button waits off screen and the key does nothing.
            EXPECT_TRUE(heard.empty());
            w().gameData.set("ability", k.ability, true);
            game::heroCallButtonsMap(w());
            h.advanceMs(100);
            h.key(k.key, KeyPhase::Down);
            h.key(k.key, KeyPhase::Up);
        }
        EXPECT_EQ(heard, (std::vector<Heard>{{k.key, ButtonPhase::Began, true},
                                             {k.key, ButtonPhase::Ended, true}}));
    }
    heard.clear();
    h.press("x");
    h.press("space");
    EXPECT_TRUE(heard.empty());
}

TEST_F(KeyboardTest, NoKeyActsWhileTheGameIsPausedTheButtonsAreDownOrTheHeroIsDead) {
    struct Case {
        const char* what;
        void (*stop)(KeyboardTest&);
        void (*undo)(KeyboardTest&);
    };
    const Case cases[] = {
        {"paused", [](KeyboardTest& t) { game::pauseGame(t.w()); },
         [](KeyboardTest& t) { game::resumeGame(t.w()); }},
        {"buttons down", [](KeyboardTest& t) { game::heroResetButtonsMap(t.w()); },
         [](KeyboardTest& t) { game::initialHeroCallButtonsMap(t.w()); }},
        {"dead", [](KeyboardTest& t) { t.hero().isDead = true; },
         [](KeyboardTest& t) { t.hero().isDead = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.stop(*this);
        h.press("a");
        h.press("f");
        EXPECT_TRUE(heard.empty());
        c.undo(*this);
        h.press("a");
        EXPECT_EQ(heard.size(), 2u);
    }
}

TEST_F(KeyboardTest, AKeyGoingUpSpeaksOnlyAfterItsOwnBeganAndCancelsWhenTheGameStoppedMeanwhile) {
    h.key("a", KeyPhase::Up);
    EXPECT_TRUE(heard.empty());

    h.key("a", KeyPhase::Down);
    game::pauseGame(w());
    h.key("a", KeyPhase::Up);
    h.key("a", KeyPhase::Up);
    EXPECT_EQ(heard, (std::vector<Heard>{{"a", ButtonPhase::Began, true},
                                         {"a", ButtonPhase::Cancelled, true}}));

    // A key pressed during the pause says nothing when it comes up after the resume.
    heard.clear();
    h.key("s", KeyPhase::Down);
    game::resumeGame(w());
    h.key("s", KeyPhase::Up);
    EXPECT_TRUE(heard.empty());
}

TEST_F(KeyboardTest, AHeldKeyRepeatingSendsAnotherBeganAndOneEnded) {
    h.key("d", KeyPhase::Down);
    h.key("d", KeyPhase::Down);
    h.key("d", KeyPhase::Up);
    EXPECT_EQ(heard, (std::vector<Heard>{{"d", ButtonPhase::Began, true},
                                         {"d", ButtonPhase::Began, true},
                                         {"d", ButtonPhase::Ended, true}}));
}

}  // namespace
