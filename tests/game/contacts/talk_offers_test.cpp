// Talk offers: whom `talkingTo` names and which buttons show beside townspeople, objects and
// campfires, and how walking away takes the offer back.
#include <gtest/gtest.h>

#include <functional>

#include "contacts_fixture.hpp"
#include "game/hero/hero.hpp"
#include "game/hud/hud_buttons.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/services/windows/campfire.hpp"

namespace {

using contacts_test::ContactsTest;
using game::ButtonLayout;
using game::kFeet;
using game::TalkTarget;

class TalkTest : public ContactsTest {
  protected:
    void SetUp() override {
        ContactsTest::SetUp();
        game::heroCallButtonsMap(w());
        // Drops whatever was played while the world was entered and the buttons were put up.
        h.audio().clearCalls();
    }
    // `subType` and `number` are filled in after the spawn but before any contact, in time for the
    // handler to read them.
    std::shared_ptr<platform::DisplayObject> object(const std::string& type,
                                                    const std::string& subType = "",
                                                    int number = 0) {
        auto p = prop(type);
        p->subType = subType;
        p->number = number;
        return p;
    }
};

TEST_F(TalkTest, TheFeetAtATalkRangeOfferTheTalkButtonAndWalkingAwayBringsTheActionsBack) {
    struct Row {
        const char* type;
        const char* subType;
        bool townsperson;
        TalkTarget talkingTo;
        ButtonLayout whichButton;
    };
    // Objects are told apart by more than their type: the blocker is offered for its `subType`,
    // and several targets share the activator layout, so a row checks the target and the layout
    // separately.
    const Row rows[] = {
        {"merchantBread", "", true, TalkTarget::merchantBread, ButtonLayout::talk},
        {"blacksmith", "", true, TalkTarget::blacksmith, ButtonLayout::talk},
        {"merchant", "", true, TalkTarget::merchant, ButtonLayout::talk},
        {"crafter", "", true, TalkTarget::crafter, ButtonLayout::talk},
        {"skullVendor", "", true, TalkTarget::skullVendor, ButtonLayout::talk},
        {"grandma", "", true, TalkTarget::grandma, ButtonLayout::talk},
        {"scavengerNpc", "", true, TalkTarget::scavengerNpc, ButtonLayout::talk},
        {"bunny", "", true, TalkTarget::bunny, ButtonLayout::talk},
        {"flamer", "", true, TalkTarget::flamer, ButtonLayout::talk},
        {"oldMan", "", true, TalkTarget::oldMan, ButtonLayout::talk},
        {"activator", "", false, TalkTarget::activator, ButtonLayout::activator},
        {"circuitActivator", "", false, TalkTarget::circuitActivator,
         ButtonLayout::circuitActivator},
        {"energizedCircuitActivator", "", false, TalkTarget::energizedCircuitActivator,
         ButtonLayout::energizedCircuitActivator},
        {"branchActivator", "", false, TalkTarget::branchActivator, ButtonLayout::activator},
        {"purple", "", false, TalkTarget::purple, ButtonLayout::activator},
        {"blueFire", "", false, TalkTarget::blueFire, ButtonLayout::activator},
        {"blocker", "boneBlocker", false, TalkTarget::boneBlocker, ButtonLayout::activator},
    };
    w().gameData.set("boss", "huge", false);  // beaten: the circuit activator works
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        std::shared_ptr<platform::DisplayObject> obj;
        if (r.townsperson) {
            obj = townsperson(r.type);
        } else {
            obj = object(r.type, r.subType);
        }
        // Cleared before the contact and again before leaving, so that each half accounts for its
        // own single beep.
        h.audio().clearCalls();
        contact(*obj, kFeet, 1);
        EXPECT_EQ(w().story.talkingTo, r.talkingTo);
        EXPECT_EQ(w().hud.whichButton, r.whichButton);
        EXPECT_EQ(played("beep"), 1);
        // The same `talkButton` is shown for every layout in the table; `whichButton` tells which
        // one it stands for. This check comes last because it moves the clock on by 120 ms.
        EXPECT_TRUE(talkShown());

        h.audio().clearCalls();
        leave(*obj, kFeet, 1);
        EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
        EXPECT_EQ(w().hud.whichButton, ButtonLayout::heroButtons);
        EXPECT_EQ(played("beep"), 1);
        EXPECT_FALSE(talkShown());
        obj->removeSelf();
    }
}

TEST_F(TalkTest, NoOfferWhileAnObjectsConditionFails) {
    // Whom he was talking to before: none of these objects.
    constexpr TalkTarget kBefore = TalkTarget::grandma;
    struct Row {
        const char* name;
        std::function<std::shared_ptr<platform::DisplayObject>()> make;
        TalkTarget afterLeaving;  // talkingTo once the feet walk away again
    };
    // These makers set the failing condition as well as build the object, so they have to run
    // inside the loop, after its resets, and not while the table is being built.
    auto engaged = [&] {
        w().fight.enemyEngaged = true;
        return object("activator");
    };
    auto hugeAlive = [&] {
        w().gameData.set("boss", "huge", true);
        return object("circuitActivator");
    };
    auto carried = [&] {
        auto fire = prop("blueFire");
        fire->isCarried = true;
        return fire;
    };
    auto deadSmith = [&] {
        auto smith = townsperson("blacksmith");
        smith->isDead = true;
        return smith;
    };
    auto plainBlocker = [&] { return object("blocker"); };
    const Row rows[] = {
        // Leaving an activator ends the offer whatever stopped it: the actions come back.
        {"activator while an enemy is engaged", engaged, TalkTarget::noOne},
        {"circuit before the huge boss falls", hugeAlive, TalkTarget::noOne},
        {"blue fire being carried", carried, kBefore},
        {"a dead townsperson", deadSmith, kBefore},
        {"a blocker that is not a bone blocker", plainBlocker, kBefore},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Undoes what the first row's maker did. It has to come before `r.make()`, which may set
        // the flag again.
        w().fight.enemyEngaged = false;
        w().story.talkingTo = kBefore;
        auto obj = r.make();
        contact(*obj, kFeet, 1);
        EXPECT_EQ(w().story.talkingTo, kBefore);
        EXPECT_FALSE(talkShown());
        leave(*obj, kFeet, 1);
        // Leaving is not the mirror of a refused offer: the two activators clear `talkingTo` even
        // though they offered nothing, while the other three leave the old target in place.
        EXPECT_EQ(w().story.talkingTo, r.afterLeaving);
        obj->removeSelf();
    }
}

TEST_F(TalkTest, OnlyLavaTwoOrThreeChoosesTheLavaAndLavaOneWaitsForThem) {
    auto lava1 = object("lava", "", 1);
    auto lava3 = object("lava", "", 3);
    // Lava 1 is met first, with `lavaNumber` still 0, and neither makes an offer nor chooses
    // itself.
    contact(*lava1, kFeet, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
    EXPECT_EQ(w().screen.lavaNumber, 0);

    contact(*lava3, kFeet, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::lava);
    EXPECT_EQ(w().hud.whichButton, ButtonLayout::activator);
    EXPECT_EQ(w().screen.lavaNumber, 3);
    // Walking away clears the target but keeps the chosen number. That is why lava 1 can make an
    // offer next, and why the number is still 3 and not 1 after it.
    leave(*lava3, kFeet, 1);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);

    contact(*lava1, kFeet, 1);  // offered now that lava 3 is the chosen one
    EXPECT_EQ(w().story.talkingTo, TalkTarget::lava);
    EXPECT_EQ(w().screen.lavaNumber, 3);
}

TEST_F(TalkTest, ACampfireOffersRestAndTeleportWhenLitAndTheTalkButtonOtherwise) {
    w().screen.mapName = "mapLeftLeftCenter";  // screen 20: its campfire is "twenty"
    w().screen.whatMusic = "earth";
    // Unlit comes first, then lit, each with a new campfire, since the state is read from the
    // `whatStage` record when the feet arrive.
    for (bool lit : {false, true}) {
        SCOPED_TRACE(lit);
        w().gameData.set("whatStage", "twenty", lit);
        auto fire = prop("campFire");
        h.audio().clearCalls();
        contact(*fire, kFeet, 1);
        EXPECT_EQ(w().story.talkingTo, TalkTarget::campfire);
        EXPECT_EQ(w().hud.whichButton, ButtonLayout::talk);
        EXPECT_EQ(played("campFire"), 1);
        // The two offers exclude each other: the campfire's own buttons when lit, the talk button
        // when not. `talkingTo` and `whichButton` are the same in both cases, so they cannot tell
        // which is on screen.
        EXPECT_EQ(game::campfireButtonsShown(w()), lit);
        EXPECT_EQ(talkShown(), !lit);
        EXPECT_EQ(played("beep"), 1);

        h.audio().clearCalls();
        leave(*fire, kFeet, 1);
        EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
        EXPECT_EQ(w().hud.whichButton, ButtonLayout::heroButtons);
        EXPECT_FALSE(game::campfireButtonsShown(w()));
        // The contact swapped the screen's music for the fire's sound; leaving must start the
        // track named by `whatMusic` again.
        EXPECT_EQ(played("earth"), 1);
        fire->removeSelf();
    }
    // A music the screen table does not know hands back to "lurking".
    w().screen.whatMusic = "bossFight";
    auto fire = prop("campFire");
    contact(*fire, kFeet, 1);
    // Cleared between arriving and leaving, so that the "lurking" counted below belongs to the
    // departure.
    h.audio().clearCalls();
    leave(*fire, kFeet, 1);
    EXPECT_EQ(played("lurking"), 1);
}

// With the real bodies: he arrives beside the blacksmith while the way in is still settling.
TEST_F(TalkTest, ATownspersonMetWhileTheSceneIsBeingLeftGivesNoOfferUntilTheHeroComesBack) {
    app().leavingStage = true;
    const double x = hero().x, y = hero().y;
    // Placed 20 away with a talk range of 30, so the very first step already brings him into range
    // while the scene still counts as being left.
    auto smith = townsperson("blacksmith", x + 20, y);
    h.step(2);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
    app().leavingStage = false;
    // Dropping the flag is not enough. He has stood in range all along, so no new contact begins,
    // and the one that began earlier was ignored for good.
    h.step(5);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
    EXPECT_FALSE(talkShown());

    // Stepping 200 away ends the contact and coming back begins a new one, which is the event that
    // makes the offer.
    hero().x = x + 200;
    h.step(2);
    hero().x = x;
    h.step(2);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::blacksmith);
    EXPECT_TRUE(talkShown());

    // The way out counts even while leaving: the offer ends and the HUD shows.
    app().leavingStage = true;
    // Hidden by hand so that its being visible afterwards can only be the work of the contact that
    // ends.
    w().hud.healthBarGroupHero.lock()->isVisible = false;
    hero().x = x + 200;
    h.step(2);
    EXPECT_EQ(w().story.talkingTo, TalkTarget::noOne);
    EXPECT_TRUE(w().hud.healthBarGroupHero.lock()->isVisible);
}

}  // namespace
