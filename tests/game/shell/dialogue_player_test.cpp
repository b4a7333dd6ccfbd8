// The dialogue player: typing, taps, portraits, what follows the last line, and the scenarios it
// refuses to start.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/portraits/portraits.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/shell/dialogue_host.hpp"
#include "game/shell/game_context.hpp"
#include "platform/display/factory.hpp"
#include "title_fixture.hpp"

namespace {

using title_test::allNamed;

// The scene the dialogue plays over, as the player sees it: what it was asked to do, in order.
struct RecordingHost : game::DialogueHost {
    // Entries are kept in the order the calls came, so comparing the whole list checks count and
    // order together.
    std::vector<std::string> calls;
    bool fallen = false;
    std::function<void()> onFinished;

    void pauseForDialogue() override { calls.push_back("pause"); }
    void dialogueFinished() override {
        // Recorded before the callback runs: a scenario started from inside onFinished puts its
        // "pause" after this "finished".
        calls.push_back("finished");
        if (onFinished) onFinished();
    }
    // The tests flip the flag to play the same scenario over a living or a fallen hero.
    bool heroHasFallen() const override { return fallen; }
};

constexpr const char* kScenes = R"({"scenarios": {
  "one": [{"speaker": "Robot", "text": "ok"}],
  "two": [{"speaker": "Hero", "text": "Hi."}, {"speaker": "Robot", "text": "Hello."}],
  "twenty": [{"speaker": "Hero", "text": "abcdefghijklmnopqrst"}],
  "accented": [{"speaker": "Father", "text": "Ça — ✓"}],
  "empty": [{"speaker": "Hero", "text": ""}],
  "faces": [{"speaker": "Hero", "text": "x"}, {"speaker": "HeroAngry", "text": "x"},
            {"speaker": "Robot", "text": "x"}, {"speaker": "Merchant", "text": "x"},
            {"speaker": "Blacksmith", "text": "x"}, {"speaker": "Crafter", "text": "x"},
            {"speaker": "SkullVendor", "text": "x"}, {"speaker": "BloodKing", "text": "x"},
            {"speaker": "Narrator", "text": "x"}]
}})";

// A scene under the dialogue with a catcher over the whole screen.
struct Beneath {
    // The counters belong to the fixture and the scene only refers to them, so a test can read
    // them without reaching for the scene object.
    int touches = 0, taps = 0;
};

class BeneathScene : public platform::Scene {
  public:
    explicit BeneathScene(Beneath& b) : b_(b) {}
    void create(const platform::SceneParams&) override {
        auto catcher = platform::newRect(view(), 192, 108, 384, 216);
        // Each listener returns the count it has just raised, which is not zero, so it answers as
        // one that took the event.
        catcher->addTouchListener([this](const platform::TouchEvent&) { return ++b_.touches; });
        catcher->addTapListener([this](const platform::TapEvent&) { return ++b_.taps; });
    }

  private:
    Beneath& b_;
};

class DialoguePlayer : public title_test::TitleTest {
  protected:
    // Members are built before this body runs, so the host and the counters exist when their
    // addresses are handed out. The scene is entered and stepped once before init(), so the player
    // starts over a scene that is already up.
    DialoguePlayer() {
        const auto file = h.dataDir() / "test_scenes.json";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // load() opens the same file.
        std::ofstream(file) << kScenes;
        story().useScenarioTable(game::ScenarioTable::load(file.string()));
        story().setHost(&host);

        h.engine().scenes().registerScene(
            "beneath", [this] { return std::make_unique<BeneathScene>(beneath); });
        h.engine().scenes().gotoScene("beneath");
        h.step();
        story().init();
    }
    // The host is a member of this class and is destroyed before the base fixture's parts, so the
    // player has to let go of it first.
    ~DialoguePlayer() override { story().setHost(nullptr); }

    game::DialoguePlayer& story() { return ctx().story; }
    // A missing text object gives "<no text>", which keeps it apart from "", a line that is up
    // with nothing typed yet.
    std::string typed() {
        auto t = as<platform::Text>("dialogueText");
        return t ? t->text() : "<no text>";
    }
    // The screen is 384 wide with its centre at 192: x 300 lies well in the right half, x 80 well
    // in the left.
    void tapRight() { h.tap(300, 150); }
    void tapLeft() { h.tap(80, 150); }
    // Starts a scenario and lets its first line type out.
    void startTyped(const std::string& name) {
        story().startScenario(name);
        // At 50 ms a character, 400 ms covers the short lines with time to spare ("Hello." needs
        // 300), so the next tap advances. It is too short for "twenty", which needs 1000.
        h.advanceMs(400);
    }
    // Names come in the order of the portrait definitions. Comparing the full list with a single
    // name also catches a portrait left over from the line before.
    std::vector<std::string> visiblePortraits() {
        std::vector<std::string> out;
        for (const auto& def : game::portraitDefinitions()) {
            if (shown(std::string(def.key))) out.emplace_back(def.key);
        }
        return out;
    }

    RecordingHost host;
    Beneath beneath;
};

TEST_F(DialoguePlayer, TypesACharacterEvery50MsAndATwentyCharacterLineIsWholeAt1000Ms) {
    const double start = h.engine().now();
    story().startScenario("twenty");
    EXPECT_EQ(typed(), "");
    // Steps frame by frame until the engine clock reaches the given time after the start. The
    // small slack keeps rounding in the summed frame times from costing one frame more.
    auto stepTo = [&](double ms) {
        while (h.engine().now() < start + ms - 1e-6) h.step();
    };
    stepTo(500);
    EXPECT_EQ(typed(), "abcdefghij");
    // One frame short of 1000 ms the twentieth character must still be missing: 19 are due by 950
    // ms.
    stepTo(1000 - platform::Engine::kFrameMs);
    EXPECT_EQ(typed(), "abcdefghijklmnopqrs");
    stepTo(1000);
    EXPECT_EQ(typed(), "abcdefghijklmnopqrst");

    // Until the typing has noticed the end, a tap only shows the whole line again.
    tapRight();
    EXPECT_EQ(typed(), "abcdefghijklmnopqrst");
    EXPECT_EQ(played("beep"), 0);
    EXPECT_TRUE(story().isRunning());
    tapRight();
    EXPECT_FALSE(story().isRunning());
    EXPECT_EQ(played("beep"), 1);
}

TEST_F(DialoguePlayer, TypesAccentedTextWholeCharacterByCharacter) {
    story().startScenario("accented");
    std::vector<std::string> seen;
    // Only changes of the text are kept, so a character split into its bytes would show up as an
    // extra entry. The six characters need 300 ms, which the 30 frames have to cover.
    for (int i = 0; i < 30; ++i) {
        h.step();
        if (seen.empty() || seen.back() != typed()) seen.push_back(typed());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Ç", "Ça", "Ça ", "Ça —", "Ça — ", "Ça — ✓"}));

    story().startScenario("empty");
    h.advanceMs(60);
    tapRight();
    EXPECT_FALSE(story().isRunning()) << "an empty line is done after one step";
}

TEST_F(DialoguePlayer, TheRightHalfCompletesOrAdvancesAndTheLeftHalfDoesNothing) {
    story().startScenario("two");
    // After 60 ms only the first character is due, so the tap that follows falls in the middle of
    // the typing.
    h.advanceMs(60);
    tapRight();
    EXPECT_EQ(typed(), "Hi.") << "a tap while typing shows the whole line";
    EXPECT_EQ(played("beep"), 0);

    for (auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        h.touch(0, phase, 80, 150);
    }
    tapLeft();
    h.touch(1, platform::TouchPhase::Ended, 191, 150);  // just left of the centre line
    EXPECT_EQ(typed(), "Hi.");
    EXPECT_EQ(played("beep"), 0);

    // A release with no press before it is enough. The line was already completed by the first
    // tap, so this one moves on to "Hello.".
    h.touch(2, platform::TouchPhase::Ended, 192, 150);  // the centre line counts as right
    EXPECT_EQ(played("beep"), 1);
    h.advanceMs(400);
    EXPECT_EQ(typed(), "Hello.");
    EXPECT_EQ(visiblePortraits(), std::vector<std::string>{"Robot"});

    EXPECT_EQ(beneath.touches, 0) << "nothing under the dialogue hears a touch";
    EXPECT_EQ(beneath.taps, 0);

    tapRight();
    EXPECT_FALSE(story().isRunning());
    EXPECT_FALSE(shown("dialogueOverlay"));
    EXPECT_EQ(obj("dialogueBox"), nullptr);
    tapLeft();
    EXPECT_EQ(beneath.taps, 1) << "once the dialogue is over, taps reach the scene again";
}

TEST_F(DialoguePlayer, PortraitsStandByTheirSpeakerAndNarrationShowsNone) {
    struct Face {
        const char* speaker;
        double x, y;
    };
    // The order is that of the lines in "faces", since the loop below moves one line on for each
    // entry. The x values are parts of the 384 wide screen: 96 is a quarter, 288 three quarters
    // and 307.2 four fifths.
    const std::vector<Face> faces = {
        {"Hero", 96, 98},         {"HeroAngry", 96, 98},    {"Robot", 307.2, 98},
        {"Merchant", 307.2, 98},  {"Blacksmith", 288, 108}, {"Crafter", 288, 108},
        {"SkullVendor", 288, 98}, {"BloodKing", 288, 98},
    };
    startTyped("faces");
    for (const Face& f : faces) {
        SCOPED_TRACE(f.speaker);
        ASSERT_EQ(visiblePortraits(), std::vector<std::string>{f.speaker});
        auto p = obj(f.speaker);
        EXPECT_NEAR(p->x, f.x, 1e-9);
        EXPECT_NEAR(p->y, f.y, 1e-9);
        tapRight();
        // Lets the next "x" type out, so the following tap advances instead of completing the
        // line. The eighth tap brings up the Narrator's line, checked after the loop.
        h.advanceMs(400);
    }
    EXPECT_TRUE(visiblePortraits().empty()) << "a speaker without a portrait";
    EXPECT_EQ(typed(), "x");
    EXPECT_TRUE(shown("dialogueBox"));
    // The portrait is hidden by now but still found by name: hiding does not remove it.
    EXPECT_DOUBLE_EQ(obj("Blacksmith")->width, 120);
}

TEST_F(DialoguePlayer, PortraitsPopGentlyUntilTheWorldPutsItsOwnPopInPlace) {
    story().startScenario("one");
    auto robot = obj("Robot");
    EXPECT_DOUBLE_EQ(robot->xScale, 0.9);
    h.advanceMs(150);
    EXPECT_DOUBLE_EQ(robot->xScale, 1);

    // Static, so the lambda can count without a capture; set to zero again below because the value
    // would outlive a repeated run of the test.
    static int worldPops = 0;
    worldPops = 0;
    ctx().worldBounce = [](platform::DisplayObject&) { ++worldPops; };
    story().startScenario("one");
    EXPECT_EQ(worldPops, 0) << "installed, but not in force before the world's first visit";
    // The hook alone changes nothing: the player uses it only once this flag is set as well.
    app().worldBounceInForce = true;
    story().startScenario("one");
    EXPECT_EQ(worldPops, 1);
}

TEST_F(DialoguePlayer, StartingAsksTheSceneBeneathToPauseAndCoversTheScreen) {
    story().startScenario("one");
    EXPECT_EQ(host.calls, std::vector<std::string>{"pause"});
    EXPECT_FALSE(app().gameIsPaused) << "the host pauses its own world";
    EXPECT_TRUE(shown("dialogueOverlay"));
    EXPECT_TRUE(shown("screenBackground2"));
    auto overlay = obj("dialogueOverlay");
    EXPECT_DOUBLE_EQ(overlay->width, 384);
    EXPECT_DOUBLE_EQ(overlay->height, 216);
}

TEST_F(DialoguePlayer, AnUnknownScenarioIsLoggedAndNeitherShowsNorPauses) {
    // Emptied first, so the name found below can only come from this start.
    h.log().clear();
    story().startScenario("scenarioNobodyWrote");
    EXPECT_TRUE(h.log().contains("scenarioNobodyWrote"));
    EXPECT_FALSE(story().isRunning());
    EXPECT_FALSE(shown("dialogueOverlay"));
    EXPECT_TRUE(host.calls.empty()) << "the world was not paused";
    EXPECT_FALSE(app().gameIsPaused);
    tapLeft();
    EXPECT_EQ(beneath.taps, 1);
}

TEST_F(DialoguePlayer, OnlyTheLastLineHandsOverAndWithoutAHostOnlyThePauseFlagMoves) {
    startTyped("two");
    tapRight();
    h.advanceMs(400);
    EXPECT_EQ(host.calls, std::vector<std::string>{"pause"}) << "the second line is up";
    tapRight();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"pause", "finished"}));
    EXPECT_FALSE(story().isRunning());

    // Over a scene that installed no host (the title, the loading scene) there is nobody to hand
    // over to: the scenario marks the game paused while it plays.
    story().setHost(nullptr);
    host.calls.clear();
    startTyped("one");
    EXPECT_TRUE(app().gameIsPaused);
    tapRight();
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(DialoguePlayer, AHandOverThatStartsAnotherScenarioKeepsTheOverlayUp) {
    host.onFinished = [this] {
        host.onFinished = nullptr;
        story().startScenario("twenty");
    };
    startTyped("one");
    tapRight();
    h.step();
    EXPECT_TRUE(story().isRunning());
    EXPECT_TRUE(shown("dialogueOverlay"));
    h.advanceMs(60);
    // Every string starts with "", so the check for an empty text is what proves that typing goes
    // on.
    EXPECT_TRUE(std::string("abcdefghijklmnopqrst").starts_with(typed()) && !typed().empty())
        << "the new scenario types on: " << typed();
    EXPECT_EQ(beneath.taps, 0);
}

TEST_F(DialoguePlayer, TheLastTapPlaysBeepAfterTheHandOver) {
    // Stays at -1 if the hand-over never runs, which would fail the check for 0.
    int beepsAtHandOver = -1;
    host.onFinished = [&] { beepsAtHandOver = static_cast<int>(h.audio().callsOf("play").size()); };
    startTyped("one");
    // Dropped after the typing, so only sounds played from the last tap on are counted.
    h.audio().clearCalls();
    tapRight();
    EXPECT_EQ(beepsAtHandOver, 0) << "nothing had played yet";
    EXPECT_EQ(played("beep"), 1);
}

TEST_F(DialoguePlayer, ANewScenarioReplacesTheOneOnScreenAndOnlyItsEndHandsOver) {
    story().startScenario("two");
    h.advanceMs(60);
    story().startScenario("twenty");
    EXPECT_EQ(typed(), "");
    // One character is due after 60 ms. Typing left running from "two" would show here as other
    // text.
    h.advanceMs(60);
    EXPECT_EQ(typed(), "a");
    h.advanceMs(1100);
    // Forgets the pauses asked for by the two starts, leaving only what the end of the second one
    // brings.
    host.calls.clear();
    tapRight();
    EXPECT_FALSE(story().isRunning()) << "the first scenario's second line never comes";
    EXPECT_EQ(host.calls, std::vector<std::string>{"finished"});
}

TEST_F(DialoguePlayer, AfterTheDeathTheSceneIsDarkRedUntilTheNextVisit) {
    auto fillOf = [&](const char* name) { return obj(name)->fill; };
    host.fallen = true;
    startTyped("one");
    EXPECT_EQ(fillOf("screenBackground2"), (platform::Color{0.05f, 0, 0, 0.7f}));
    EXPECT_EQ(fillOf("dialogueOverlay"), (platform::Color{0, 0, 0, 0.3f}));
    tapRight();

    host.fallen = false;
    story().init();
    // The second init() must replace the overlay, not add another: all objects of that name are
    // counted, since a lookup by name could hide a double.
    EXPECT_EQ(allNamed(h.stage().root(), "dialogueOverlay").size(), 1u);
    startTyped("one");
    EXPECT_EQ(fillOf("screenBackground2"), (platform::Color{0.2f, 0.2f, 0.2f, 0.2f}));
    EXPECT_EQ(fillOf("dialogueOverlay"), (platform::Color{0, 0, 0, 0.2f}));
}

}  // namespace
