// The activators, the tick's late level variant and the minis that pop in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/records/hero.hpp"
#include "game/roster/constructors.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "roster_fixture.hpp"

namespace {

using roster_test::RosterTest;

// Frames that cover `ms` of the simulated clock.
int framesFor(double ms) {
    return static_cast<int>(ms / platform::Engine::kFrameMs) + 1;
}

// Whatever the hero's level or the mode, an activator is a level-1 target of one health point
// that stands still, never turns aggressive and keeps the number of its passage; only its
// defence and gear show the mode.
TEST_F(RosterTest, AnActivatorIsAStillLevelOneTargetOfOneHealthPoint) {
    hero().level = 20;
    for (bool hard : {false, true}) {
        w().isHardMode = hard;
        SCOPED_TRACE(hard ? "hard" : "normal");
        for (const auto& u : {game::createEnemyBallTankActivator(w(), 1200, 400, 4),
                              game::createEnemyRocketActivator(w(), 1200, 400, 2)}) {
            SCOPED_TRACE(u->type);
            EXPECT_EQ(u->level, 1);
            EXPECT_FALSE(u->aggressive);
            EXPECT_TRUE(u->spawnType);
            EXPECT_FALSE(u->isMapObject);
            EXPECT_EQ(u->state, game::EnemyState::idle);
            EXPECT_TRUE(u->patrolWaypoints.empty());
            EXPECT_EQ(platform::physics().bodyType(*u), platform::BodyType::Static);
            EXPECT_EQ(u->maxHealth, 1);
            EXPECT_EQ(u->def, hard ? 12 : 11);
            EXPECT_EQ(u->gear, hard ? 12 : 11);
            EXPECT_TRUE(u->listensToCollisions);
        }
    }
    EXPECT_EQ(game::createEnemyBallTankActivator(w(), 1200, 400, 4)->number, 4);
    EXPECT_EQ(game::createEnemyRocketActivator(w(), 1200, 400, 3)->number, 3);
    EXPECT_EQ(game::createEnemyRocketActivator(w(), 1200, 400, 3)->sleep, game::Sleep::asleep);
    EXPECT_EQ(game::createEnemyBallTankActivator(w(), 1200, 400)->number, 0);
}

// On its pole the ball-tank activator keeps waiting to blow: its "toExplode" loops, where the
// ball tank's plays once. The rocket activator idles.
TEST_F(RosterTest, TheBallTankActivatorLoopsItsCountdownUntilItsDeath) {
    auto tank = game::createEnemyBallTankActivator(w(), 1200, 400);
    auto rocket = game::createEnemyRocketActivator(w(), 1200, 400, 1);
    EXPECT_EQ(tank->sequence(), "toExplode");
    EXPECT_EQ(rocket->sequence(), "idle");
    h.step(framesFor(3 * 600));
    EXPECT_EQ(tank->sequence(), "toExplode");
    EXPECT_TRUE(tank->isPlaying());
    EXPECT_TRUE(rocket->isPlaying());
}

// The tick's variant starts at 19, not 18, and its pace then holds in both modes.
TEST_F(RosterTest, TheTicksVariantStartsAtNineteen) {
    auto at18 = game::createEnemyTick(w(), 1200, 400, true, 18);
    EXPECT_DOUBLE_EQ(at18->attackSpeed, 2170);
    EXPECT_EQ(at18->maxHealth, 146);
    auto at19 = game::createEnemyTick(w(), 1200, 400, true, 19);
    EXPECT_DOUBLE_EQ(at19->attackSpeed, 1850);
    EXPECT_EQ(at19->maxHealth, 161);
    EXPECT_EQ(at19->def, 44);
    w().isHardMode = true;
    EXPECT_DOUBLE_EQ(game::createEnemyTick(w(), 1200, 400, true, 18)->attackSpeed, 2000);
    auto hard19 = game::createEnemyTick(w(), 1200, 400, true, 19);
    EXPECT_DOUBLE_EQ(hard19->attackSpeed, 1850);
    EXPECT_EQ(hard19->maxHealth, 173);
}

// A slime mini without a level is 1 or 2 below the hero, whatever its parent was; at the
// hero's level 1 that is 0 or -1, which scaling still turns into health.
TEST_F(RosterTest, ASlimeMiniIsOneOrTwoLevelsBelowTheHero) {
    hero().level = 20;
    drawLowest();
    EXPECT_EQ(game::createEnemySlimeMini(w(), 1200, 400)->level, 19);
    drawHighest();
    EXPECT_EQ(game::createEnemySlimeMini(w(), 1200, 400)->level, 18);
    // Beside a hero of level 1 or 2 both draws would fall below 1: the mini stays at 1.
    for (int heroLevel : {1, 2}) {
        hero().level = heroLevel;
        drawLowest();
        auto one = game::createEnemySlimeMini(w(), 1200, 400);
        drawHighest();
        auto two = game::createEnemySlimeMini(w(), 1200, 400);
        EXPECT_EQ(one->level, 1) << heroLevel;
        EXPECT_EQ(two->level, 1) << heroLevel;
        EXPECT_EQ(one->maxHealth, 94) << heroLevel;
    }
    EXPECT_EQ(game::createEnemySlimeMini(w(), 1200, 400, true, 7)->level, 7);
    auto mini = game::createEnemySlimeMini(w(), 1200, 400);
    EXPECT_EQ(mini->type, game::UnitType::slimeMini);
    EXPECT_TRUE(mini->spawnType);
}

struct PopIn {
    const char* constructor;
    double ms;
    double xScale, yScale, alpha;  // the look it comes in with
};
void PrintTo(const PopIn& p, std::ostream* os) {
    *os << p.constructor;
}

class PopInTest : public RosterTest, public ::testing::WithParamInterface<PopIn> {};

// A mini comes in with its own look and takes its full look at once when its moment comes, even
// while the game is paused: the step is not one of the timers a pause holds.
TEST_P(PopInTest, AMiniTakesItsFullLookOnTimeThroughAPause) {
    const PopIn& p = GetParam();
    auto mini = place(p.constructor);
    EXPECT_DOUBLE_EQ(mini->xScale, p.xScale);
    EXPECT_DOUBLE_EQ(mini->yScale, p.yScale);
    EXPECT_DOUBLE_EQ(mini->alpha, p.alpha);
    EXPECT_TRUE(mini->hasHealthBar);
    game::pauseGame(w());
    h.step(framesFor(p.ms) - 3);
    EXPECT_DOUBLE_EQ(mini->yScale, p.yScale);
    EXPECT_DOUBLE_EQ(mini->alpha, p.alpha);
    h.step(4);
    EXPECT_DOUBLE_EQ(mini->xScale, 1);
    EXPECT_DOUBLE_EQ(mini->yScale, 1);
    EXPECT_DOUBLE_EQ(mini->alpha, 1);
}

// A mini gone before its moment is left alone.
TEST_P(PopInTest, AMiniGoneBeforeItsMomentIsLeftAlone) {
    const PopIn& p = GetParam();
    auto mini = place(p.constructor);
    mini->removeSelf();
    h.step(framesFor(p.ms) + 1);
    EXPECT_DOUBLE_EQ(mini->yScale, p.yScale);
    EXPECT_DOUBLE_EQ(mini->alpha, p.alpha);
}

INSTANTIATE_TEST_SUITE_P(Minis, PopInTest,
                         ::testing::Values(PopIn{"createEnemySlimeMini", 300, 0.1, 0.1, 0},
                                           PopIn{"createEnemyMiniSpider", 600, 1, 0.01, 0.5}),
                         [](const auto& info) {
                             return std::string(info.param.constructor).substr(11);
                         });

// The mini spider is a spider to everything else, but a spawn.
TEST_F(RosterTest, TheMiniSpiderIsASpiderThatDropsNothing) {
    auto mini = game::createEnemyMiniSpider(w(), 1200, 400);
    EXPECT_EQ(mini->type, game::UnitType::spider);
    EXPECT_TRUE(mini->spawnType);
    EXPECT_FALSE(game::createEnemySpider(w(), 1200, 400)->spawnType);
}

}  // namespace
