// The scavenger: the laser burst, the dash bomb, the grenades on their arc, the buff dash with its
// half-way scene, and the moves it refuses once past its first fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/arc.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/robot_hostile.hpp"
#include "game/records/robot.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using boss_test::BossTest;
using game::MoveId;
using platform::physics;

const std::string kLaser = "scavengerLaser";
const std::string kBlast = "scavengerBlast";
const std::string kGrenade = "scavengerGrenade";
const std::string kBomb = "Characters/EnemyEffects/heroBomb.png";

class ScavengerTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        hero().health = 100000;
    }
    std::shared_ptr<game::EnemyUnit> scavenger(double dx = 120, double dy = 0) {
        auto b = boss("scavenger", dx, dy, 10);
        plainBlows(*b);
        game::setEnemyAttackState(w(), *b);
        return b;
    }
    void run(game::EnemyUnit& b, MoveId move, game::MoveArgs args = {}) {
        start();
        game::runBossMove(w(), b, move, args);
    }
};

// The arc's end: with t growing by 1/45 in floating point the 45th step passes 1, so the last
// point is the 44th, one step short of the end; the middle of the arc is 50 above the chord's
// middle (half of the control point's 100).
TEST(Arc, TheArcRisesAndItsLastPointFallsOneStepShort) {
    const game::Arc arc{.from = {0, 0}, .to = {90, 0}};
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 0).x, 0);
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 1).x, 90);
    EXPECT_DOUBLE_EQ(game::arcPoint(arc, 0.5).y, -50);
    double t = 0;
    int steps = 0;
    while (true) {
        t += 1.0 / 45;
        if (t > 1) break;
        ++steps;
    }
    EXPECT_EQ(steps, 44);
}

// The laser burst: two lasers at 500 and 1100 ms (hard mode: a third at 1400), each aimed at the
// hero from 5 ahead of the boss, harmless while it grows and hurting for its last 200 ms; the
// reset at 1600 takes a counter of 3 or more back to 0.
TEST_F(ScavengerTest, TheLaserBurstFiresTwoLasersOrThreeInHardMode) {
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard);
        w().isHardMode = hard;
        auto b = scavenger();
        b->attackKind = 4;
        int fired = 0;
        std::shared_ptr<platform::DisplayObject> last;
        run(*b, MoveId::bossScavengerLaserBurst);
        for (double t : {530.0, 1130.0, 1430.0}) {
            to(t);
            auto l = one(kLaser);
            if (l && l != last) {
                ++fired;
                last = l;
            }
        }
        EXPECT_EQ(fired, hard ? 3 : 2);
        to(1580);
        EXPECT_EQ(b->attackKind, 4);
        to(1630);
        EXPECT_EQ(b->attackKind, 0);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.advanceMs(500);
    }
    auto b = scavenger();
    run(*b, MoveId::bossScavengerLaserBurst);
    to(520);
    auto laser = one(kLaser);
    ASSERT_NE(laser, nullptr);
    EXPECT_DOUBLE_EQ(laser->x, b->x - 5);  // it faces left
    EXPECT_NEAR(laser->rotation, 180, 1e-9);
    EXPECT_EQ(physics().elementCount(*laser), 0u);
    const double full = hero().health;
    to(640);  // grown, it hurts the hero it is aimed at
    EXPECT_NEAR(laser->width, 130, 1e-9);
    EXPECT_LT(hero().health, full);
    to(840);
    EXPECT_TRUE(laser->isRemoved());
}

// The dash bomb: the boss dashes to where the hero stood in 300 ms, drops a bomb at 260 that
// bursts 100 ms later; the blast hurts from 200 ms after the burst, again on a new contact, and
// goes at 700; the bomb at 900. The reset comes at 400.
TEST_F(ScavengerTest, TheDashBombBurstsBehindTheDashAndItsBlastHurtsOnEachContact) {
    auto b = scavenger(100, 40);
    const double hx = hero().x, hy = hero().y;
    run(*b, MoveId::bossScavengerDashBomb);
    to(250);
    EXPECT_EQ(one(kBomb), nullptr);
    to(285);
    auto bomb = one(kBomb);
    ASSERT_NE(bomb, nullptr);
    EXPECT_NEAR(bomb->y, b->y + 10, 8);  // dropped at 260, as the boss dashed on
    to(325);
    EXPECT_NEAR(b->x, hx, 8);  // at the hero, pushed off him a little
    EXPECT_NEAR(b->y, hy, 8);
    to(400);
    auto blast = one(kBlast);
    ASSERT_NE(blast, nullptr);
    EXPECT_NEAR(blast->y, bomb->y - 25, 1e-9);
    EXPECT_EQ(physics().elementCount(*blast), 0u);
    to(425);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
    double full = hero().health;
    to(630);  // armed at 560, over the hero
    EXPECT_LT(hero().health, full);
    h.advanceMs(250);
    full = hero().health;
    touchHero(*blast);
    EXPECT_LT(hero().health, full);
    to(1120);
    EXPECT_TRUE(blast->isRemoved());
    EXPECT_FALSE(bomb->isRemoved());
    to(1320);
    EXPECT_TRUE(bomb->isRemoved());
}

// Two grenades: thrown at 0 and 650 ms, fired at 200 and 850; one left alone comes down one step
// short of where the hero stood and its blast hurts him at most once; one that meets him in
// flight bursts where it is.
TEST_F(ScavengerTest, GrenadesFlyTheirArcAndBurstShortOfTheHeroOrOnHim) {
    auto b = scavenger(150);
    const game::Arc arc{.from = {b->x, b->y + 10}, .to = {hero().x, hero().y}};
    run(*b, MoveId::bossScavengerGrenadeThrow, {.count = 2});
    hero().isDashing = true;  // the first flies over him untouched
    to(180);
    EXPECT_EQ(one(kGrenade), nullptr);
    to(225);
    auto first = one(kGrenade);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(b->attackAnimation);
    // 44 steps, one a frame, then the burst; its blast, armed 100 ms later over the hero, hits
    // him once and goes.
    const double full = hero().health;
    h.advanceMs(44 * 1000.0 / 60);
    auto blast = one(kBlast);
    ASSERT_NE(blast, nullptr);
    const platform::Point last = game::arcPoint(arc, 44.0 / 45);
    EXPECT_NEAR(first->x, last.x, 1e-3);
    EXPECT_NEAR(first->y, last.y, 1e-3);
    hero().isDashing = false;
    h.advanceMs(120);
    EXPECT_LT(hero().health, full);
    EXPECT_TRUE(blast->isRemoved());

    auto second = one(kGrenade);
    ASSERT_NE(second, first);
    h.advanceMs(250);  // hittable again
    const double x = second->x;
    touchHero(*second);
    auto burst = one(kBlast);
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(second->x, x, 8);  // its flight ends where it met him
    EXPECT_DOUBLE_EQ(burst->x, second->x);
    to(1400);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
}

// The buff dash ends 170 beside the hero (on his left from x 280 on); with the story counter at
// 4 or less it plays the half-way scene, calms the robot and counts as the buff; above 4 it does
// neither, so the dispatch offers it again.
TEST_F(ScavengerTest, TheBuffDashPlaysTheHalfwaySceneOnlyWhileTheStoryAllows) {
    const struct {
        double heroX;
        int counter;
        double dx;
        bool scene;
    } rows[] = {{280, 4, -170, true}, {279, 4, 170, true}, {600, 5, -170, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.heroX);
        putHero(r.heroX, 300);
        w().gameData.set("mapStage", "scavengerStory", r.counter);
        w().fight.bossFight = {};
        game::angryRobot(w());
        auto b = scavenger(60);
        const int scenes = scenarioRequests("scenarioScavenger4");
        run(*b, MoveId::bossScavengerBuffDash);
        EXPECT_TRUE(b->isInvinsible);
        to(430);
        EXPECT_DOUBLE_EQ(b->x, r.heroX + r.dx);
        EXPECT_EQ(b->facing, r.dx > 0 ? game::Facing::right : game::Facing::left);
        EXPECT_FALSE(b->isInvinsible);
        EXPECT_EQ(scenarioRequests("scenarioScavenger4") - scenes, r.scene ? 1 : 0);
        EXPECT_EQ(b->bossState.alreadyBuffed, r.scene);
        EXPECT_EQ(w().fight.bossFight.halfway, r.scene);
        EXPECT_EQ(w().robot()->angry, !r.scene);
        EXPECT_EQ(w().gameData.integer("mapStage", "scavengerStory"), r.counter);
        b->removeSelf();
        game::normalRobot(w());
        h.advanceMs(800);
    }
}

// Past its first fall the laser burst, the dash bomb and the grenades do nothing.
TEST_F(ScavengerTest, NothingStartsOnceTheScavengerHasFallen) {
    auto b = scavenger();
    b->bossState.scavengerDead = true;
    const double x = b->x;
    for (MoveId m : {MoveId::bossScavengerLaserBurst, MoveId::bossScavengerDashBomb,
                     MoveId::bossScavengerGrenadeThrow, MoveId::bossScavengerBuffDash}) {
        run(*b, m, {.count = 2});
    }
    h.advanceMs(1600);
    EXPECT_EQ(one(kLaser), nullptr);
    EXPECT_EQ(one(kBomb), nullptr);
    EXPECT_DOUBLE_EQ(b->x, x);
    EXPECT_FALSE(b->bossState.alreadyBuffed);
}

}  // namespace
