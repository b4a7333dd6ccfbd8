// Talk offers: whom `talkingTo` names and which buttons show beside townspeople, objects and
// campfires, and how walking away takes the offer back.
#include <gtest/gtest.h>

#include <functional>

#include "contacts_fixture.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/services/handovers.hpp"
#include "game/world/hero.hpp"
#include "game/world/hud_buttons.hpp"

namespace {

using contacts_test::ContactsTest;
using game::Hero;

class TalkTest : public ContactsTest {
  protected:
    void SetUp() override {
        ContactsTest::SetUp();
        game::heroCallButtonsMap();
        h.audio().clearCalls();
    }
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
        const char* talkingTo;
        const char* whichButton;
    };
    const Row rows[] = {
        {"merchantBread", "", true, "merchantBread", "talk"},
        {"blacksmith", "", true, "blacksmith", "talk"},
        {"merchant", "", true, "merchant", "talk"},
        {"crafter", "", true, "crafter", "talk"},
        {"skullVendor", "", true, "skullVendor", "talk"},
        {"grandma", "", true, "grandma", "talk"},
        {"scavengerNpc", "", true, "scavengerNpc", "talk"},
        {"bunny", "", true, "bunny", "talk"},
        {"flamer", "", true, "flamer", "talk"},
        {"oldMan", "", true, "oldMan", "talk"},
        {"activator", "", false, "activator", "activator"},
        {"circuitActivator", "", false, "circuitActivator", "circuitActivator"},
        {"energizedCircuitActivator", "", false, "energizedCircuitActivator",
         "energizedCircuitActivator"},
        {"branchActivator", "", false, "branchActivator", "activator"},
        {"purple", "", false, "purple", "activator"},
        {"blueFire", "", false, "blueFire", "activator"},
        {"blocker", "boneBlocker", false, "boneBlocker", "activator"},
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
        h.audio().clearCalls();
        contact(*obj, Hero::kFeet, 1);
        EXPECT_EQ(w().talkingTo, r.talkingTo);
        EXPECT_EQ(w().whichButton, r.whichButton);
        EXPECT_EQ(played("beep"), 1);
        EXPECT_TRUE(talkShown());

        h.audio().clearCalls();
        leave(*obj, Hero::kFeet, 1);
        EXPECT_EQ(w().talkingTo, "noOne");
        EXPECT_EQ(w().whichButton, "heroButtons");
        EXPECT_EQ(played("beep"), 1);
        EXPECT_FALSE(talkShown());
        obj->removeSelf();
    }
}

TEST_F(TalkTest, NoOfferWhileAnObjectsConditionFails) {
    struct Row {
        const char* name;
        std::function<std::shared_ptr<platform::DisplayObject>()> make;
        const char* afterLeaving;  // talkingTo once the feet walk away again
    };
    auto engaged = [&] {
        w().enemyEngaged = true;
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
        {"activator while an enemy is engaged", engaged, "noOne"},
        {"circuit before the huge boss falls", hugeAlive, "noOne"},
        {"blue fire being carried", carried, "before"},
        {"a dead townsperson", deadSmith, "before"},
        {"a blocker that is not a bone blocker", plainBlocker, "before"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        w().enemyEngaged = false;
        w().talkingTo = "before";
        auto obj = r.make();
        contact(*obj, Hero::kFeet, 1);
        EXPECT_EQ(w().talkingTo, "before");
        EXPECT_FALSE(talkShown());
        leave(*obj, Hero::kFeet, 1);
        EXPECT_EQ(w().talkingTo, r.afterLeaving);
        obj->removeSelf();
    }
}

TEST_F(TalkTest, OnlyLavaTwoOrThreeChoosesTheLavaAndLavaOneWaitsForThem) {
    auto lava1 = object("lava", "", 1);
    auto lava3 = object("lava", "", 3);
    contact(*lava1, Hero::kFeet, 1);
    EXPECT_EQ(w().talkingTo, "noOne");
    EXPECT_EQ(w().lavaNumber, 0);

    contact(*lava3, Hero::kFeet, 1);
    EXPECT_EQ(w().talkingTo, "lava");
    EXPECT_EQ(w().whichButton, "activator");
    EXPECT_EQ(w().lavaNumber, 3);
    leave(*lava3, Hero::kFeet, 1);
    EXPECT_EQ(w().talkingTo, "noOne");

    contact(*lava1, Hero::kFeet, 1);  // offered now that lava 3 is the chosen one
    EXPECT_EQ(w().talkingTo, "lava");
    EXPECT_EQ(w().lavaNumber, 3);
}

TEST_F(TalkTest, ACampfireOffersRestAndTeleportWhenLitAndTheTalkButtonOtherwise) {
    w().mapName = "mapLeftLeftCenter";  // screen 20: its campfire is "twenty"
    w().whatMusic = "earth";
    for (bool lit : {false, true}) {
        SCOPED_TRACE(lit);
        w().gameData.set("whatStage", "twenty", lit);
        auto fire = prop("campFire");
        h.audio().clearCalls();
        contact(*fire, Hero::kFeet, 1);
        EXPECT_EQ(w().talkingTo, "campfire");
        EXPECT_EQ(w().whichButton, "talk");
        EXPECT_EQ(played("campFire"), 1);
        EXPECT_EQ(w().campfireButtonsUp, lit);
        EXPECT_EQ(talkShown(), !lit);
        EXPECT_EQ(played("beep"), 1);

        h.audio().clearCalls();
        leave(*fire, Hero::kFeet, 1);
        EXPECT_EQ(w().talkingTo, "noOne");
        EXPECT_EQ(w().whichButton, "heroButtons");
        EXPECT_FALSE(w().campfireButtonsUp);
        EXPECT_EQ(played("earth"), 1);
        fire->removeSelf();
    }
    // A music the screen table does not know hands back to "lurking".
    w().whatMusic = "bossFight";
    auto fire = prop("campFire");
    contact(*fire, Hero::kFeet, 1);
    h.audio().clearCalls();
    leave(*fire, Hero::kFeet, 1);
    EXPECT_EQ(played("lurking"), 1);
}

// With the real bodies: he arrives beside the blacksmith while the way in is still settling.
TEST_F(TalkTest, ATownspersonMetWhileTheSceneIsBeingLeftGivesNoOfferUntilTheHeroComesBack) {
    game::appState().leavingStage = true;
    const double x = hero().x, y = hero().y;
    auto smith = townsperson("blacksmith", x + 20, y);
    h.step(2);
    EXPECT_EQ(w().talkingTo, "noOne");
    game::appState().leavingStage = false;
    h.step(5);
    EXPECT_EQ(w().talkingTo, "noOne");
    EXPECT_FALSE(talkShown());

    hero().x = x + 200;
    h.step(2);
    hero().x = x;
    h.step(2);
    EXPECT_EQ(w().talkingTo, "blacksmith");
    EXPECT_TRUE(talkShown());

    // The way out counts even while leaving: the offer ends and the HUD shows.
    game::appState().leavingStage = true;
    w().healthBarGroupHero.lock()->isVisible = false;
    hero().x = x + 200;
    h.step(2);
    EXPECT_EQ(w().talkingTo, "noOne");
    EXPECT_TRUE(w().healthBarGroupHero.lock()->isVisible);
}

}  // namespace
