// The world scene as the scene the dialogue plays over: what a scenario does to the visit while
// it plays, and what the end of its last line hands over to.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/core/button_layout.hpp"
#include "game/core/talk_target.hpp"
#include "game/services/dialogue_handover.hpp"
#include "game/services/windows/campfire.hpp"
#include "game/services/windows/window_stack.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/physics/physics_world.hpp"
#include "world_fixture.hpp"

namespace {

using game::ButtonLayout;
using game::TalkTarget;
using world_test::findNamed;
using world_test::WorldTest;

constexpr const char* kScenes = R"({"scenarios": {
  "one": [{"speaker": "Robot", "text": "ok"}]
}})";

class DialogueHostTest : public WorldTest {
  protected:
    void SetUp() override {
        const auto file = h.dataDir() / "host_scenes.json";
        std::ofstream(file) << kScenes;
        ctx().story.useScenarioTable(game::ScenarioTable::load(file.string()));
        enterWorld();
        w().gameData.set("mapStage", "npc2", 3);  // past the first-target scene
    }
    // Plays the one-line scenario to its end: the line types out, a tap on the right half ends it.
    void playScenario() {
        ctx().story.startScenario("one");
        h.advanceMs(400);
        h.tap(300, 150);
        h.step();
    }
    std::vector<platform::ObjRef> hudRefs() {
        const game::HudState& hud = w().hud;
        return {hud.healthBarGroupHero, hud.inventoryButton, hud.miniMap, hud.miniMapPlayer,
                hud.destinationMini};
    }
};

TEST_F(DialogueHostTest, AScenarioHidesTheHudAndHoldsTheWorldUntilItsLastLineIsRead) {
    std::vector<std::shared_ptr<platform::DisplayObject>> hud;
    for (const auto& ref : hudRefs()) {
        if (auto obj = ref.lock()) hud.push_back(obj);
    }
    ASSERT_FALSE(hud.empty());
    for (const auto& obj : hud) ASSERT_TRUE(obj->isVisible) << obj->debugName;
    EXPECT_NE(ctx().story.host(), nullptr);

    ctx().story.startScenario("one");
    for (const auto& obj : hud) EXPECT_FALSE(obj->isVisible) << obj->debugName;
    EXPECT_TRUE(w().story.showcaseOrStory);
    EXPECT_TRUE(app().gameIsPaused);
    EXPECT_TRUE(platform::physics().isPaused());
    EXPECT_FALSE(platform::frameListeners().has(w().hud.gameFrameHandler));

    h.advanceMs(400);
    h.tap(300, 150);
    h.step();
    EXPECT_FALSE(ctx().story.isRunning());
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_FALSE(platform::physics().isPaused());
    EXPECT_TRUE(platform::frameListeners().has(w().hud.gameFrameHandler));
    for (const auto& obj : hud) EXPECT_TRUE(obj->isVisible) << obj->debugName;
}

// The trade and crafting windows open over the world the talk paused; the activators do their own
// steps (key_items_test) and resume the world, at once or after their short delay. What the resume
// then chooses shows whom the hero was still talking to when it ran.
TEST_F(DialogueHostTest, EachEndHandsOverByWhomTheHeroTalksTo) {
    struct Carried {
        bool ring = false, boneSoul = false, blueFire = false;
    };
    struct Case {
        TalkTarget talkingTo;
        Carried carried;
        bool campfireButtonsUp;
        bool pausedAfter;
        TalkTarget talkingToAfter;
        std::optional<ButtonLayout> layoutAfter;  // the resume's choice; none without a resume
    };
    using T = TalkTarget;
    using B = ButtonLayout;
    constexpr Carried kNone{}, kRing{.ring = true}, kBoneSoul{.boneSoul = true},
        kBlueFire{.blueFire = true};
    // clang-format off
    const std::vector<Case> cases = {
        {T::blacksmith,      kNone,     false, true,  T::blacksmith,      std::nullopt},
        {T::merchant,        kNone,     false, true,  T::merchant,        std::nullopt},
        {T::crafter,         kNone,     false, true,  T::crafter,         std::nullopt},
        {T::skullVendor,     kNone,     false, true,  T::skullVendor,     std::nullopt},
        // The ring's activator: the talk goes on while the hero stands there.
        {T::activator,       kRing,     false, false, T::activator,       B::activator},
        {T::activator,       kNone,     false, false, T::activator,       B::activator},
        // Its talk is over once the robot takes the fire, and only then the world comes back.
        {T::blueFire,        kNone,     false, false, T::noOne,           B::heroButtons},
        // The key's own resume comes 100 ms later, when the talk has ended.
        {T::boneBlocker,     kBoneSoul, false, false, T::noOne,           B::heroButtons},
        {T::boneBlocker,     kNone,     false, false, T::boneBlocker,     B::activator},
        {T::branchActivator, kBlueFire, false, false, T::noOne,           B::heroButtons},
        {T::branchActivator, kNone,     false, false, T::branchActivator, B::activator},
        // The talk ends first, so the action's resume takes the way for nobody.
        {T::circuitActivator,          kNone, false, false, T::noOne, B::heroButtons},
        {T::energizedCircuitActivator, kNone, false, false, T::noOne, B::heroButtons},
        // At a lit campfire its buttons lead on; at an unlit one the world must come back.
        {T::campfire,        kNone,     true, true,  T::noOne,           std::nullopt},
        {T::campfire,        kNone,     false, false, T::noOne,           B::heroButtons},
        {T::lava,            kNone,     false, false, T::lava,            B::activator},
        {T::purple,          kNone,     false, false, T::purple,          B::activator},
        {T::grandma,         kNone,     false, false, T::grandma,         B::talk},
        {T::merchantBread,   kNone,     false, false, T::merchantBread,   B::talk},
        {T::noOne,           kNone,     false, false, T::noOne,           B::heroButtons},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(game::talkTargetName(c.talkingTo)) +
            (c.carried.ring || c.carried.boneSoul || c.carried.blueFire ? " carrying" : ""));
        w().story.talkingTo = c.talkingTo;
        w().party.ringCarriedisCarried = c.carried.ring;
        w().party.boneSoulCarriedisCarried = c.carried.boneSoul;
        w().party.blueFireCarriedisCarried = c.carried.blueFire;
        if (c.campfireButtonsUp) {
            game::showCampfireButtons(w());
        } else {
            game::hideRestOrTeleport(w());
        }
        // A layout no resume chooses, so that the one after shows the resume's own choice.
        w().hud.whichButton = ButtonLayout::circuitActivator;
        h.log().clear();
        playScenario();
        h.advanceMs(150);  // past the keys' own delay
        EXPECT_FALSE(ctx().story.isRunning());
        EXPECT_EQ(h.log().count(": not available yet"), 0);
        EXPECT_EQ(app().gameIsPaused, c.pausedAfter);
        EXPECT_EQ(w().story.talkingTo, c.talkingToAfter);
        if (c.layoutAfter) {
            EXPECT_EQ(w().hud.whichButton, *c.layoutAfter);
        }
        // The window a hand-over opens is open, and closes again before the next talk.
        auto row =
            std::find_if(game::handOverRows().begin(), game::handOverRows().end(),
                         [&c](const game::HandOver& r) { return r.talkingTo == c.talkingTo; });
        if (row != game::handOverRows().end() && row->opens) {
            EXPECT_TRUE(game::windowOpen(w(), *row->opens));
        }
        while (const game::OpenWindow* top = w().windows.top()) game::closeWindow(w(), top->id);
    }
}

// After the hero's fall the scene plays over darker covers, and its end leaves for the title.
TEST_F(DialogueHostTest, AfterTheHerosFallTheSceneIsDarkAndItsEndLeavesForTheTitle) {
    w().story.playerMapLose = true;
    ctx().story.startScenario("one");
    platform::DisplayObject* dim = findNamed(h.stage().root(), "screenBackground2");
    platform::DisplayObject* overlay = findNamed(h.stage().root(), "dialogueOverlay");
    ASSERT_NE(dim, nullptr);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(dim->fill, (platform::Color{0.05f, 0, 0, 0.7f}));
    EXPECT_EQ(overlay->fill, (platform::Color{0, 0, 0, 0.3f}));
    h.advanceMs(400);
    h.tap(300, 150);
    h.step();
    EXPECT_EQ(platform::scenes().currentName(), "opening");
    EXPECT_EQ(game::currentWorld(ctx()), nullptr);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_TRUE(app().leavingStage);
}

TEST_F(DialogueHostTest, TheWorldPlaysHostOnlyWhileItsSceneIsUp) {
    EXPECT_NE(ctx().story.host(), nullptr);
    game::exitGame(w());
    h.advanceMs(400);
    ASSERT_EQ(platform::scenes().currentName(), "opening");
    EXPECT_EQ(ctx().story.host(), nullptr);

    // The next visit plays host again, with its own world.
    enterWorld();
    EXPECT_NE(ctx().story.host(), nullptr);
    ctx().story.startScenario("one");
    EXPECT_TRUE(app().gameIsPaused);
    EXPECT_TRUE(platform::physics().isPaused());
}

}  // namespace
