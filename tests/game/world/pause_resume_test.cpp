// Pausing and resuming the world: what stops, what runs on, and what the player sees next.
#include "game/world/pause.hpp"

#include <gtest/gtest.h>

#include "game/roster/enemy_unit.hpp"
#include "game/world/hud_button.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldTest;

class PauseTest : public WorldTest {
  protected:
    void SetUp() override {
        enterWorld();
        w().gameData.set("mapStage", "npc2", 3);  // past the first-target scene
    }
    bool handlersInstalled() {
        auto& f = platform::frameListeners();
        return f.has(w().heroMovementHandler) && f.has(w().cameraHandler) &&
               f.has(w().gameFrameHandler) && w().joystickArea.lock()->hasTouchListeners();
    }
    bool talkShownAfterPop() {
        h.advanceMs(120);  // the pop ends after 85 ms
        return w().talkButton.lock()->isVisible;
    }
};

TEST_F(PauseTest, PausingTwiceAndResumingOnceLeavesTheGameRunning) {
    ASSERT_TRUE(handlersInstalled());
    std::size_t listeners = platform::frameListeners().size();
    hero().isMoving = true;
    game::pauseGame();
    game::pauseGame();
    EXPECT_TRUE(game::appState().gameIsPaused);
    EXPECT_TRUE(platform::physics().isPaused());
    EXPECT_FALSE(handlersInstalled());
    EXPECT_FALSE(hero().isMoving);
    EXPECT_FALSE(w().joystickMoving || w().joystickActive);

    h.audio().clearCalls();
    game::resumeGame();
    EXPECT_FALSE(game::appState().gameIsPaused);
    EXPECT_FALSE(platform::physics().isPaused());
    EXPECT_TRUE(handlersInstalled());
    EXPECT_EQ(platform::frameListeners().size(), listeners);  // back once, not twice
    EXPECT_EQ(w().whichButton, "heroButtons");
    EXPECT_EQ(played("beep"), 1);

    game::resumeGame();  // nothing paused: nothing happens
    EXPECT_EQ(played("beep"), 1);
    EXPECT_EQ(platform::frameListeners().size(), listeners);
}

// Only the timers in an enemy's table wait; the scene's own timers and physics-free steps run.
TEST_F(PauseTest, AnEnemyTimerDueDuringAPauseFiresAfterTheResumeWithItsRemainingDelay) {
    auto e = spawn({.type = "guard"}, 300, 120);
    bool enemyStep = false, plainStep = false;
    (*e->timers)["attackTransition"] =
        platform::timers().performWithDelay(*e, 1000, [&] { enemyStep = true; });
    platform::timers().performWithDelay(*e, 1000, [&] { plainStep = true; });
    h.advanceMs(400);
    game::pauseGame();
    h.advanceMs(2000);
    EXPECT_FALSE(enemyStep);
    EXPECT_TRUE(plainStep);
    game::resumeGame();
    h.advanceMs(560);
    EXPECT_FALSE(enemyStep);
    h.advanceMs(60);
    EXPECT_TRUE(enemyStep);
}

TEST_F(PauseTest, ResumingGivesBackTheTimersAFreezeHadHeld) {
    auto e = spawn({.type = "guard"}, 300, 120);
    auto t = platform::timers().performWithDelay(*e, 1000, [] {});
    (*e->timers)["shoot2"] = t;
    e->isFrozen = true;
    platform::timers().pause(t);
    game::pauseGame();
    game::resumeGame();
    EXPECT_FALSE(platform::timers().isPaused(t));
}

TEST_F(PauseTest, WhileThePauseHoldsNothingMovesAndTheJoystickWaitsOffScreen) {
    auto base = platform::newRect(*w().uiGroup.lock(), 100, 150, 66, 66);
    auto knob = platform::newRect(*w().uiGroup.lock(), 105, 140, 48, 48);
    w().joystickBase = base;
    w().joystickKnob = knob;
    platform::physics().setLinearVelocity(robot(), 60, 0);
    double x = robot().x;
    game::pauseGame();
    EXPECT_DOUBLE_EQ(base->x, -200 - w().screenLeft);
    EXPECT_DOUBLE_EQ(knob->x, base->x);
    EXPECT_DOUBLE_EQ(knob->y, base->y);
    h.advanceMs(500);
    EXPECT_DOUBLE_EQ(robot().x, x);
    game::resumeGame();
    EXPECT_DOUBLE_EQ(base->x, w().screenLeft + 80);
    EXPECT_DOUBLE_EQ(base->y, w().centerY + 40);
    EXPECT_DOUBLE_EQ(knob->x, base->x);
    EXPECT_DOUBLE_EQ(knob->y, base->y);
}

TEST_F(PauseTest, TheResumeChoosesTheButtonsByWhomTheHeroStandsAt) {
    struct Row {
        const char* talkingTo;
        const char* whichButton;
        bool talkShown;
    };
    const Row rows[] = {
        {"blacksmith", "talk", true},
        {"crafter", "talk", true},
        {"scavengerNpc", "talk", true},
        {"oldMan", "talk", true},
        {"bunny", "talk", true},
        {"activator", "activator", true},
        {"lava", "activator", true},
        {"boneBlocker", "activator", true},
        {"branchActivator", "activator", true},
        {"circuitActivator", "heroButtons", false},  // an object the action buttons serve
        {"noOne", "heroButtons", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.talkingTo);
        w().talkingTo = r.talkingTo;
        w().whichButton = "";
        game::pauseGame();
        game::resumeGame();
        EXPECT_EQ(w().whichButton, r.whichButton);
        EXPECT_EQ(talkShownAfterPop(), r.talkShown);
    }
    w().talkingTo = "campfire";
    game::pauseGame();
    game::resumeGame();
    EXPECT_TRUE(w().campfireButtonsUp);
}

TEST_F(PauseTest, BesideTheBunnyLadyTheVideoIsOfferedOnlyOutsideTheMenuAndBelowFiveVideos) {
    struct Row {
        int bunnyLady;
        bool menuOpen;
        int timesWatchAd;
        bool offered;
    };
    const Row rows[] = {
        {3, false, 0, true}, {5, false, 4, true},  {2, false, 0, false},
        {3, true, 0, false}, {3, false, 5, false},
    };
    int offers = 0;
    w().goShowMovie = [&] { ++offers; };
    w().talkingTo = "bunny";
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.bunnyLady << " " << r.menuOpen << " " << r.timesWatchAd);
        w().gameData.set("mapStage", "bunnyLady", r.bunnyLady);
        w().menuOpen = r.menuOpen;
        game::appState().timesWatchAd = r.timesWatchAd;
        int before = offers;
        game::pauseGame();
        game::resumeGame();
        EXPECT_EQ(offers - before, r.offered ? 1 : 0);
    }
}

TEST_F(PauseTest, WithNobodyThereTheHearthstoneAndTheScanPanelComeFirst) {
    game::appState().usedHearthstone = true;
    game::pauseGame();
    game::resumeGame();
    EXPECT_TRUE(w().campfireButtonsUp);
    EXPECT_NE(w().whichButton, "heroButtons");

    game::appState().usedHearthstone = false;
    w().campfireButtonsUp = false;
    w().gameData.set("mapStage", "npc2", 2);
    game::pauseGame();
    game::resumeGame();
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 3);
    EXPECT_EQ((*savedRecord())["mapStage"]["npc2"], 3);
    EXPECT_EQ(h.log().count("New ability: scan"), 1);
    EXPECT_NE(w().whichButton, "heroButtons");
}

// Recorded final blows of the story bosses, by type.
std::vector<std::string> g_blows;
void recordBlow(game::EnemyUnit& boss, double amount) {
    g_blows.push_back(boss.type + " " + std::to_string(static_cast<int>(amount)));
}

TEST_F(PauseTest, TheStoryFollowUpsRunInTheirOrderWithNobodyThere) {
    g_blows.clear();
    auto king = spawn({.type = "bloodKing", .isBoss = true}, 300, 120);
    auto scav = spawn({.type = "scavenger", .isBoss = true}, 340, 120);
    auto heart = spawn({.type = "heart", .isBoss = true}, 380, 120);
    for (auto* b : {king.get(), scav.get(), heart.get()}) b->takeDamage = recordBlow;
    auto& story = w().gameData;
    story.set("mapStage", "bloodkingStory", 4);
    story.set("mapStage", "scavengerStory", 6);
    story.set("mapStage", "hearthhoarderStory", 4);

    // Beside a townsperson they wait for a later resume.
    w().talkingTo = "merchant";
    game::pauseGame();
    game::resumeGame();
    EXPECT_TRUE(g_blows.empty());
    EXPECT_EQ(story.integer("mapStage", "bloodkingStory"), 4);

    w().talkingTo = "noOne";
    game::pauseGame();
    game::resumeGame();
    EXPECT_EQ(g_blows, (std::vector<std::string>{"bloodKing 1", "scavenger 1", "heart 1"}));
    auto saved = savedRecord();
    EXPECT_EQ((*saved)["mapStage"]["bloodkingStory"], 5);
    EXPECT_EQ((*saved)["mapStage"]["scavengerStory"], 7);
    EXPECT_EQ((*saved)["mapStage"]["hearthhoarderStory"], 5);

    // The end of the ending scene moves the counter without saving and rolls the credits.
    story.set("mapStage", "hearthhoarderStory", 6);
    game::pauseGame();
    game::resumeGame();
    EXPECT_EQ(story.integer("mapStage", "hearthhoarderStory"), 7);
    EXPECT_EQ((*savedRecord())["mapStage"]["hearthhoarderStory"], 5);
    EXPECT_EQ(h.log().count("Ending credits"), 1);
}

TEST_F(PauseTest, TheRobotTurnsOnTheHeroAfterItsWarningAndInTheStoryFights) {
    struct Row {
        bool firstAngry, bloodKing, bloodKingHalfway, scavenger, scavengerHalfway, angry;
    };
    const Row rows[] = {
        {true, false, false, false, false, true}, {false, true, false, false, false, false},
        {false, true, true, false, false, true},  {false, false, false, true, false, true},
        {false, false, false, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.firstAngry << r.bloodKing << r.bloodKingHalfway
                                        << r.scavenger << r.scavengerHalfway);
        robot().angry = false;
        w().robotShootingHero = {};
        w().robotFirstAngry = r.firstAngry;
        w().figthingBloodKing = r.bloodKing;
        w().bloodKingHalfway = r.bloodKingHalfway;
        w().figthingScavenger = r.scavenger;
        w().scavengerHalfway = r.scavengerHalfway;
        game::pauseGame();
        game::resumeGame();
        EXPECT_EQ(robot().angry, r.angry);
        EXPECT_EQ(static_cast<bool>(w().robotShootingHero), r.angry);
        EXPECT_FALSE(w().robotFirstAngry);
        platform::timers().cancel(w().robotShootingHero);
    }
}

TEST_F(PauseTest, AfterTheHerosDeathTheResumeReturnsToTheTitleAndRestartsNothing) {
    std::string before = *h.readDataFile(game::saveFileName(1));
    game::pauseGame();
    w().playerMapLose = true;
    game::resumeGame();
    // No transition effect: the title is there at once and the world scene gone.
    EXPECT_EQ(platform::scenes().currentName(), "opening");
    EXPECT_EQ(game::world(), nullptr);
    EXPECT_FALSE(game::appState().gameIsPaused);
    EXPECT_TRUE(game::appState().leavingStage);
    EXPECT_TRUE(platform::physics().isPaused());
    h.advanceMs(500);
    EXPECT_EQ(*h.readDataFile(game::saveFileName(1)), before);
}

}  // namespace
