// The key items: carried over the robot, used at their activators, and what that writes to the
// save record and opens on the screen.
#include "game/services/key_items.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../world/world_fixture.hpp"
#include "game/props/constructors.hpp"
#include "game/records/map_prop.hpp"
#include "game/records/robot.hpp"
#include "game/services/carried_items.hpp"
#include "game/visit/pause.hpp"

namespace {

using game::TalkTarget;
using world_test::findNamed;
using world_test::WorldTest;

class KeyItemsTest : public WorldTest {
  protected:
    void SetUp() override {
        enterWorld();
        w().gameData.set("mapStage", "npc2", 3);  // past the first-target scene
    }
    nlohmann::json saved(const char* sub, const char* key) {
        auto record = savedRecord();
        return record ? (*record)[sub][key] : nlohmann::json();
    }
    // The world as a talk leaves it for the hand-over: paused, the hero at `who`.
    void talkedTo(TalkTarget who) {
        game::pauseGame(w());
        w().story.talkingTo = who;
    }
    bool onScreen(const char* name) { return findNamed(h.stage().root(), name) != nullptr; }
};

// A held ring opens its gate at its activator: spent, the gate flag cleared and saved, the gate's
// unlock heard; the green, blue and yellow gates end the talk (their waves come), the red one
// leaves the hero talking so that the talk button comes back. The carry ends 100 ms later.
TEST_F(KeyItemsTest, ARingUsedAtItsActivatorOpensItsGateAndEndsItsCarry) {
    struct Case {
        const char* ring;
        int activator;
        const char *gateFlag, *unlockSound;
        bool talkEnds;
    };
    const Case cases[] = {
        {"redRing", 1, "leftCenterMiddle", "ridge", false},
        {"greenRing", 2, "upCenterDown", "ridge", true},
        {"blueRing", 3, "rightUpMiddle", "ridge", true},
        {"yellowRing", 4, "leftLeftUpAboveUp", "ridge", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring);
        w().screen.activatorNumber = c.activator;
        w().gameData.set("keyItems", c.ring, 1);
        w().gameData.set("blockers", c.gateFlag, true);
        game::addRingImage(w(), {.name = c.ring});
        ASSERT_TRUE(onScreen("ringCarried"));
        talkedTo(TalkTarget::activator);
        const int unlocks = played(c.unlockSound);

        game::activate(w());
        EXPECT_EQ(saved("keyItems", c.ring), 0);
        EXPECT_EQ(saved("blockers", c.gateFlag), false);
        EXPECT_EQ(played(c.unlockSound) - unlocks, 1);
        EXPECT_FALSE(app().gameIsPaused);
        EXPECT_EQ(w().story.talkingTo, c.talkEnds ? TalkTarget::noOne : TalkTarget::activator);
        EXPECT_EQ(w().hud.whichButton,
                  c.talkEnds ? game::ButtonLayout::heroButtons : game::ButtonLayout::activator);
        EXPECT_TRUE(w().party.ringCarriedisCarried);
        h.advanceMs(150);
        EXPECT_FALSE(w().party.ringCarriedisCarried);
        EXPECT_FALSE(onScreen("ringCarried"));
    }
}

// Without the ring in the record the activator opens nothing, but the carry still ends, the
// record is saved and the world comes back.
TEST_F(KeyItemsTest, AnActivatorWithoutItsRingOpensNothing) {
    w().screen.activatorNumber = 2;
    w().gameData.set("keyItems", "greenRing", 0);
    w().gameData.set("blockers", "upCenterDown", true);
    game::addRingImage(w(), {.name = "greenRing"});
    talkedTo(TalkTarget::activator);
    const int unlocks = played("ridge");
    game::activate(w());
    EXPECT_EQ(saved("blockers", "upCenterDown"), true);
    EXPECT_EQ(played("ridge"), unlocks);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::activator);
    h.advanceMs(150);
    EXPECT_FALSE(w().party.ringCarriedisCarried);
}

// Carried items stay over the robot, also while a scene holds the world.
TEST_F(KeyItemsTest, CarriedItemsFollowTheRobotWhileTheWorldIsPaused) {
    game::addRingImage(w(), {.name = "blueRing"}, game::CarryAt{.x = 40, .y = 50});
    auto* ring = findNamed(h.stage().root(), "ringCarried");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->x, 40);  // where the build asked, until the first frame
    game::addBoneSoulImage(w());
    game::pauseGame(w());
    robot().x = 210;
    robot().y = 140;
    h.step();
    auto* soul = findNamed(h.stage().root(), "boneSoulCarried");
    ASSERT_NE(soul, nullptr);
    for (auto* item : {ring, soul}) {
        EXPECT_EQ(item->x, 210);
        EXPECT_EQ(item->y, 135);
    }
    // A second ring takes the first one's place.
    game::addRingImage(w(), {.name = "redRing"});
    EXPECT_TRUE(ring->isRemoved());
    EXPECT_TRUE(onScreen("ringCarried"));
}

// The soul at its gate clears both of the lock's flags and is spent (never below none, as a
// damaged save might have it); 100 ms later it goes, the gate opens and the world comes back.
TEST_F(KeyItemsTest, ABoneSoulOpensTheGateOfItsLock) {
    for (int held : {1, 0}) {
        SCOPED_TRACE(held);
        w().screen.boneNumber = 5;
        w().gameData.set("keyItems", "boneSoul", held);
        w().gameData.set("blockers", "leftLeftUpAboveLeft", true);
        w().gameData.set("blockers", "leftLeftUpAboveLeftKey", true);
        game::addBoneSoulImage(w());
        talkedTo(TalkTarget::boneBlocker);
        h.log().clear();
        game::boneSoulActivate(w());
        EXPECT_EQ(h.log().count("bone activate"), 1);
        EXPECT_EQ(saved("blockers", "leftLeftUpAboveLeft"), false);
        EXPECT_EQ(saved("blockers", "leftLeftUpAboveLeftKey"), false);
        EXPECT_EQ(saved("keyItems", "boneSoul"), 0);
        EXPECT_TRUE(app().gameIsPaused);
        // A second use before the gate opens finds nothing carried.
        game::boneSoulActivate(w());
        EXPECT_EQ(h.log().count("bone activate"), 1);
        h.advanceMs(150);
        EXPECT_FALSE(onScreen("boneSoulCarried"));
        EXPECT_FALSE(app().gameIsPaused);
    }
}

// The robot takes the blue fire up on the next frame; at a branch gate it burns the branches
// 100 ms later and goes, and nothing is saved.
TEST_F(KeyItemsTest, TheBlueFireIsCarriedAndBurnsTheBranchGateWithoutASave) {
    auto fire = game::createBgBlueFire(w(), 300, 200, 4, false, false);
    ASSERT_NE(fire, nullptr);
    w().screen.blueFireCarried = fire;
    game::blueFireActivate(w());
    EXPECT_FALSE(w().party.blueFireCarriedisCarried);
    h.step();
    EXPECT_TRUE(w().party.blueFireCarriedisCarried);
    EXPECT_TRUE(fire->isCarried);
    EXPECT_EQ(fire->x, robot().x);
    EXPECT_EQ(fire->y, robot().y - 5);

    const auto before = savedRecord();
    talkedTo(TalkTarget::branchActivator);
    const int burns = played("fireBall");
    game::branchActivate(w());
    EXPECT_TRUE(app().gameIsPaused);
    h.advanceMs(150);
    EXPECT_EQ(played("fireBall") - burns, 1);
    EXPECT_TRUE(fire->isRemoved());
    EXPECT_FALSE(w().party.blueFireCarriedisCarried);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_EQ(savedRecord(), before);
}

// The circuit is energized at the one activator and spent at the other, which opens its gate;
// each without its circuit only gives the world back.
TEST_F(KeyItemsTest, TheCircuitIsEnergizedThenUsedToOpenItsGate) {
    w().gameData.set("keyItems", "circuit", 1);
    w().gameData.set("keyItems", "energizedCircuit", 0);
    talkedTo(TalkTarget::noOne);
    game::energizeCircuit(w());
    EXPECT_EQ(saved("keyItems", "circuit"), 0);
    EXPECT_EQ(saved("keyItems", "energizedCircuit"), 1);
    EXPECT_TRUE(onScreen("levelUpBurst"));
    EXPECT_FALSE(app().gameIsPaused);

    h.advanceMs(2000);
    talkedTo(TalkTarget::noOne);
    game::energizeCircuit(w());  // nothing left to energize
    EXPECT_EQ(saved("keyItems", "energizedCircuit"), 1);
    EXPECT_FALSE(onScreen("levelUpBurst"));
    EXPECT_FALSE(app().gameIsPaused);

    w().gameData.set("blockers", "farRightUpAboveUp", true);
    const int unlocks = played("ridge");
    talkedTo(TalkTarget::noOne);
    game::useCircuit(w());
    EXPECT_EQ(saved("blockers", "farRightUpAboveUp"), false);
    EXPECT_EQ(saved("keyItems", "energizedCircuit"), 0);
    EXPECT_EQ(played("ridge") - unlocks, 1);

    w().gameData.set("blockers", "farRightUpAboveUp", true);
    talkedTo(TalkTarget::noOne);
    game::useCircuit(w());
    EXPECT_EQ(w().gameData.flag("blockers", "farRightUpAboveUp"), true);
    EXPECT_FALSE(app().gameIsPaused);
}

}  // namespace
