// The talk button: what each townsperson and object says, which story counters it moves and
// saves, the campfire it lights, and a tap that starts nothing.
#include "game/services/talk.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../world/world_fixture.hpp"
#include "game/core/talk_target.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/hud_button.hpp"
#include "game/records/map_prop.hpp"
#include "game/services/windows/campfire.hpp"
#include "platform/core/random.hpp"

namespace {

using game::TalkTarget;
using world_test::WorldTest;

// These are the bosses whose flags beat() rewrites. The list has to cover each boss named in a
// row's beaten column, because a boss left out of it would stay beaten for the rows that follow.
constexpr const char* kAllBosses[] = {"bloodKing", "tarnished", "emperor", "darkHunter", "heart"};

// The tests put the world into a state, tap through the handler itself instead of a touch on the
// screen, and then read three things: how often a scenario was asked for, the counter in memory
// and the counter in the save file.
class TalkDispatchTest : public WorldTest {
  protected:
    void SetUp() override {
        enterWorld();
        // This runs after enterWorld() because it changes the record of the world just entered.
        w().gameData.set("mapStage", "npc2", 3);  // past the first-target scene
    }
    // The speaker is set anew before each tap, since a tap can clear it: the campfire's tutorial
    // scene leaves talkingTo at noOne. The phase defaults to Ended, one of the two that talk.
    void tap(TalkTarget who, platform::ButtonPhase phase = platform::ButtonPhase::Ended) {
        w().story.talkingTo = who;
        game::onTalkButtonTap(w(), {.phase = phase});
    }
    // Reads the counter from the save file, not from memory. With no saved record, or no such key
    // in it, the result is -1, which no row expects as a counter, so a step that was not saved
    // cannot pass for one that was.
    int savedCounter(const std::string& key) {
        auto record = savedRecord();
        return record ? record->at("mapStage").value(key, -1) : -1;
    }
    // A boss flag is true while the boss still stands and false once it is beaten. All flags are
    // raised first and only then the listed ones lowered, so nothing carries over: after a row
    // with {"heart"}, beat({"bloodKing"}) has the heart standing again, and beat({}) has nobody
    // beaten.
    void beat(const std::vector<const char*>& bosses) {
        for (const char* boss : kAllBosses) w().gameData.set("boss", boss, true);
        for (const char* boss : bosses) w().gameData.set("boss", boss, false);
    }
    // The list holds references that own nothing, so callers lock each one and skip those whose
    // object is gone. The talk button is not among them; the campfire test checks it separately.
    std::vector<platform::ObjRef> hudItems() {
        const game::HudState& hud = w().hud;
        return {hud.healthBarGroupHero, hud.inventoryButton, hud.miniMap, hud.destinationMini,
                hud.miniMapPlayer};
    }
};

// Every row of every townsperson's table: the scenario it plays at its counter with the bosses
// beaten so far, and the counter it leaves, saved (a row that moves nothing saves nothing new).
TEST_F(TalkDispatchTest, EachTownspersonPlaysTheRowOfItsCounterAndSavesTheStep) {
    struct Case {
        TalkTarget who;
        const char* counter;
        // The counter before the tap; "after" is the counter expected once the tap is done. The
        // two are given separately because a step is not always one: the scavenger goes from 1 to
        // 3.
        int at;
        std::vector<const char*> beaten;
        // The metal held in the pack. It matters to the crafter at counter 4 with the emperor and
        // the dark hunter beaten: with 1 he plays scenarioCrafter7 and moves to 5, with 0 he plays
        // scenarioCrafter6 and stays at 4.
        int metal;
        const char* scenario;
        int after;
    };
    using T = TalkTarget;
    // clang-format off
    const std::vector<Case> cases = {
        {T::blacksmith, "blacksmithStory", 1, {}, 0, "scenarioBlacksmith1", 2},
        {T::blacksmith, "blacksmithStory", 2, {}, 0, "scenarioBlacksmith2", 3},
        {T::blacksmith, "blacksmithStory", 3, {"bloodKing"}, 0, "scenarioBlacksmith4", 4},
        {T::blacksmith, "blacksmithStory", 3, {}, 0, "scenarioBlacksmith3", 3},
        {T::blacksmith, "blacksmithStory", 4, {"heart"}, 0, "scenarioBlacksmith5", 5},
        {T::blacksmith, "blacksmithStory", 4, {"bloodKing"}, 0, "scenarioBlacksmith3", 4},
        {T::blacksmith, "blacksmithStory", 5, {"heart"}, 0, "scenarioBlacksmith3", 5},
        {T::merchantBread, "breadStory", 1, {}, 0, "scenarioMerchantBread1", 2},
        {T::merchantBread, "breadStory", 2, {"bloodKing"}, 0, "scenarioMerchantBread2", 3},
        {T::merchantBread, "breadStory", 2, {}, 0, "scenarioMerchantBread1", 2},
        {T::merchantBread, "breadStory", 3, {"tarnished"}, 0, "scenarioMerchantBread3", 4},
        {T::merchantBread, "breadStory", 3, {}, 0, "scenarioMerchantBread1", 3},
        {T::merchantBread, "breadStory", 4, {"emperor"}, 0, "scenarioMerchantBread4", 5},
        {T::merchantBread, "breadStory", 4, {}, 0, "scenarioMerchantBread2", 4},
        {T::merchantBread, "breadStory", 5, {"tarnished"}, 0, "scenarioMerchantBread5", 6},
        {T::merchantBread, "breadStory", 5, {}, 0, "scenarioMerchantBread3", 5},
        {T::merchantBread, "breadStory", 6, {"heart"}, 0, "scenarioMerchantBread6", 7},
        {T::merchantBread, "breadStory", 6, {}, 0, "scenarioMerchantBread3", 6},
        {T::merchantBread, "breadStory", 7, {"heart"}, 0, "scenarioMerchantBread1", 7},
        {T::merchant, "merchantStory", 1, {}, 0, "scenarioMerchant1", 2},
        {T::merchant, "merchantStory", 2, {}, 0, "scenarioMerchant2", 3},
        {T::merchant, "merchantStory", 3, {"bloodKing"}, 0, "scenarioMerchant4", 4},
        {T::merchant, "merchantStory", 3, {}, 0, "scenarioMerchant3", 3},
        {T::merchant, "merchantStory", 4, {"tarnished"}, 0, "scenarioMerchant5", 5},
        {T::merchant, "merchantStory", 5, {"heart"}, 0, "scenarioMerchant6", 6},
        {T::merchant, "merchantStory", 5, {"tarnished"}, 0, "scenarioMerchant3", 5},
        {T::crafter, "mrtraderStory", 1, {}, 0, "scenarioCrafter", 2},
        {T::crafter, "mrtraderStory", 2, {"bloodKing"}, 0, "scenarioCrafter3", 3},
        {T::crafter, "mrtraderStory", 2, {}, 0, "scenarioCrafter2", 2},
        {T::crafter, "mrtraderStory", 3, {"tarnished"}, 0, "scenarioCrafter4", 4},
        {T::crafter, "mrtraderStory", 4, {"emperor", "darkHunter"}, 1, "scenarioCrafter7", 5},
        // Without the metal the step waits; the emperor's scene comes before the hunter's.
        {T::crafter, "mrtraderStory", 4, {"emperor", "darkHunter"}, 0, "scenarioCrafter6", 4},
        {T::crafter, "mrtraderStory", 4, {"darkHunter"}, 3, "scenarioCrafter5", 4},
        {T::crafter, "mrtraderStory", 4, {}, 3, "scenarioCrafter2", 4},
        {T::crafter, "mrtraderStory", 5, {"heart"}, 0, "scenarioCrafter8", 6},
        {T::crafter, "mrtraderStory", 6, {"heart"}, 0, "scenarioCrafter2", 6},
        {T::skullVendor, "skullStory", 1, {}, 0, "scenarioSkullVendor", 2},
        {T::skullVendor, "skullStory", 2, {"tarnished"}, 0, "scenarioSkullVendor3", 3},
        {T::skullVendor, "skullStory", 2, {}, 0, "scenarioSkullVendor2", 2},
        {T::skullVendor, "skullStory", 3, {"heart"}, 0, "scenarioSkullVendor4", 4},
        {T::grandma, "fruitVendorStory", 1, {}, 0, "scenarioGrandma", 2},
        {T::grandma, "fruitVendorStory", 2, {"bloodKing"}, 0, "scenarioGrandma3", 3},
        {T::grandma, "fruitVendorStory", 2, {}, 0, "scenarioGrandma4", 2},
        {T::grandma, "fruitVendorStory", 3, {"tarnished"}, 0, "scenarioGrandma2", 4},
        {T::grandma, "fruitVendorStory", 4, {"emperor"}, 0, "scenarioGrandma5", 5},
        {T::grandma, "fruitVendorStory", 5, {"heart"}, 0, "scenarioGrandma6", 6},
        {T::grandma, "fruitVendorStory", 6, {"heart"}, 0, "scenarioGrandma4", 6},
        {T::oldMan, "npc3", 1, {}, 0, "scenarioOldMan1", 2},
        {T::oldMan, "npc3", 2, {"tarnished"}, 0, "scenarioOldMan2", 3},
        {T::oldMan, "npc3", 2, {"heart"}, 0, "scenarioOldMan3", 2},
        {T::oldMan, "npc3", 3, {"heart"}, 0, "scenarioOldMan4", 4},
        {T::scavengerNpc, "scavengerStory", 1, {}, 0, "scenarioScavenger1", 3},
        {T::scavengerNpc, "scavengerStory", 3, {}, 0, "scenarioScavenger2", 3},
        {T::bunny, "bunnyLady", 1, {}, 0, "scenarioBunny1", 2},
        {T::bunny, "bunnyLady", 2, {}, 0, "scenarioBunny2", 3},
        {T::flamer, "npc3", 1, {}, 0, "scenarioFlamer1", 1},
        {T::blueFire, "blueFireStory", 1, {}, 0, "scenarioBlueFire1", 2},
        {T::blueFire, "blueFireStory", 2, {}, 0, "scenarioBlueFire2", 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::talkTargetName(c.who)) + " at " + std::to_string(c.at) +
                     " -> " + c.scenario);
        // Bosses, metal and counter are all set again for each row, since the rows share one world
        // and the row before has changed it.
        beat(c.beaten);
        w().gameData.set("inventory", "metal", c.metal);
        w().gameData.set("mapStage", c.counter, c.at);
        // Requests add up over the whole table, so each row compares against the count taken just
        // before its tap. scenarioBlacksmith3, for example, is expected by three rows, at counters
        // 3, 4 and 5, and each must add exactly one.
        const int asked = scenarioRequests(c.scenario);
        tap(c.who);
        EXPECT_EQ(scenarioRequests(c.scenario) - asked, 1);
        EXPECT_EQ(w().gameData.integer("mapStage", c.counter), c.after);
        // A row that moves nothing cannot be checked against the file, which may hold an older
        // row's step. The blacksmith's move from 3 to 4 leaves 4 in the file; the next row puts 3
        // back in memory only and stays there, so memory and file rightly differ.
        if (c.after != c.at) {
            EXPECT_EQ(savedCounter(c.counter), c.after);
        }
        // The metal is only looked at.
        EXPECT_EQ(w().gameData.itemCount("metal"), c.metal);
    }
    // Only the ended or cancelled press talks.
    w().gameData.set("mapStage", "blacksmithStory", 1);
    // The counter stays at 1 here, so the cancelled press below starts from the same place and its
    // move to 2 can only be its own.
    tap(TalkTarget::blacksmith, platform::ButtonPhase::Began);
    EXPECT_EQ(w().gameData.integer("mapStage", "blacksmithStory"), 1);
    tap(TalkTarget::blacksmith, platform::ButtonPhase::Cancelled);
    EXPECT_EQ(w().gameData.integer("mapStage", "blacksmithStory"), 2);
}

// From her third talk on the bunny lady picks one of two scenes at random, until five videos
// have been watched; then it is always the last.
TEST_F(TalkDispatchTest, TheBunnyLadyAlternatesAtRandomUntilFiveVideosAreWatched) {
    w().gameData.set("mapStage", "bunnyLady", 3);
    // A fixed seed makes the picks the same on every run, so the two checks that each scene turned
    // up at least once do not depend on luck.
    platform::rng().seed(7);
    for (int i = 0; i < 40; ++i) tap(TalkTarget::bunny);
    EXPECT_GT(scenarioRequests("scenarioBunny3"), 0);
    EXPECT_GT(scenarioRequests("scenarioBunny4"), 0);
    // The sum shows that none of the 40 taps played some other scene or none at all.
    EXPECT_EQ(scenarioRequests("scenarioBunny3") + scenarioRequests("scenarioBunny4"), 40);
    // The counter has to stay at 3, because the random choice belongs to that stage and the five
    // taps below start from it too.
    EXPECT_EQ(w().gameData.integer("mapStage", "bunnyLady"), 3);
    app().timesWatchAd = 5;
    for (int i = 0; i < 5; ++i) tap(TalkTarget::bunny);
    EXPECT_EQ(scenarioRequests("scenarioBunny5"), 5);
}

// The talkable objects speak of the keys carried, the abilities owned and their own numbers.
TEST_F(TalkDispatchTest, EachObjectSpeaksOfItsKeysAbilitiesAndNumber) {
    struct Case {
        TalkTarget who;
        const char* scenario;
        // A plain function pointer, so the lambdas in the table capture nothing and reach the
        // world only through their argument.
        void (*setUp)(game::World&);
    };
    using T = TalkTarget;
    using W = game::World;
    // clang-format off
    const std::vector<Case> cases = {
        {T::circuitActivator, "scenarioCircuit1", [](W& w) { w.gameData.set("keyItems", "circuit", 1); }},
        {T::circuitActivator, "scenarioCircuit2", [](W& w) { w.gameData.set("keyItems", "circuit", 0); }},
        {T::energizedCircuitActivator, "scenarioEnergizedCircuit1", [](W& w) { w.gameData.set("keyItems", "energizedCircuit", 1); }},
        {T::boneBlocker, "scenarioBoneSoul2", [](W& w) { w.party.boneSoulCarriedisCarried = true; w.screen.boneBlockerNumber = 9; }},
        {T::boneBlocker, "scenarioBoneSoul1", [](W& w) { w.screen.boneBlockerNumber = 1; }},
        {T::boneBlocker, "scenarioBoneSoul1", [](W& w) { w.screen.boneBlockerNumber = 6; }},
        {T::branchActivator, "scenarioBranchActivator2", [](W& w) { w.party.blueFireCarriedisCarried = true; }},
        {T::branchActivator, "scenarioBranchActivator1", [](W&) {}},
        {T::lava, "scenarioLava2", [](W& w) { w.gameData.set("ability", "freeze", true); w.screen.lavaNumber = 3; }},
        {T::lava, "scenarioLava1", [](W& w) { w.screen.lavaNumber = 1; }},
        {T::lava, "scenarioLava1", [](W& w) { w.screen.lavaNumber = 2; }},
        {T::lava, "scenarioLava3", [](W& w) { w.screen.lavaNumber = 3; }},
        {T::lava, "scenarioLava2", [](W& w) { w.screen.lavaNumber = 4; }},
        {T::purple, "scenarioPurple2", [](W& w) { w.gameData.set("ability", "freezeLv2", true); }},
        {T::purple, "scenarioPurple1", [](W&) {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::talkTargetName(c.who)) + " -> " + c.scenario);
        // Abilities and carried things are cleared before the row's own set-up, never after it, or
        // the row would lose what it asks for. Without the clearing, the freeze ability of the
        // first lava row would last into the row with the same lavaNumber 3 that expects
        // scenarioLava3 instead of scenarioLava2.
        w().gameData.set("ability", "freeze", false);
        w().gameData.set("ability", "freezeLv2", false);
        w().party.boneSoulCarriedisCarried = w().party.blueFireCarriedisCarried = false;
        c.setUp(w());
        const int asked = scenarioRequests(c.scenario);
        tap(c.who);
        EXPECT_EQ(scenarioRequests(c.scenario) - asked, 1);
    }
}

// The ring activator speaks of its ring by the screen's activator number: still to be found,
// found but not used, used.
TEST_F(TalkDispatchTest, TheRingActivatorSpeaksOfItsRingsTwoFlags) {
    struct Ring {
        int number;
        // Both flags are true at the start of a ring's path and fall as it goes on: keyFlag while
        // the ring is still to be found, gateFlag while it has not been used.
        const char *keyFlag, *gateFlag, *notFound, *found;
    };
    const Ring rings[] = {
        {1, "leftCenterMiddleKey", "leftCenterMiddle", "scenarioActivatorNotRed",
         "scenarioActivatorAcquired"},
        {2, "upCenterDownKey", "upCenterDown", "scenarioActivatorNotGreen",
         "scenarioActivatorAcquiredGreen"},
        {3, "rightUpMiddleKey", "rightUpMiddle", "scenarioActivatorNotBlue",
         "scenarioActivatorAcquiredBlue"},
        {4, "leftLeftUpAboveUpKey", "leftLeftUpAboveUp", "scenarioActivatorNotYellow",
         "scenarioActivatorUsedYellow"},
    };
    int done = 0;
    for (const Ring& r : rings) {
        SCOPED_TRACE(r.number);
        w().screen.activatorNumber = r.number;
        for (bool key : {true, false}) {
            for (bool gate : {true, false}) {
                w().gameData.set("blockers", r.keyFlag, key);
                w().gameData.set("blockers", r.gateFlag, gate);
                // The key flag decides first, whatever the gate says. For ring 1, key true gives
                // scenarioActivatorNotRed with either gate, key false with gate true gives
                // scenarioActivatorAcquired, and both false give scenarioActivatorDone, the one
                // scene all rings share.
                const char* expected = key ? r.notFound : gate ? r.found : "scenarioActivatorDone";
                const int asked = scenarioRequests(expected);
                tap(TalkTarget::activator);
                EXPECT_EQ(scenarioRequests(expected) - asked, 1) << key << gate;
                // Adds 1 for the one combination of each ring with both flags false, so the count
                // ends at 4.
                done += !key && !gate;
            }
        }
    }
    // The total catches what the differences above cannot: a tap in another combination that asked
    // for the shared scene as well would push it past 4.
    EXPECT_EQ(scenarioRequests("scenarioActivatorDone"), done);
}

// Without an energized circuit the story is moved on to 16 and saved, but never back.
TEST_F(TalkDispatchTest, TheEmptyEnergizedActivatorMovesTheTutorialToSixteenButNeverBack) {
    w().gameData.set("keyItems", "energizedCircuit", 0);
    // The three starts lie below, at and above 16.
    for (const auto& [before, after] : {std::pair{12, 16}, std::pair{16, 16}, std::pair{21, 21}}) {
        SCOPED_TRACE(before);
        w().gameData.set("mapStage", "tutorialStory", before);
        tap(TalkTarget::energizedCircuitActivator);
        EXPECT_EQ(w().gameData.integer("mapStage", "tutorialStory"), after);
        // The file must match even where the counter does not move. 21 was put into memory only,
        // while the row before left 16 in the file, so finding 21 there shows that the tap saves
        // every time.
        EXPECT_EQ(savedCounter("tutorialStory"), after);
    }
    // The scene plays for all three starts, also for those whose counter stays put.
    EXPECT_EQ(scenarioRequests("scenarioEnergizedCircuit2"), 3);
}

// A tap that starts nothing leaves the HUD where it is: nothing would bring it back.
TEST_F(TalkDispatchTest, ATapThatStartsNothingHidesNothing) {
    // Everything is made visible first, so that an item found hidden later was hidden by a tap.
    for (const auto& ref : hudItems()) {
        if (auto obj = ref.lock()) obj->isVisible = true;
    }
    // The loops skip items that no longer exist, so with none alive they would check nothing and
    // still pass. This makes sure at least the inventory button is there.
    ASSERT_NE(w().hud.inventoryButton.lock(), nullptr);
    struct Case {
        TalkTarget who;
        void (*setUp)(game::World&);
    };
    // Each row fails for its own reason: nobody to talk to, an activator number past the four
    // rings, a bone blocker number without a scene, and a campfire reference that points at
    // nothing.
    const Case nothing[] = {
        {TalkTarget::noOne, [](game::World&) {}},
        {TalkTarget::activator, [](game::World& w) { w.screen.activatorNumber = 5; }},
        {TalkTarget::boneBlocker, [](game::World& w) { w.screen.boneBlockerNumber = 7; }},
        {TalkTarget::campfire, [](game::World& w) { w.screen.campFire.reset(); }},
    };
    for (const Case& c : nothing) {
        SCOPED_TRACE(game::talkTargetName(c.who));
        c.setUp(w());
        // Cleared for each row, so the count below covers this tap alone.
        h.log().clear();
        tap(c.who);
        EXPECT_EQ(h.log().count("no scenario"), 0);
        for (const auto& ref : hudItems()) {
            if (auto obj = ref.lock()) {
                EXPECT_TRUE(obj->isVisible) << obj->debugName;
            }
        }
    }
    // A talk that starts its scene takes them away.
    w().screen.activatorNumber = 1;
    // The counterpart to the rows above: the same kind of tap with a valid number does hide the
    // items, which shows that the visibility checks can fail.
    tap(TalkTarget::activator);
    for (const auto& ref : hudItems()) {
        if (auto obj = ref.lock()) {
            EXPECT_FALSE(obj->isVisible) << obj->debugName;
        }
    }
}

// An unlit campfire takes fire at one tap: its sprite burns, its flag is saved under its
// number's word, its buttons come up and the HUD goes; only screen 13's fire at tutorial step 9
// plays a scene.
TEST_F(TalkDispatchTest, ATapLightsTheCampfireAndSavesItsFlag) {
    struct Case {
        // The screen and the fire's number are separate values: on screen 21 stands fire 27, and
        // the saved flag follows the fire, "twentyseven".
        int stage, fireNumber, tutorialBefore;
        const char* word;
        bool tutorialScene;
    };
    // The rows hold the two conditions of the scene apart. Screen 5 at step 9 has the right step
    // but the wrong screen, and screen 13 at step 8 the reverse; only screen 13 at step 9 meets
    // both.
    const Case cases[] = {
        {5, 5, 9, "five", false},
        {13, 13, 9, "thirteen", true},
        {13, 13, 8, "thirteen", false},
        {21, 27, 9, "twentyseven", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        w().whatStage = c.stage;
        auto fire =
            game::placeNamed(w(), "createBgCampFirePit", 100, 100, {.number = c.fireNumber});
        ASSERT_NE(fire, nullptr);
        // Placing the pit also makes it the screen's current campfire, which is how the tap finds
        // it, as no fire is handed to the handler.
        ASSERT_EQ(w().screen.campFire.lock(), fire);
        // Two rows share the word "thirteen". Without this reset the second of them would find the
        // flag already true and prove nothing about its own tap.
        w().gameData.set("whatStage", c.word, false);
        w().gameData.set("mapStage", "tutorialStory", c.tutorialBefore);
        // Puts away the buttons the row before brought up, so that finding them shown below is the
        // work of this tap.
        game::hideRestOrTeleport(w());
        const int fireSounds = played("fireBall");
        const int scenes = scenarioRequests("scenarioTutorial9");
        tap(TalkTarget::campfire);
        EXPECT_EQ(fire->sequence(), "fire");
        EXPECT_EQ(played("fireBall") - fireSounds, 1);
        auto record = savedRecord();
        ASSERT_TRUE(record);
        EXPECT_EQ((*record)["whatStage"][c.word], true);
        EXPECT_TRUE(game::campfireButtonsShown(w()));
        // The layout stays on talk although the talk button itself is hidden, so the two have to
        // be checked apart.
        EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::talk);
        EXPECT_FALSE(w().hud.talkButton.lock()->isVisible);
        EXPECT_EQ(scenarioRequests("scenarioTutorial9") - scenes, c.tutorialScene ? 1 : 0);
        // The step saved goes from 9 to 10 only where the scene plays; the other rows must keep
        // the step they started with, 9 or 8.
        EXPECT_EQ((*record)["mapStage"]["tutorialStory"], c.tutorialScene ? 10 : c.tutorialBefore);
        EXPECT_EQ(w().story.talkingTo, c.tutorialScene ? TalkTarget::noOne : TalkTarget::campfire);
        for (const auto& ref : hudItems()) {
            if (auto obj = ref.lock()) {
                EXPECT_FALSE(obj->isVisible) << obj->debugName;
            }
        }
        // Each row places its own fire, so the old one is removed before the next is put down.
        game::removeProp(w(), *fire);
    }
    // A fire numbered beyond the campfires is not lit.
    auto odd = game::placeNamed(w(), "createBgCampFirePit", 100, 100, {.number = 28});
    // The last row of the loop left the campfire buttons up. They have to be hidden first, or the
    // check that they are not shown would fail whatever this tap does.
    game::hideRestOrTeleport(w());
    tap(TalkTarget::campfire);
    EXPECT_NE(odd->sequence(), "fire");
    EXPECT_FALSE(game::campfireButtonsShown(w()));
}

}  // namespace
