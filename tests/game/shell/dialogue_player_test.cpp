// The dialogue player: typing, taps, portraits, what follows the last line, and the scenarios it
// refuses to start.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/portraits/portraits.hpp"
#include "game/portraits/scenario_table.hpp"
#include "game/shell/app_state.hpp"
#include "game/shell/dialogue_services.hpp"
#include "game/shell/story.hpp"
#include "game/world/world_state.hpp"
#include "platform/display/factory.hpp"
#include "title_fixture.hpp"

namespace {

using title_test::allNamed;

// The hand-overs and the world's pause, recorded with whom the hero was talking to at the time.
std::vector<std::string> g_calls;
game::WorldState* g_world = nullptr;
bool g_campfireButtonsUp = false;

void record(const std::string& call) {
    g_calls.push_back(call + "[" + (g_world ? g_world->talkingTo : "-") + "]");
}

game::DialogueServices recorders() {
    return {
        .pauseGame = [] { record("pause"); },
        .resumeGame = [] { record("resume"); },
        .speakToBlacksmith = [] { record("speakToBlacksmith"); },
        .displayMerchantUI = [](const std::string& kind) { record("displayMerchantUI " + kind); },
        .createCrafterUI = [] { record("createCrafterUI"); },
        .activate = [] { record("activate"); },
        .blueFireActivate = [] { record("blueFireActivate"); },
        .boneSoulActivate = [] { record("boneSoulActivate"); },
        .branchActivate = [] { record("branchActivate"); },
        .energizeCircuit = [] { record("energizeCircuit"); },
        .useCircuit = [] { record("useCircuit"); },
        .campfireButtonsShown = [] { return g_campfireButtonsUp; },
    };
}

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

// A scene under the dialogue with a catcher over the whole screen and a stand-in HUD.
struct Beneath {
    int touches = 0, taps = 0;
    std::weak_ptr<platform::Rect> menuButton;
};

class BeneathScene : public platform::Scene {
  public:
    explicit BeneathScene(Beneath& b) : b_(b) {}
    void create(const platform::SceneParams&) override {
        auto catcher = platform::newRect(view(), 192, 108, 384, 216);
        catcher->addTouchListener([this](const platform::TouchEvent&) { return ++b_.touches; });
        catcher->addTapListener([this](const platform::TapEvent&) { return ++b_.taps; });
        b_.menuButton = platform::newRect(view(), 20, 20, 30, 30);
    }

  private:
    Beneath& b_;
};

class DialoguePlayer : public title_test::TitleTest {
  protected:
    DialoguePlayer() {
        const auto file = h.dataDir() / "test_scenes.json";
        std::ofstream(file) << kScenes;
        game::story::useScenarioTable(game::ScenarioTable::load(file.string()));
        game::dialogueServices() = recorders();
        g_calls.clear();
        g_campfireButtonsUp = false;
        g_world = &ws;
        game::setWorld(&ws);

        h.engine().scenes().registerScene(
            "beneath", [this] { return std::make_unique<BeneathScene>(beneath); });
        h.engine().scenes().gotoScene("beneath");
        h.step();
        ws.inventoryButton = beneath.menuButton;
        game::story::init();
        ws.showcaseOrStory = false;
    }
    ~DialoguePlayer() override {
        game::setWorld(nullptr);
        g_world = nullptr;
        game::dialogueServices() = game::defaultDialogueServices();
        game::story::useScenarioTable(game::ScenarioTable::load());
    }

    std::string typed() {
        auto t = as<platform::Text>("dialogueText");
        return t ? t->text() : "<no text>";
    }
    void tapRight() { h.tap(300, 150); }
    void tapLeft() { h.tap(80, 150); }
    // Starts a scenario and lets its first line type out.
    void startTyped(const std::string& name) {
        game::story::startScenario(name);
        h.advanceMs(400);
    }
    std::vector<std::string> visiblePortraits() {
        std::vector<std::string> out;
        for (const auto& def : game::portraitDefinitions()) {
            if (shown(std::string(def.key))) out.emplace_back(def.key);
        }
        return out;
    }

    game::WorldState ws;
    Beneath beneath;
};

TEST_F(DialoguePlayer, TypesACharacterEvery50MsAndATwentyCharacterLineIsWholeAt1000Ms) {
    const double start = h.engine().now();
    game::story::startScenario("twenty");
    EXPECT_EQ(typed(), "");
    auto stepTo = [&](double ms) {
        while (h.engine().now() < start + ms - 1e-6) h.step();
    };
    stepTo(500);
    EXPECT_EQ(typed(), "abcdefghij");
    stepTo(1000 - platform::Engine::kFrameMs);
    EXPECT_EQ(typed(), "abcdefghijklmnopqrs");
    stepTo(1000);
    EXPECT_EQ(typed(), "abcdefghijklmnopqrst");

    // Until the typing has noticed the end, a tap only shows the whole line again.
    tapRight();
    EXPECT_EQ(typed(), "abcdefghijklmnopqrst");
    EXPECT_EQ(played("beep"), 0);
    EXPECT_TRUE(game::story::isRunning());
    tapRight();
    EXPECT_FALSE(game::story::isRunning());
    EXPECT_EQ(played("beep"), 1);
}

TEST_F(DialoguePlayer, TypesAccentedTextWholeCharacterByCharacter) {
    game::story::startScenario("accented");
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        h.step();
        if (seen.empty() || seen.back() != typed()) seen.push_back(typed());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Ç", "Ça", "Ça ", "Ça —", "Ça — ", "Ça — ✓"}));

    game::story::startScenario("empty");
    h.advanceMs(60);
    tapRight();
    EXPECT_FALSE(game::story::isRunning()) << "an empty line is done after one step";
}

TEST_F(DialoguePlayer, TheRightHalfCompletesOrAdvancesAndTheLeftHalfDoesNothing) {
    game::story::startScenario("two");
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

    h.touch(2, platform::TouchPhase::Ended, 192, 150);  // the centre line counts as right
    EXPECT_EQ(played("beep"), 1);
    h.advanceMs(400);
    EXPECT_EQ(typed(), "Hello.");
    EXPECT_EQ(visiblePortraits(), std::vector<std::string>{"Robot"});

    EXPECT_EQ(beneath.touches, 0) << "nothing under the dialogue hears a touch";
    EXPECT_EQ(beneath.taps, 0);

    tapRight();
    EXPECT_FALSE(game::story::isRunning());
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
        h.advanceMs(400);
    }
    EXPECT_TRUE(visiblePortraits().empty()) << "a speaker without a portrait";
    EXPECT_EQ(typed(), "x");
    EXPECT_TRUE(shown("dialogueBox"));
    EXPECT_DOUBLE_EQ(obj("Blacksmith")->width, 120);
}

TEST_F(DialoguePlayer, PortraitsPopGentlyUntilTheWorldPutsItsOwnPopInPlace) {
    game::story::startScenario("one");
    auto robot = obj("Robot");
    EXPECT_DOUBLE_EQ(robot->xScale, 0.9);
    h.advanceMs(150);
    EXPECT_DOUBLE_EQ(robot->xScale, 1);

    static int worldPops = 0;
    worldPops = 0;
    game::setWorldBounceButtons([](platform::DisplayObject&) { ++worldPops; });
    game::appState().worldBounceInForce = true;
    game::story::startScenario("one");
    game::setWorldBounceButtons(nullptr);
    EXPECT_EQ(worldPops, 1);
}

TEST_F(DialoguePlayer, StartingPausesTheWorldAndHidesTheHud) {
    game::story::startScenario("one");
    EXPECT_EQ(g_calls, std::vector<std::string>{"pause[noOne]"});
    EXPECT_FALSE(beneath.menuButton.lock()->isVisible);
    EXPECT_TRUE(shown("dialogueOverlay"));
    EXPECT_TRUE(shown("screenBackground2"));
    auto overlay = obj("dialogueOverlay");
    EXPECT_DOUBLE_EQ(overlay->width, 384);
    EXPECT_DOUBLE_EQ(overlay->height, 216);
}

TEST_F(DialoguePlayer, AnUnknownScenarioIsLoggedAndNeitherShowsNorPauses) {
    h.log().clear();
    game::story::startScenario("scenarioNobodyWrote");
    EXPECT_TRUE(h.log().contains("scenarioNobodyWrote"));
    EXPECT_FALSE(game::story::isRunning());
    EXPECT_FALSE(shown("dialogueOverlay"));
    EXPECT_TRUE(g_calls.empty()) << "the world was not paused";
    EXPECT_TRUE(beneath.menuButton.lock()->isVisible);
    tapLeft();
    EXPECT_EQ(beneath.taps, 1);
}

TEST_F(DialoguePlayer, EachEndHandsOverByWhomTheHeroTalksTo) {
    struct Carried {
        bool ring = false, boneSoul = false, blueFire = false;
    };
    struct Case {
        const char* talkingTo;
        Carried carried;
        bool campfireButtonsUp;
        std::vector<std::string> calls;  // after the pause
        const char* talkingToAfter;
    };
    const std::vector<Case> cases = {
        {"blacksmith", {}, false, {"speakToBlacksmith[blacksmith]"}, "blacksmith"},
        {"merchant", {}, false, {"displayMerchantUI general[merchant]"}, "merchant"},
        {"crafter", {}, false, {"createCrafterUI[crafter]"}, "crafter"},
        {"skullVendor", {}, false, {"displayMerchantUI skullVendor[skullVendor]"}, "skullVendor"},
        {"activator", {.ring = true}, false, {"activate[activator]"}, "activator"},
        {"activator", {}, false, {"resume[activator]"}, "activator"},
        {"blueFire", {}, false, {"blueFireActivate[blueFire]", "resume[noOne]"}, "noOne"},
        {"boneBlocker", {.boneSoul = true}, false, {"boneSoulActivate[boneBlocker]"}, "noOne"},
        {"boneBlocker", {}, false, {"resume[boneBlocker]"}, "boneBlocker"},
        {"branchActivator",
         {.blueFire = true},
         false,
         {"branchActivate[branchActivator]"},
         "noOne"},
        {"branchActivator", {}, false, {"resume[branchActivator]"}, "branchActivator"},
        {"circuitActivator", {}, false, {"energizeCircuit[noOne]"}, "noOne"},
        {"energizedCircuitActivator", {}, false, {"useCircuit[noOne]"}, "noOne"},
        // At a lit campfire its buttons lead on; at an unlit one the world must come back.
        {"campfire", {}, true, {}, "noOne"},
        {"campfire", {}, false, {"resume[noOne]"}, "noOne"},
        {"lava", {}, false, {"resume[lava]"}, "lava"},
        {"grandma", {}, false, {"resume[grandma]"}, "grandma"},
        {"noOne", {}, false, {"resume[noOne]"}, "noOne"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(c.talkingTo) +
            (c.carried.ring || c.carried.boneSoul || c.carried.blueFire ? " carrying" : ""));
        ws.talkingTo = c.talkingTo;
        ws.ringCarriedisCarried = c.carried.ring;
        ws.boneSoulCarriedisCarried = c.carried.boneSoul;
        ws.blueFireCarriedisCarried = c.carried.blueFire;
        g_campfireButtonsUp = c.campfireButtonsUp;
        startTyped("one");
        g_calls.clear();
        tapRight();
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(ws.talkingTo, c.talkingToAfter);
    }

    // Over a scene other than the world there is nobody to hand over to.
    game::setWorld(nullptr);
    g_world = nullptr;
    g_calls.clear();
    startTyped("one");
    tapRight();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"pause[-]", "resume[-]"}));
}

TEST_F(DialoguePlayer, TheLastTapPlaysBeepAfterTheHandOver) {
    static int beepsAtHandOver = -1;
    static platform::RecordingAudio* audio = nullptr;
    audio = &h.audio();
    game::dialogueServices().speakToBlacksmith = [] {
        beepsAtHandOver = static_cast<int>(audio->callsOf("play").size());
    };
    h.audio().clearCalls();
    ws.talkingTo = "blacksmith";
    startTyped("one");
    tapRight();
    EXPECT_EQ(beepsAtHandOver, 0) << "nothing had played yet";
    EXPECT_EQ(played("beep"), 1);
}

TEST_F(DialoguePlayer, ANewScenarioReplacesTheOneOnScreenAndOnlyItsEndHandsOver) {
    game::story::startScenario("two");
    h.advanceMs(60);
    game::story::startScenario("twenty");
    EXPECT_EQ(typed(), "");
    h.advanceMs(60);
    EXPECT_EQ(typed(), "a");
    h.advanceMs(1100);
    g_calls.clear();
    tapRight();
    EXPECT_FALSE(game::story::isRunning()) << "the first scenario's second line never comes";
    EXPECT_EQ(g_calls, std::vector<std::string>{"resume[noOne]"});
}

TEST_F(DialoguePlayer, AfterTheDeathTheSceneIsDarkRedUntilTheNextVisit) {
    auto fillOf = [&](const char* name) { return obj(name)->fill; };
    ws.playerMapLose = true;
    startTyped("one");
    EXPECT_EQ(fillOf("screenBackground2"), (platform::Color{0.05f, 0, 0, 0.7f}));
    EXPECT_EQ(fillOf("dialogueOverlay"), (platform::Color{0, 0, 0, 0.3f}));
    tapRight();

    ws.playerMapLose = false;
    game::story::init();
    EXPECT_TRUE(ws.showcaseOrStory);
    EXPECT_EQ(allNamed(h.stage().root(), "dialogueOverlay").size(), 1u);
    startTyped("one");
    EXPECT_EQ(fillOf("screenBackground2"), (platform::Color{0.2f, 0.2f, 0.2f, 0.2f}));
    EXPECT_EQ(fillOf("dialogueOverlay"), (platform::Color{0, 0, 0, 0.2f}));
}

}  // namespace
