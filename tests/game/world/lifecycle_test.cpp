// Showing, shaking and leaving the world scene: the story steps of the way in, the camera shake,
// and a way out that leaves nothing of the visit running.
#include <gtest/gtest.h>

#include <cmath>

#include "game/behaviour/aggro.hpp"
#include "game/combat/hit_effects.hpp"
#include "game/combat/hit_feedback.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/combat/targeting.hpp"
#include "game/core/hero_action.hpp"
#include "game/props/map_prop.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/visit/camera_shake.hpp"
#include "game/visit/progress.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/display/factory.hpp"
#include "platform/physics/physics_world.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldRun;
using world_test::WorldTest;

// Steps until a world scene has been built and shown again after a way out.
void untilBackInTheWorld(WorldRun& run) {
    for (int i = 0; i < 600; ++i) {
        run.h.step();
        auto& s = platform::scenes();
        if (s.currentName() == "map" && !s.isChanging() && game::currentWorld(run.ctx())) return;
    }
    FAIL() << "the world scene did not come back";
}

TEST_F(WorldTest, TheFirstShowOfANewGameStartsTheTutorialOnce) {
    enterWorld();
    EXPECT_EQ(w().gameData.integer("mapStage", "tutorialStory"), 2);
    EXPECT_EQ((*savedRecord())["mapStage"]["tutorialStory"], 2);
    EXPECT_EQ(scenarioRequests("scenarioTutorial1"), 1);
    game::saveHeroProgress(w());
    game::reloadCurrentStage(w());
    untilBackInTheWorld(*this);
    EXPECT_EQ(scenarioRequests("scenarioTutorial1"), 1);
}

TEST(WorldShow, RepeatedDeathsStartTheirLoseSceneOnceAndMoveTheCountOn) {
    const std::tuple<int, const char*, int> rows[] = {
        {4, "scenarioLose1", 5},   {9, "scenarioLose2", 10},  {15, "scenarioLose3", 16},
        {20, "scenarioLose4", 21}, {34, "scenarioLose5", 35}, {5, nullptr, 5},
        {35, nullptr, 35},         {0, nullptr, 0},
    };
    for (const auto& [count, scenario, next] : rows) {
        SCOPED_TRACE(count);
        WorldRun run;
        run.app().loseCount = count;
        run.enterWorld();
        EXPECT_EQ(run.app().loseCount, next);
        EXPECT_EQ(run.h.log().count("no scenario \"scenarioLose"), scenario ? 1 : 0);
        if (scenario) {
            EXPECT_EQ(run.scenarioRequests(scenario), 1);
        }
    }
}

TEST_F(WorldTest, CreditsCutShortByLeavingStartAgainWithoutSaving) {
    writeSave(1, record({{"mapStage", "hearthhoarderStory", 7}, {"mapStage", "tutorialStory", 3}}));
    enterWorld();
    EXPECT_EQ(w().gameData.integer("mapStage", "hearthhoarderStory"), 8);
    EXPECT_EQ((*savedRecord())["mapStage"]["hearthhoarderStory"], 7);
    EXPECT_EQ(h.log().count("Ending credits"), 1);
}

// The way in settles on its own timers, which a scenario's pause does not hold.
TEST_F(WorldTest, LeavingEndsAndPositionScenesArmShortlyAfterShowEvenDuringTheTutorial) {
    useRealScenarios();
    app().leavingStage = true;
    app().resting = true;
    app().isUnderGround = true;
    platform::GotoOptions go;
    go.params.set("mode", 1);
    ASSERT_TRUE(platform::scenes().gotoScene("map", go));  // shown at once
    ASSERT_TRUE(ctx().story.isRunning());
    EXPECT_TRUE(app().gameIsPaused);
    h.advanceMs(420);
    EXPECT_TRUE(app().leavingStage);
    h.advanceMs(40);
    EXPECT_FALSE(app().leavingStage);
    EXPECT_FALSE(app().resting);
    EXPECT_FALSE(app().isUnderGround);
    EXPECT_FALSE(w().story.startReadingPosition);
    h.advanceMs(50);
    EXPECT_TRUE(w().story.startReadingPosition);
    EXPECT_TRUE(app().gameIsPaused);
}

std::vector<double> shakeSteps(WorldRun& run, int frames) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
        run.h.step();
        out.push_back(run.camera().shakeOffsetY);
    }
    return out;
}

TEST_F(WorldTest, AShakeStepsThroughItsSevenOffsetsThenRests) {
    enterWorld();
    camera().shakeOffsetX = 5;
    game::shakeCamera(camera());
    EXPECT_TRUE(camera().shakeTimer);
    EXPECT_EQ(shakeSteps(*this, 8), (std::vector<double>{0, 2, 0, -2, 1, -1, 0, 0}));
    EXPECT_FALSE(camera().shakeTimer);
    EXPECT_DOUBLE_EQ(camera().shakeOffsetX, 5);  // a vertical shake leaves the sideways offset

    // A second shake cancels the first and starts its own offsets from the beginning.
    game::shakeCamera(camera(), 100, 2);
    shakeSteps(*this, 3);
    auto first = camera().shakeTimer;
    game::shakeCamera(camera(), 200, 4);
    EXPECT_FALSE(platform::timers().isActive(first));
    EXPECT_DOUBLE_EQ(camera().shakeOffsetY, 0);
    // 200 ms / 7 is longer than a frame: each offset lasts one or two frames.
    std::vector<double> seen;
    for (double y : shakeSteps(*this, 16)) {
        if (seen.empty() || seen.back() != y) seen.push_back(y);
    }
    EXPECT_EQ(seen, (std::vector<double>{0, 4, 0, -4, 2, -2, 0}));
    EXPECT_FALSE(camera().shakeTimer);
}

TEST_F(WorldTest, AShakeInAllDirectionsMovesByItsMagnitudeAndRestsOnItsSeventhStep) {
    enterWorld();
    game::shakeCameraAll(camera(), 70, 3);
    for (int i = 0; i < 6; ++i) {
        h.step();
        EXPECT_NEAR(std::hypot(camera().shakeOffsetX, camera().shakeOffsetY), 3, 1e-9);
    }
    h.step();
    EXPECT_DOUBLE_EQ(camera().shakeOffsetX, 0);
    EXPECT_DOUBLE_EQ(camera().shakeOffsetY, 0);
    EXPECT_FALSE(camera().shakeTimer);
}

TEST_F(WorldTest, WalkingIntoTheExitRebuildsTheSceneOnTheNextScreenWithTheHerosStateSaved) {
    enterWorld();
    hero().health = 120;
    hero().x = w().screen.mapWidth - 6;
    h.step(2);
    EXPECT_TRUE(app().leavingStage);
    auto saved = savedRecord();
    EXPECT_EQ((*saved)["mapStage"]["no"], 21);
    EXPECT_DOUBLE_EQ((*saved)["hero"]["x"].get<double>(), 60);
    EXPECT_DOUBLE_EQ((*saved)["hero"]["health"].get<double>(), 120);
    EXPECT_TRUE(platform::scenes().isChanging());

    untilBackInTheWorld(*this);
    EXPECT_EQ(w().whatStage, 21);
    EXPECT_TRUE(w().screen.underGround);
    EXPECT_DOUBLE_EQ(w().screen.mapWidth, 1080);
    EXPECT_DOUBLE_EQ(w().screen.mapHeight, 1620);
    EXPECT_DOUBLE_EQ(hero().x, 60);
    EXPECT_DOUBLE_EQ(hero().y, 120);
    EXPECT_DOUBLE_EQ(hero().health, 120);
    EXPECT_EQ((*savedRecord())["whatStage"]["maptwentyone"], true);
    EXPECT_TRUE(app().leavingStage);  // until 450 ms after show
    h.advanceMs(470);
    EXPECT_FALSE(app().leavingStage);
}

// A position saved on an exit puts the hero's feet in it while the screen still fades in, when no
// other scene change can start: the exit must neither fire half-way (saving him on the next screen
// while he stays here) nor be used up.
TEST_F(WorldTest, AnExitTheHeroStandsOnWhileTheScreenFadesInStaysUsable) {
    writeSave(1, record({{"hero", "x", 1612}, {"hero", "y", 300}}));  // on screen 20's exit
    platform::GotoOptions go{.effect = "fade", .time = 400};
    go.params.set("mode", 1);
    ASSERT_TRUE(platform::scenes().gotoScene("map", go));
    for (int i = 0; i < 60 && platform::scenes().isChanging(); ++i) h.step();
    ASSERT_FALSE(platform::scenes().isChanging());
    EXPECT_EQ(platform::scenes().currentName(), "map");
    EXPECT_FALSE(h.log().contains("is under way"));  // no change was asked for and refused
    EXPECT_GT(hero().x, 1580);  // still at the exit (its solid body pushed him off), not taken
    EXPECT_EQ((*savedRecord())["mapStage"]["no"], 20);
    EXPECT_EQ(w().whatStage, 20);

    // Off the exit and on again: it takes him to the next screen.
    hero().x = 1500;
    h.step(2);
    EXPECT_FALSE(platform::scenes().isChanging());
    hero().x = 1612;
    h.step(2);
    EXPECT_TRUE(platform::scenes().isChanging());
    EXPECT_EQ((*savedRecord())["mapStage"]["no"], 21);
    untilBackInTheWorld(*this);
    EXPECT_EQ(w().whatStage, 21);
}

// Everything a visit starts is owned by the scene or one of its objects, so a way out leaves
// none of it running: enemy attack loops, a boss's turns, blockers in every list, a camera shake,
// the angry robot's shots in flight, the blood rain, effects and per-frame listeners.
TEST_F(WorldTest, LeavingWithEverythingRunningLeavesNothingOfTheVisitBehind) {
    enterWorld();
    platform::Group& view = *w().layers.sceneGroup.lock();
    int ticks = 0;  // every callback of the visit that fires counts

    std::vector<std::weak_ptr<game::EnemyUnit>> enemies;
    for (int i = 0; i < 4; ++i) {
        auto e = spawn(kindOf(game::UnitType::guard, {.attackSpeed = 300}), 260 + 30 * i, 140);
        game::setAggro(w(), *e, true);
        (*e->timers)["probe"] = platform::timers().performWithDelay(
            *e, 50, [&ticks] { ++ticks; }, 0);
        enemies.push_back(e);
    }
    auto boss = spawn(kindOf(game::UnitType::bloodKing, {.isBoss = true}), 400, 140);
    game::setAggro(w(), *boss, true);
    game::setTarget(w(), enemies[0].lock());
    enemies.push_back(boss);

    std::vector<platform::ObjRef> blockers;
    for (auto* list : {&w().screen.blockerList(game::AreaLock::area),
                       &w().screen.blockerList(game::AreaLock::area2),
                       &w().screen.blockerList(game::AreaLock::bossArea),
                       &w().screen.blockerList(game::AreaLock::blockArea),
                       &w().screen.blockerList(game::AreaLock::smallArea),
                       &w().screen.blockerList(game::AreaLock::boneArea),
                       &w().screen.blockerList(game::AreaLock::branchArea)}) {
        for (int i = 0; i < 2; ++i) {
            auto b = game::spawnProp(w(),
                                     {.image = "Test/blocker.png",
                                      .body = {game::PropElement::box(6, 4)},
                                      .type = game::PropType::blocker,
                                      .blocker = true},
                                     500 + 20 * i, 100);
            list->push_back(b);
            blockers.push_back(b);
        }
    }
    w().screen.blockerList(game::AreaLock::area)
        .front()
        .lock()
        ->removeSelf();  // one an unlock took away already

    game::shakeCamera(camera(), 2000, 3);
    hero().isDashing = true;  // the shots fly past him and are still in the air when we leave
    game::angryRobot(w());
    w().screen.bloodMoonOn = true;
    w().screen.bloodMoonTimer = platform::timers().performWithDelay(
        view, 200, [&ticks] { ++ticks; }, 0);
    game::createHeroEffects(w(), hero().x + 10, hero().y, "hitPoison2");
    platform::frameListeners().add(hero(), [&ticks] { ++ticks; });
    h.advanceMs(1000);
    std::vector<platform::ObjRef> shots;
    for (const auto& c : w().layers.worldLayer.lock()->children()) {
        if (c->debugName == "robotShot") shots.push_back(c);
    }
    ASSERT_FALSE(shots.empty());
    auto shaking = camera().shakeTimer;
    auto shooting = w().party.robotShootingHero;
    auto rain = w().screen.bloodMoonTimer;
    std::vector<platform::TimerHandle> enemyTimers;
    for (const auto& e : enemies) {
        for (const auto& [key, handle] : *e.lock()->timers) enemyTimers.push_back(handle);
    }
    std::weak_ptr<game::Hero> oldHero = w().hero();
    auto robotRef = w().party.robot;

    // Transitions of the dialogue layer and of the next scene are not the world's to cancel.
    auto overlayObject = platform::newRect(platform::stage().overlay(), 0, 0, 4, 4);
    bool overlayDone = false;
    platform::transitions().to(*overlayObject,
                               {.x = 40, .time = 300, .onComplete = [&] { overlayDone = true; }});

    game::saveHeroProgress(w());
    game::reloadCurrentStage(w());
    auto* loading = platform::scenes().find("loading");
    ASSERT_NE(loading, nullptr);
    auto nextObject = platform::newRect(loading->view(), 0, 0, 4, 4);
    bool nextDone = false;
    platform::transitions().to(*nextObject,
                               {.x = 40, .time = 200, .onComplete = [&] { nextDone = true; }});

    for (int i = 0; i < 30 && game::currentWorld(ctx()); ++i) h.step();
    ASSERT_EQ(game::currentWorld(ctx()), nullptr) << "the world scene was not hidden";
    int ticksAtHide = ticks;
    h.advanceMs(400);  // still on the way back: the next visit has not been shown yet
    EXPECT_EQ(ticks, ticksAtHide);

    for (const auto& e : enemies) EXPECT_TRUE(e.expired() || e.lock()->isRemoved());
    for (const auto& b : blockers) EXPECT_TRUE(b.expired() || b.lock()->isRemoved());
    for (const auto& s : shots) EXPECT_TRUE(s.expired() || s.lock()->isRemoved());
    EXPECT_TRUE(oldHero.expired() || oldHero.lock()->isRemoved());
    EXPECT_TRUE(robotRef.expired() || robotRef.lock()->isRemoved());
    for (auto t : enemyTimers) EXPECT_FALSE(platform::timers().isActive(t));
    for (auto t : {shaking, shooting, rain}) EXPECT_FALSE(platform::timers().isActive(t));
    EXPECT_TRUE(overlayDone);
    EXPECT_TRUE(nextDone);
    overlayObject->removeSelf();

    // The next visit starts over.
    untilBackInTheWorld(*this);
    EXPECT_TRUE(w().screen.enemyList.empty());
    EXPECT_TRUE(w().screen.blockerList(game::AreaLock::area).empty() &&
                w().screen.blockerList(game::AreaLock::bossArea).empty());
    EXPECT_FALSE(w().fight.currentTarget.lock());
    EXPECT_EQ(w().story.talkingTo, game::TalkTarget::noOne);
    EXPECT_FALSE(w().story.startReadingPosition);
    EXPECT_FALSE(w().screen.bloodMoonOn);
    EXPECT_FALSE(w().fight.bossFightMusic);
    EXPECT_FALSE(robot().angry);
    EXPECT_FALSE(platform::physics().isPaused());
}

// A hit-stop holds every transition and physics for its length. Leaving the world while one
// runs carries nothing of it into the scenes that follow: what it held outside the scene runs on
// at once, the way out and the next visit run their own transitions and timers, and the next
// visit starts with physics going and nothing slowed.
TEST_F(WorldTest, LeavingDuringAHitStopLeavesNoTransitionOrTimerPausedInTheNextScene) {
    enterWorld();
    auto held = platform::newRect(platform::stage().overlay(), 0, 0, 4, 4);
    bool heldDone = false;
    platform::transitions().to(*held,
                               {.x = 40, .time = 100, .onComplete = [&] { heldDone = true; }});
    game::applyLagEffect(w(), 5000, 0.05);  // far longer than the way back into the world
    ASSERT_TRUE(w().fight.isLagging);
    h.step(3);
    ASSERT_DOUBLE_EQ(held->x, 0);
    ASSERT_TRUE(platform::physics().isPaused());

    game::saveHeroProgress(w());
    game::reloadCurrentStage(w());
    for (int i = 0; i < 30 && game::currentWorld(ctx()); ++i) h.step();
    ASSERT_EQ(game::currentWorld(ctx()), nullptr) << "the world scene was not hidden";
    platform::Scene* loading = platform::scenes().find("loading");
    ASSERT_NE(loading, nullptr);
    auto probe = platform::newRect(loading->view(), 0, 0, 4, 4);
    bool probeDone = false, probeTimer = false;
    platform::transitions().to(*probe,
                               {.x = 40, .time = 50, .onComplete = [&] { probeDone = true; }});
    platform::timers().performWithDelay(*probe, 50, [&] { probeTimer = true; });
    h.advanceMs(120);
    EXPECT_TRUE(heldDone) << "a transition the stop held still waits for the stop's end";
    EXPECT_TRUE(probeDone);
    EXPECT_TRUE(probeTimer);
    held->removeSelf();

    untilBackInTheWorld(*this);
    EXPECT_FALSE(w().fight.isLagging);
    EXPECT_FALSE(platform::physics().isPaused());
    EXPECT_DOUBLE_EQ(hero().timeScale, 1);
    auto mover = platform::newRect(*w().layers.worldLayer.lock(), 0, 0, 4, 4);
    bool moverDone = false, moverTimer = false;
    platform::transitions().to(*mover,
                               {.x = 40, .time = 50, .onComplete = [&] { moverDone = true; }});
    platform::timers().performWithDelay(*mover, 50, [&] { moverTimer = true; });
    h.advanceMs(120);
    EXPECT_TRUE(moverDone);
    EXPECT_TRUE(moverTimer);
}

TEST_F(WorldTest, TheEndOfAStopFromALeftVisitDoesNotReleaseTheNextVisitsStop) {
    enterWorld();
    game::applyLagEffect(w(), 3000, 0.05);
    game::saveHeroProgress(w());
    game::reloadCurrentStage(w());
    untilBackInTheWorld(*this);

    auto mover = platform::newRect(*w().layers.worldLayer.lock(), 0, 0, 4, 4);
    platform::transitions().to(*mover, {.x = 40, .time = 50});
    game::applyLagEffect(w(), 60000, 0.05);
    h.advanceMs(4000);  // well past the first stop's end
    EXPECT_TRUE(w().fight.isLagging);
    EXPECT_DOUBLE_EQ(mover->x, 0) << "the first visit's stop released the second's";
    EXPECT_TRUE(platform::physics().isPaused());
}

TEST_F(WorldTest, LeavingAnEmptyScreenCompletesQuietly) {
    enterWorld();
    game::exitGame(w());
    h.advanceMs(400);
    EXPECT_EQ(platform::scenes().currentName(), "opening");
    EXPECT_EQ(game::currentWorld(ctx()), nullptr);
    EXPECT_TRUE(platform::physics().isPaused());
}

}  // namespace
