// The floating joystick and the hero's movement from it: speed, sequences, facings, strafing a
// target, footsteps and dust, and the touch that holds the joystick.
#include <cmath>
#include <numbers>

#include "controls_fixture.hpp"
#include "game/combat/targeting.hpp"
#include "game/hero/hero_facing.hpp"
#include "game/visit/pause.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"

namespace {

using controls_test::ControlsTest;
using platform::TouchPhase;

// How far the hero goes in `frames` frames of the joystick held as it is.
double distanceOver(ControlsTest& t, game::Hero& hero, int frames) {
    double x0 = hero.x, y0 = hero.y;
    t.h.step(frames);
    return std::hypot(hero.x - x0, hero.y - y0);
}

TEST_F(ControlsTest, ADragBeyondTheRadiusPutsTheKnobElevenAwayAndRunsTheHeroOneUnitAFrame) {
    push(30, 0);
    auto base = w().hud.joystickBase.lock();
    auto knob = w().hud.joystickKnob.lock();
    EXPECT_DOUBLE_EQ(base->x, kStickX);
    EXPECT_DOUBLE_EQ(knob->x, kStickX + 11);
    EXPECT_DOUBLE_EQ(knob->y, kStickY);
    EXPECT_DOUBLE_EQ(w().hud.joystickDX, 11);

    double x0 = hero().x, y0 = hero().y;
    h.step(3);
    EXPECT_DOUBLE_EQ(hero().x - x0, 3);
    EXPECT_DOUBLE_EQ(hero().y, y0);
    EXPECT_EQ(hero().sequence(), "rightRun");
    EXPECT_EQ(hero().direction, game::Direction::right);
    EXPECT_GT(hero().xScale, 0);
    EXPECT_TRUE(hero().isMoving);
}

// Speed grows with the square of the offset; an offset above 10 runs, up to 10 walks, and the
// sprint's sequence wins either way.
TEST_F(ControlsTest, TheOffsetChoosesWalkOrRunAndTheSpeedGrowsWithItsSquare) {
    struct Case {
        double offset;
        bool running;
        const char* sequence;
    };
    const Case cases[] = {
        {10, false, "rightWalk"},  {10.5, false, "rightRun"}, {10, true, "rightRun2"},
        {10.5, true, "rightRun2"}, {5.5, false, "rightWalk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        hero().isRunning = c.running;
        push(c.offset, 0);
        double frame = std::pow(c.offset / 11, 2);
        EXPECT_NEAR(distanceOver(*this, hero(), 4), 4 * frame, 1e-9);
        EXPECT_EQ(hero().sequence(), c.sequence);
        release();
    }
}

TEST_F(ControlsTest, AttackingOrPlantingSlowsToAlmostHalfAndKeepsTheSequenceWhileATreeOnlySlows) {
    struct Case {
        game::HeroAction action;
        bool game::Hero::*flag;  // besides the action
        const char* sequenceAfter;
    };
    const Case cases[] = {
        {game::HeroAction::attacking, nullptr, "attack_right"},
        {game::HeroAction::planting, nullptr, "attack_right"},
        {game::HeroAction::idle, &game::Hero::isTouchingaTree, "rightRun"},
    };
    for (const Case& c : cases) {
        hero().setSequence("attack_right");
        hero().action = c.action;
        if (c.flag) hero().*c.flag = true;
        push(30, 0);
        EXPECT_NEAR(distanceOver(*this, hero(), 4), 4 * 0.45, 1e-9);
        EXPECT_EQ(hero().sequence(), c.sequenceAfter);
        release();
        hero().action = game::HeroAction::idle;
        if (c.flag) hero().*c.flag = false;
    }
}

// Sectors of 45 degrees around the eight directions; each holds its lower edge. The left side
// shows the right frames mirrored.
TEST_F(ControlsTest, TheJoystickFacesTheHeroByEightSectorsWithTheLeftOnesMirrored) {
    struct Case {
        double degrees;  // below the horizontal is positive: y grows downwards
        const char* direction;
        bool mirrored;
        const char* sequence;
    };
    const Case cases[] = {
        {0, "right", false, "rightRun"},       {22.5, "downright", false, "rightRun"},
        {22.4, "right", false, "rightRun"},    {90, "down", false, "downRun"},
        {135, "downleft", true, "leftRun"},    {157.5, "left", true, "leftRun"},
        {157.4, "downleft", true, "leftRun"},  {180, "left", true, "leftRun"},
        {-157.5, "upleft", true, "leftRun"},   {-112.5, "up", false, "upRun"},
        {-67.5, "upright", false, "rightRun"}, {-22.5, "right", false, "rightRun"},
        {-22.6, "upright", false, "rightRun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        double a = c.degrees * std::numbers::pi / 180;
        push(30 * std::cos(a), 30 * std::sin(a));
        EXPECT_EQ(game::directionName(hero().direction), c.direction);
        EXPECT_EQ(hero().xScale < 0, c.mirrored);
        EXPECT_EQ(hero().sequence(), c.sequence);
        EXPECT_NEAR(w().layers.arrow.lock()->rotation, c.degrees, 1e-9);
        release();
    }
    EXPECT_EQ(game::facingOf(0, 0).direction, game::Direction::right);
}

// The fault this guards against: a drag that leaves the region and lifts outside it left the
// hero walking on his own.
TEST_F(ControlsTest, ADragReleasedOutsideTheRegionStillStopsTheHero) {
    push(30, 0);
    touch(TouchPhase::Moved, kOutsideX, kStickY - 40);
    double ox = kOutsideX - kStickX, oy = -40, l = std::hypot(ox, oy);
    EXPECT_NEAR(w().hud.joystickDX, ox / l * 11, 1e-9);
    EXPECT_NEAR(w().hud.joystickDY, oy / l * 11, 1e-9);

    touch(TouchPhase::Ended, kOutsideX + 20, kStickY);
    EXPECT_FALSE(w().hud.joystickMoving);
    EXPECT_FALSE(hero().isMoving);
    EXPECT_EQ(hero().sequence(), "idle_right");
    EXPECT_DOUBLE_EQ(w().hud.joystickKnob.lock()->x, w().hud.joystickBase.lock()->x);
    EXPECT_DOUBLE_EQ(distanceOver(*this, hero(), 5), 0);
}

TEST_F(ControlsTest, ASecondFingerNeitherRecentresNorSteersNorReleasesAHeldJoystick) {
    push(30, 0);
    touch(TouchPhase::Began, 60, 200, 1);
    touch(TouchPhase::Moved, 60, 230, 1);
    EXPECT_DOUBLE_EQ(w().hud.joystickBase.lock()->x, kStickX);
    EXPECT_DOUBLE_EQ(w().hud.joystickDX, 11);
    EXPECT_DOUBLE_EQ(w().hud.joystickDY, 0);
    touch(TouchPhase::Ended, 60, 230, 1);
    EXPECT_TRUE(w().hud.joystickMoving);

    release();
    EXPECT_FALSE(w().hud.joystickMoving);
    // Once the first finger is up, the next touch takes the joystick.
    touch(TouchPhase::Began, 60, 200, 1);
    EXPECT_DOUBLE_EQ(w().hud.joystickBase.lock()->x, 60);
}

TEST_F(ControlsTest, APauseLetsGoOfTheTouchSoItsLaterMovesDoNothingAfterTheResume) {
    w().gameData.set("mapStage", "npc2", 3);
    push(30, 0);
    game::pauseGame(w());
    game::resumeGame(w());
    touch(TouchPhase::Moved, kStickX, kStickY + 30);
    EXPECT_FALSE(w().hud.joystickMoving);
    EXPECT_DOUBLE_EQ(distanceOver(*this, hero(), 3), 0);

    push(0, 30);
    EXPECT_TRUE(w().hud.joystickMoving);
    EXPECT_EQ(hero().sequence(), "downRun");
}

// The fault: a finger kept down through a screen change left the hero standing on the new
// screen until it was lifted and put down again. The new joystick takes it up from its old
// centre, so the hero walks on once the way in has settled, and the finger steers from there.
TEST_F(ControlsTest, AFingerKeptDownThroughAScreenChangeSteersTheNewScreensJoystick) {
    push(30, 0);
    std::weak_ptr<game::World> left = ctx().visit;
    game::saveHeroProgress(w());
    game::reloadCurrentStage(w());
    for (int i = 0; i < 600 && (left.lock() || !game::currentWorld(ctx())); ++i) h.step();
    ASSERT_NE(game::currentWorld(ctx()), nullptr) << "the world scene did not come back";
    EXPECT_TRUE(w().hud.joystickMoving);
    EXPECT_DOUBLE_EQ(w().hud.joystickBase.lock()->x, kStickX);
    EXPECT_DOUBLE_EQ(w().hud.joystickDX, 11);
    while (app().leavingStage) h.step();
    EXPECT_NEAR(distanceOver(*this, hero(), 4), 4, 1e-9);

    touch(TouchPhase::Moved, kStickX, kStickY + 30);
    EXPECT_DOUBLE_EQ(w().hud.joystickDY, 11);
    release();
    EXPECT_FALSE(w().hud.joystickMoving);
    EXPECT_DOUBLE_EQ(distanceOver(*this, hero(), 3), 0);
}

// A finger put down while the next screen loads takes its joystick where it lies, if it lies in
// the joystick's region; one on the buttons' side is left alone.
TEST_F(ControlsTest, AFingerPutDownWhileTheNextScreenLoadsTakesItsJoystickOnlyInTheRegion) {
    for (double x : {kStickX, kOutsideX}) {
        SCOPED_TRACE(x);
        std::weak_ptr<game::World> left = ctx().visit;
        game::saveHeroProgress(w());
        game::reloadCurrentStage(w());
        h.step(2);
        touch(TouchPhase::Began, x, kStickY, 3);
        for (int i = 0; i < 600 && (left.lock() || !game::currentWorld(ctx())); ++i) h.step();
        ASSERT_NE(game::currentWorld(ctx()), nullptr);
        EXPECT_EQ(w().hud.joystickBegan, x == kStickX);
        EXPECT_FALSE(w().hud.joystickMoving) << "touched, not pushed";
        touch(TouchPhase::Moved, x + 30, kStickY, 3);
        EXPECT_EQ(w().hud.joystickMoving, x == kStickX);
        touch(TouchPhase::Ended, x + 30, kStickY, 3);
    }
}

TEST_F(ControlsTest, WithATargetHeldTheHeroStrafesFacingItAndLetsItGoBeyondReach) {
    // Not aggressive, so that it stands still instead of closing in on the hero.
    auto target = spawn(kindOf(game::UnitType::guard), hero().x + 60, hero().y, false);
    game::setTarget(w(), target);
    push(0, -30);  // up, with the target on his right
    double y0 = hero().y;
    h.step(2);
    EXPECT_DOUBLE_EQ(y0 - hero().y, 2);
    EXPECT_EQ(hero().direction, game::Direction::right);
    EXPECT_EQ(hero().sequence(), "rightRun");
    EXPECT_DOUBLE_EQ(hero().dx, 60);  // aimed at the target, not along the joystick
    EXPECT_DOUBLE_EQ(hero().dy, target->y - hero().y);
    auto mark = w().layers.markTarget.lock();
    EXPECT_TRUE(mark->isVisible);
    EXPECT_DOUBLE_EQ(mark->y, target->y - 7);

    target->x = hero().x + 221;
    h.audio().clearCalls();
    h.step();
    EXPECT_EQ(w().fight.currentTarget.lock(), nullptr);
    EXPECT_EQ(played("clear"), 1);
    EXPECT_FALSE(mark->isVisible);
}

TEST_F(ControlsTest, FootstepsWalkEveryTenthOfASecondOnChannelThreeAndRunTwiceAsFast) {
    auto stepsOf = [&](const std::string& name) {
        int n = played(name);
        for (const auto& c : h.audio().callsOf("play")) {
            if (c.channel != 0) {
                EXPECT_EQ(c.channel, 3);
            }
        }
        return n;
    };
    h.audio().clearCalls();
    push(6, 0);
    h.advanceMs(1000);
    EXPECT_NEAR(stepsOf("walkStep"), 10, 1);
    EXPECT_EQ(stepsOf("runStep"), 0);

    h.audio().clearCalls();
    hero().isRunning = true;
    h.advanceMs(1000);
    EXPECT_NEAR(stepsOf("runStep"), 20, 2);
    EXPECT_LE(stepsOf("walkStep"), 1);  // at most the one already under way
    bool cut = false;                   // the change of gait cut the walk's sound
    for (const auto& c : h.audio().callsOf("stop")) cut = cut || c.channel == 3;
    EXPECT_TRUE(cut);

    release();
    h.audio().clearCalls();
    h.advanceMs(500);
    EXPECT_EQ(stepsOf("runStep"), 0);
}

TEST_F(ControlsTest, AStepRaisesOnePuffOfDustAtAMirroredHerosFeetForHalfASecond) {
    push(-30, 0);
    auto ground = w().layers.groundLayer.lock();
    ASSERT_EQ(countNamed(*ground, "stepDust"), 1);
    std::shared_ptr<platform::DisplayObject> dust;
    for (const auto& c : ground->children()) {
        if (c->debugName == "stepDust") dust = c;
    }
    EXPECT_LT(dust->xScale, 0);
    EXPECT_TRUE(hero().isDusting);
    h.advanceMs(300);
    EXPECT_EQ(countNamed(*ground, "stepDust"), 1);  // steps meanwhile raise no other
    release();
    h.advanceMs(250);
    EXPECT_TRUE(dust->isRemoved());
    EXPECT_FALSE(hero().isDusting);
}

}  // namespace
