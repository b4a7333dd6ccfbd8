// Pausing and resuming the world: what stops, what runs on, and what the player sees next.
#include "game/visit/pause.hpp"

#include <gtest/gtest.h>

#include "game/bosses/story_bosses.hpp"
#include "game/core/button_layout.hpp"
#include "game/core/talk_target.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hud_button.hpp"
#include "game/services/inventory_menu.hpp"
#include "game/services/windows/campfire.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldTest;

// Fixture for the pause tests: each one starts inside a running world whose story counter is set
// so that a plain resume really lets the game run again.
class PauseTest : public WorldTest {
  protected:
    void SetUp() override {
        enterWorld();
        // With npc2 at 2, a resume with nobody there opens the scan window and leaves the world
        // paused, as a later test shows. At 3 the other tests get a world that runs after the
        // resume.
        w().gameData.set("mapStage", "npc2", 3);  // past the first-target scene
    }
    // True while the three frame handlers and the joystick area's touch listeners are all in
    // place. The parts are joined with "and", so a false result says that at least one is gone,
    // not which one.
    bool handlersInstalled() {
        auto& f = platform::frameListeners();
        return f.has(w().hud.heroMovementHandler) && f.has(w().hud.cameraHandler) &&
               f.has(w().hud.gameFrameHandler) &&
               w().layers.joystickArea.lock()->hasTouchListeners();
    }
    // Moves the clock on before it reads the flag, so each call also costs the world 120 ms.
    // Reading during the pop could catch the button on its way in or out.
    bool talkShownAfterPop() {
        h.advanceMs(120);  // the pop ends after 85 ms
        return w().hud.talkButton.lock()->isVisible;
    }
};

TEST_F(PauseTest, PausingTwiceAndResumingOnceLeavesTheGameRunning) {
    ASSERT_TRUE(handlersInstalled());
    // The count is taken before the first pause and compared after the resume. A handler added a
    // second time would still pass handlersInstalled() but would raise this number.
    std::size_t listeners = platform::frameListeners().size();
    // The hero is set walking so that the pause has something to stop; otherwise the check on
    // isMoving below would pass without it.
    hero().isMoving = true;
    game::pauseGame(w());
    // Pauses do not stack: after two of them, the single resume below must be enough to set
    // everything going.
    game::pauseGame(w());
    EXPECT_TRUE(app().gameIsPaused);
    EXPECT_TRUE(platform::physics().isPaused());
    EXPECT_FALSE(handlersInstalled());
    EXPECT_FALSE(hero().isMoving);
    EXPECT_FALSE(w().hud.joystickMoving || w().hud.joystickActive);

    // Sounds from entering and pausing are dropped here, so the one beep counted below belongs to
    // the resume.
    h.audio().clearCalls();
    game::resumeGame(w());
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_FALSE(platform::physics().isPaused());
    EXPECT_TRUE(handlersInstalled());
    EXPECT_EQ(platform::frameListeners().size(), listeners);  // back once, not twice
    EXPECT_EQ(w().hud.whichButton, game::ButtonLayout::heroButtons);
    EXPECT_EQ(played("beep"), 1);

    game::resumeGame(w());  // nothing paused: nothing happens
    EXPECT_EQ(played("beep"), 1);
    EXPECT_EQ(platform::frameListeners().size(), listeners);
}

// Only the timers in an enemy's table wait; the scene's own timers and physics-free steps run.
TEST_F(PauseTest, AnEnemyTimerDueDuringAPauseFiresAfterTheResumeWithItsRemainingDelay) {
    // Both timers have the same owner and the same 1000 ms delay. They differ only in that one is
    // stored in the enemy's timer table, which is what the pause goes by.
    auto e = spawn(kindOf(game::UnitType::guard), 300, 120);
    bool enemyStep = false, plainStep = false;
    (*e->timers)["attackTransition"] =
        platform::timers().performWithDelay(*e, 1000, [&] { enemyStep = true; });
    platform::timers().performWithDelay(*e, 1000, [&] { plainStep = true; });
    // After 400 ms both timers have 600 ms left. The 2000 ms spent paused carry the plain timer to
    // 2400 ms, well past its due time, while the one in the table stays at 600 ms left.
    h.advanceMs(400);
    game::pauseGame(w());
    h.advanceMs(2000);
    EXPECT_FALSE(enemyStep);
    EXPECT_TRUE(plainStep);
    game::resumeGame(w());
    // 400 + 560 makes 960 ms of running time, just short of 1000; the next 60 ms make 1020 and the
    // step fires. A timer restarted with its full delay would still be silent then, and one that
    // ran on during the pause would already have fired.
    h.advanceMs(560);
    EXPECT_FALSE(enemyStep);
    h.advanceMs(60);
    EXPECT_TRUE(enemyStep);
}

// The timer is already held before the pause begins, and isFrozen is still true at the resume. The
// resume sets the timer going all the same, so a hold placed by a freeze does not outlive a pause
// and resume.
TEST_F(PauseTest, ResumingGivesBackTheTimersAFreezeHadHeld) {
    auto e = spawn(kindOf(game::UnitType::guard), 300, 120);
    auto t = platform::timers().performWithDelay(*e, 1000, [] {});
    (*e->timers)["shoot2"] = t;
    e->isFrozen = true;
    platform::timers().pause(t);
    game::pauseGame(w());
    game::resumeGame(w());
    EXPECT_FALSE(platform::timers().isPaused(t));
}

TEST_F(PauseTest, WhileThePauseHoldsNothingMovesAndTheJoystickWaitsOffScreen) {
    // The knob starts off the base's centre, as in mid-drag, so the checks show that pausing
    // really centres it instead of moving both by the same distance.
    auto base = platform::newRect(*w().layers.uiGroup.lock(), 100, 150, 66, 66);
    auto knob = platform::newRect(*w().layers.uiGroup.lock(), 105, 140, 48, 48);
    w().hud.joystickBase = base;
    w().hud.joystickKnob = knob;
    // The robot gets a speed so that standing still for 500 ms proves the physics is held, and not
    // merely that the robot was at rest.
    platform::physics().setLinearVelocity(robot(), 60, 0);
    double x = robot().x;
    game::pauseGame(w());
    EXPECT_DOUBLE_EQ(base->x, w().screenLeft - 200);
    EXPECT_DOUBLE_EQ(knob->x, base->x);
    EXPECT_DOUBLE_EQ(knob->y, base->y);
    h.advanceMs(500);
    EXPECT_DOUBLE_EQ(robot().x, x);
    game::resumeGame(w());
    // The joystick returns to a spot worked out from the screen's left edge and centre, not to the
    // position it had when the pause began.
    EXPECT_DOUBLE_EQ(base->x, w().screenLeft + 80);
    EXPECT_DOUBLE_EQ(base->y, w().centerY + 40);
    EXPECT_DOUBLE_EQ(knob->x, base->x);
    EXPECT_DOUBLE_EQ(knob->y, base->y);
}

TEST_F(PauseTest, TheResumeChoosesTheButtonsByWhomTheHeroStandsAt) {
    using game::ButtonLayout;
    using game::TalkTarget;
    // One case: whom the hero stands at, the button layout the resume must pick, and whether the
    // talk button is visible once its pop is over.
    struct Row {
        TalkTarget talkingTo;
        ButtonLayout whichButton;
        bool talkShown;
    };
    // Townspeople and the bunny give the talk layout. Things to operate give the activator layout,
    // which shows the talk button too. The last two rows fall back to the hero's buttons with the
    // talk button hidden.
    const Row rows[] = {
        {TalkTarget::blacksmith, ButtonLayout::talk, true},
        {TalkTarget::crafter, ButtonLayout::talk, true},
        {TalkTarget::scavengerNpc, ButtonLayout::talk, true},
        {TalkTarget::oldMan, ButtonLayout::talk, true},
        {TalkTarget::bunny, ButtonLayout::talk, true},
        {TalkTarget::activator, ButtonLayout::activator, true},
        {TalkTarget::lava, ButtonLayout::activator, true},
        {TalkTarget::boneBlocker, ButtonLayout::activator, true},
        {TalkTarget::branchActivator, ButtonLayout::activator, true},
        // an object the action buttons serve
        {TalkTarget::circuitActivator, ButtonLayout::heroButtons, false},
        {TalkTarget::noOne, ButtonLayout::heroButtons, false},
    };
    // One world serves the whole table, so the target and the layout are set afresh for each row;
    // otherwise a row could pass on what the row before it left behind.
    for (const Row& r : rows) {
        SCOPED_TRACE(game::talkTargetName(r.talkingTo));
        w().story.talkingTo = r.talkingTo;
        // A layout no row expects, so that each row shows the resume's own choice.
        w().hud.whichButton = ButtonLayout::energizedCircuitActivator;
        game::pauseGame(w());
        game::resumeGame(w());
        EXPECT_EQ(w().hud.whichButton, r.whichButton);
        EXPECT_EQ(talkShownAfterPop(), r.talkShown);
    }
    // The campfire stands outside the table because it is checked by its own set of buttons, not
    // by a layout value.
    w().story.talkingTo = game::TalkTarget::campfire;
    game::pauseGame(w());
    game::resumeGame(w());
    EXPECT_TRUE(game::campfireButtonsShown(w()));
}

TEST_F(PauseTest, BesideTheBunnyLadyTheVideoIsOfferedOnlyOutsideTheMenuAndBelowFiveVideos) {
    // One case: the bunny lady's story step, whether the resume comes from closing the menu, how
    // many videos were watched, and whether one is offered.
    struct Row {
        int bunnyLady;
        bool menuOpen;
        int timesWatchAd;
        bool offered;
    };
    // The rows sit on the edges of the conditions: step 3 is enough and step 2 is not; 4 videos
    // watched still allow an offer and 5 do not; an open menu prevents one that step 3 would
    // otherwise bring.
    const Row rows[] = {
        {3, false, 0, true}, {5, false, 4, true},  {2, false, 0, false},
        {3, true, 0, false}, {3, false, 5, false},
    };
    int offers = 0;
    // The hook is replaced by a counter, so an offer shows up as a rise in offers. The lambda
    // refers to the local variable, which lives until the test ends.
    w().screen.hooks[static_cast<std::size_t>(game::ScreenHook::goShowMovie)] = [&](game::World&) {
        ++offers;
    };
    w().story.talkingTo = game::TalkTarget::bunny;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.bunnyLady << " " << r.menuOpen << " " << r.timesWatchAd);
        w().gameData.set("mapStage", "bunnyLady", r.bunnyLady);
        app().timesWatchAd = r.timesWatchAd;
        // The counter runs on over the rows, so each row is judged by the difference it makes, not
        // by the total.
        int before = offers;
        if (r.menuOpen) {
            // The menu's close resumes the world while the menu still counts as open.
            game::toggleInventory(w(), {.phase = platform::ButtonPhase::Ended});
            game::toggleInventory(w(), {.phase = platform::ButtonPhase::Ended});
        } else {
            game::pauseGame(w());
            game::resumeGame(w());
        }
        EXPECT_EQ(offers - before, r.offered ? 1 : 0);
    }
}

TEST_F(PauseTest, WithNobodyThereTheHearthstoneAndTheScanPanelComeFirst) {
    // With nobody to talk to, a used hearthstone brings up the campfire's buttons in place of the
    // hero's.
    app().usedHearthstone = true;
    game::pauseGame(w());
    game::resumeGame(w());
    EXPECT_TRUE(game::campfireButtonsShown(w()));
    EXPECT_NE(w().hud.whichButton, game::ButtonLayout::heroButtons);

    // The flag and the buttons of the first half are cleared away, so that the second half reaches
    // the scan step without the hearthstone coming first.
    app().usedHearthstone = false;
    game::hideRestOrTeleport(w());
    w().gameData.set("mapStage", "npc2", 2);
    game::pauseGame(w());
    game::resumeGame(w());
    EXPECT_EQ(w().gameData.integer("mapStage", "npc2"), 3);
    // The step from 2 to 3 must be on disk as well as in memory, so the resume itself saves here.
    EXPECT_EQ((*savedRecord())["mapStage"]["npc2"], 3);
    // The scan's window is up, and holds the world paused until it is closed.
    EXPECT_TRUE(w().story.showcaseOrStory);
    EXPECT_TRUE(app().gameIsPaused);
    // Windows are counted by debug name among the children of the upper UI group; each match adds
    // 1, so a window opened twice would give 2.
    int scanWindows = 0;
    for (const auto& c : w().layers.ui2Group.lock()->children()) {
        scanWindows += c->debugName == "abilityWindow";
    }
    EXPECT_EQ(scanWindows, 1);
    EXPECT_NE(w().hud.whichButton, game::ButtonLayout::heroButtons);
}

// The final blows of the story bosses, in the order they fell (each deals the last point).
std::vector<std::string> finalBlows(const testing_support::LogCapture& log) {
    // Collects the name that follows the marker in each matching log line and skips the others,
    // keeping the log's order.
    std::vector<std::string> out;
    for (const auto& line : log.lines()) {
        if (auto at = line.find("Final blow: "); at != std::string::npos) {
            // 12 is the length of "Final blow: ", so "Final blow: heart" yields "heart".
            out.push_back(line.substr(at + 12));
        }
    }
    return out;
}

TEST_F(PauseTest, TheStoryFollowUpsRunInTheirOrderWithNobodyThere) {
    auto king = spawn(kindOf(game::UnitType::bloodKing, {.isBoss = true}), 300, 120);
    auto scav = spawn(kindOf(game::UnitType::scavenger, {.isBoss = true}), 340, 120);
    auto heart = spawn(kindOf(game::UnitType::heart, {.isBoss = true}), 380, 120);
    // Lines logged while the world and the bosses were set up are dropped, so that the blows found
    // later come from the resumes.
    h.log().clear();
    auto& story = w().gameData;
    story.set("mapStage", "bloodkingStory", 4);
    story.set("mapStage", "scavengerStory", 6);
    story.set("mapStage", "hearthhoarderStory", 4);

    // Healths are noted before any blow; later checks subtract 1 for each blow received.
    const double healths[] = {king->health, scav->health, heart->health};
    // Beside a townsperson only the final blows come, which a defeat scene owes whoever stands
    // there; the rest of the follow-ups (the credits among them) wait for a resume with nobody.
    w().story.talkingTo = game::TalkTarget::merchant;
    // This replaces the 4 set above: at 6 the heart is owed no blow, but the credits are due. The
    // merchant's presence must hold those back, so the counter is still 6 after the resume.
    story.set("mapStage", "hearthhoarderStory", 6);
    game::pauseGame(w());
    game::resumeGame(w());
    EXPECT_EQ(finalBlows(h.log()), (std::vector<std::string>{"bloodKing", "scavenger"}));
    EXPECT_EQ(story.integer("mapStage", "bloodkingStory"), 5);
    EXPECT_EQ(story.integer("mapStage", "hearthhoarderStory"), 6);
    EXPECT_EQ(h.log().count("Ending credits"), 0);
    EXPECT_DOUBLE_EQ(king->health, healths[0] - 1);
    h.log().clear();
    // The bosses are made hittable again so that nothing left from the first round can keep the
    // second round's blows from landing.
    heart->isHittable = king->isHittable = scav->isHittable = true;

    // The counters are wound back to the steps that owe a blow, this time with the heart among
    // them and with nobody beside the hero.
    story.set("mapStage", "bloodkingStory", 4);
    story.set("mapStage", "scavengerStory", 6);
    story.set("mapStage", "hearthhoarderStory", 4);
    w().story.talkingTo = game::TalkTarget::noOne;
    game::pauseGame(w());
    game::resumeGame(w());
    EXPECT_EQ(finalBlows(h.log()), (std::vector<std::string>{"bloodKing", "scavenger", "heart"}));
    EXPECT_DOUBLE_EQ(king->health, healths[0] - 2);  // each blow deals the last point, 1
    EXPECT_DOUBLE_EQ(scav->health, healths[1] - 2);
    // The heart was hit in the second round alone, so it has lost 1 where the other two have lost
    // 2.
    EXPECT_DOUBLE_EQ(heart->health, healths[2] - 1);
    auto saved = savedRecord();
    EXPECT_EQ((*saved)["mapStage"]["bloodkingStory"], 5);
    EXPECT_EQ((*saved)["mapStage"]["scavengerStory"], 7);
    EXPECT_EQ((*saved)["mapStage"]["hearthhoarderStory"], 5);

    // The end of the ending scene moves the counter without saving and rolls the credits.
    story.set("mapStage", "hearthhoarderStory", 6);
    game::pauseGame(w());
    game::resumeGame(w());
    EXPECT_EQ(story.integer("mapStage", "hearthhoarderStory"), 7);
    // Memory says 7 while the file still holds the 5 saved by the resume before, which shows that
    // this step wrote nothing.
    EXPECT_EQ((*savedRecord())["mapStage"]["hearthhoarderStory"], 5);
    EXPECT_EQ(h.log().count("Ending credits"), 1);
}

TEST_F(PauseTest, TheRobotTurnsOnTheHeroAfterItsWarningAndInTheStoryFights) {
    constexpr int kNoFight = -1;
    constexpr int kBloodKing = static_cast<int>(game::kBloodKingSlot);
    constexpr int kScavenger = static_cast<int>(game::kScavengerSlot);
    struct Row {
        bool firstAngry;
        int fighting;  // the story boss row whose fight is on
        bool halfway, angry;
    };
    // An outstanding warning makes the robot angry without any fight. In the blood king's fight it
    // turns once the halfway point is reached; in the scavenger's fight it is the other way round,
    // angry before halfway and calm after.
    const Row rows[] = {
        {true, kNoFight, false, true},    {false, kBloodKing, false, false},
        {false, kBloodKing, true, true},  {false, kScavenger, false, true},
        {false, kScavenger, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.firstAngry << " " << r.fighting << " " << r.halfway);
        // Anger and the shooting timer are reset for each row, because the same robot goes through
        // the whole table.
        robot().angry = false;
        w().party.robotShootingHero = {};
        w().party.robotFirstAngry = r.firstAngry;
        w().fight.bossFight = {.row = r.fighting, .halfway = r.halfway};
        game::pauseGame(w());
        game::resumeGame(w());
        EXPECT_EQ(robot().angry, r.angry);
        EXPECT_EQ(static_cast<bool>(w().party.robotShootingHero), r.angry);
        // The resume uses the warning up: the flag is down afterwards, whether or not the row had
        // set it.
        EXPECT_FALSE(w().party.robotFirstAngry);
        // The shooting timer is cancelled so that it does not live on into the next row, where the
        // handle is simply overwritten.
        platform::timers().cancel(w().party.robotShootingHero);
    }
}

TEST_F(PauseTest, AfterTheHerosDeathTheResumeReturnsToTheTitleAndRestartsNothing) {
    // The file as it stood before the pause; the last line compares it byte for byte to show that
    // the way out through death saves nothing.
    std::string before = *h.readDataFile(game::saveFileName(1));
    game::pauseGame(w());
    // The death is set between pause and resume, so it is the resume that has to notice it and
    // leave.
    w().story.playerMapLose = true;
    game::resumeGame(w());
    // No transition effect: the title is there at once and the world scene gone.
    EXPECT_EQ(platform::scenes().currentName(), "opening");
    EXPECT_EQ(game::currentWorld(ctx()), nullptr);
    EXPECT_FALSE(app().gameIsPaused);
    EXPECT_TRUE(app().leavingStage);
    // The pause flag is cleared for the title, yet the physics stays paused: the resume left
    // before restarting the world.
    EXPECT_TRUE(platform::physics().isPaused());
    // Half a second more, so that a save or timer which came late would still show in the file.
    h.advanceMs(500);
    EXPECT_EQ(*h.readDataFile(game::saveFileName(1)), before);
}

}  // namespace
