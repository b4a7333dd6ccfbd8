// The blood king: the buff and teleport with its half-way scene, the teleport strike, the dash
// slash, the shadow slash's two variants and the geysers, and his first fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_attack.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/records/world.hpp"
#include "platform/core/engine.hpp"

namespace {

using boss_test::BossTest;
using game::MoveId;

const std::string kBox = "bloodKingBox";
const std::string kHit = "bossHitBox";
const std::string kShadow = "Characters/EnemyEffects/boneShadow.png";
const std::string kGeyser = "Characters/EnemyEffects/bloodUp.png";
const std::string kSlash = "Characters/EnemyEffects/bloodShadow.png";

class BloodKingTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        hero().health = 100000;
    }
    std::shared_ptr<game::EnemyUnit> king(double dx = 150, double dy = 0) {
        auto b = boss("bloodKing", dx, dy, 10);
        plainBlows(*b);
        game::setEnemyAttackState(w(), *b);
        return b;
    }
    void run(game::EnemyUnit& b, MoveId move, game::MoveArgs args = {}) {
        start();
        game::runBossMove(w(), b, move, args);
    }
};

// The buff heals a tenth of his maximum and puts him 150 beside the hero (right of him up to
// x 1350, mirrored); at 500 ms, with the story at 2 or less, the half-way scene plays and the
// fight is past half-way; the counter stays. On a retry with the story on, only the buff.
TEST_F(BloodKingTest, TheBuffTeleportHealsATenthAndPlaysTheHalfwaySceneByTheCounter) {
    const struct {
        double heroX;
        int counter;
        double dx, xScale;
        bool scene;
    } rows[] = {{1350, 2, 150, -1, true}, {1351, 1, -150, 1, true}, {600, 3, 150, -1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.heroX);
        putHero(r.heroX, 300);
        w().gameData.set("mapStage", "bloodkingStory", r.counter);
        w().fight.bossFight = {};
        auto b = king();
        b->health = b->maxHealth / 2.0;
        const double before = b->health;
        const int scenes = scenarioRequests("scenarioBloodKing2");
        run(*b, MoveId::bossBloodKingBuffTeleport);
        EXPECT_DOUBLE_EQ(b->health, before + std::floor(0.1 * b->maxHealth));
        EXPECT_TRUE(b->bossState.alreadyBuffed);
        EXPECT_DOUBLE_EQ(b->x, r.heroX + r.dx);
        EXPECT_DOUBLE_EQ(b->xScale, r.xScale);
        to(530);
        EXPECT_EQ(scenarioRequests("scenarioBloodKing2") - scenes, r.scene ? 1 : 0);
        EXPECT_EQ(w().fight.bossFight.halfway, r.scene);
        EXPECT_EQ(w().gameData.integer("mapStage", "bloodkingStory"), r.counter);
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.advanceMs(600);
    }
    // Past his first fall: no buff at all.
    auto b = king();
    b->bossState.bloodKingDead = true;
    b->health = 1;
    run(*b, MoveId::bossBloodKingBuffTeleport);
    EXPECT_DOUBLE_EQ(b->health, 1);
    EXPECT_FALSE(b->bossState.alreadyBuffed);
}

// The teleport strike comes from the side of his home: a hero left of it is struck from his
// right, facing left, by a box 35 ahead at 600 ms, gone at 1100 with the reset.
TEST_F(BloodKingTest, TheTeleportStrikeComesFromTheSideOfHome) {
    for (double home : {700.0, 500.0}) {
        SCOPED_TRACE(home);
        auto b = king();
        b->initialX = home;
        run(*b, MoveId::bossBloodKingTeleportStrike);
        const bool left = hero().x < home;
        EXPECT_DOUBLE_EQ(b->x, hero().x + (left ? 35 : -35));
        EXPECT_EQ(b->facing, left ? game::Facing::left : game::Facing::right);
        to(580);
        EXPECT_EQ(one(kBox), nullptr);
        const double full = hero().health;
        to(640);
        auto box = one(kBox);
        ASSERT_NE(box, nullptr);
        EXPECT_DOUBLE_EQ(box->x, b->x + (left ? -35 : 35));
        EXPECT_DOUBLE_EQ(box->y, b->y - 15);
        EXPECT_LT(hero().health, full);  // it struck him where he stands
        to(1160);
        EXPECT_TRUE(box->isRemoved());
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.advanceMs(500);
    }
}

// The dash slash strikes to the side he looked at as it began, whatever way he dashes; he is
// invincible while the box lasts.
TEST_F(BloodKingTest, TheDashSlashStrikesTheWayHeLookedAsItBegan) {
    auto b = king(-150);
    b->xScale = -1;  // he looks left, and dashes right at the hero
    run(*b, MoveId::bossBloodKingDashSlash);
    to(280);
    auto box = one(kHit);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->x, b->x - 30, 1);
    EXPECT_TRUE(b->isInvinsible);
    to(600);
    EXPECT_FALSE(b->isInvinsible);
    EXPECT_TRUE(box->isRemoved());
    to(680);
    EXPECT_EQ(b->stateAnim, game::AnimState::walk);
}

// The shadow slash: the side variant when the hero is more to the side than above or below,
// otherwise (a hero exactly diagonal too) the leap onto where he stood.
TEST_F(BloodKingTest, TheShadowSlashSlashesAlongOrLeapsOntoTheHero) {
    const struct {
        double dx, dy;
        bool side;
    } rows[] = {{150, 40, true}, {100, 100, false}, {20, 120, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dx);
        auto b = king(r.dx, r.dy);
        b->facing = game::Facing::left;
        const double hx = hero().x, hy = hero().y;
        run(*b, MoveId::bossBloodKingShadowSlash);
        to(325);
        if (r.side) {
            auto box = one(kBox);
            ASSERT_NE(box, nullptr);
            EXPECT_DOUBLE_EQ(box->x, b->x - 50);
            EXPECT_EQ(platform::physics().elementCount(*box), 0u);
            to(740);
            EXPECT_EQ(platform::physics().elementCount(*box), 1u);
            to(1240);
            EXPECT_TRUE(box->isRemoved());
        } else {
            auto shadow = one(kShadow);
            ASSERT_NE(shadow, nullptr);
            EXPECT_DOUBLE_EQ(shadow->x, hx);
            EXPECT_DOUBLE_EQ(shadow->y, hy + 12);
            to(640);
            auto box = one(kBox);
            ASSERT_NE(box, nullptr);
            EXPECT_DOUBLE_EQ(box->anchorY, 1);
            to(1160);
            EXPECT_TRUE(box->isRemoved());
            EXPECT_TRUE(shadow->isRemoved());
        }
        EXPECT_EQ(b->stateAnim, game::AnimState::walk);
        b->removeSelf();
        h.advanceMs(1000);
    }
}

// Two geysers: aimed at 500 and 1200 ms where the hero then stands, rising 300 ms later, each
// hurting for 600 ms; a king fallen meanwhile stops the run with its line.
TEST_F(BloodKingTest, TheGeysersRiseWhereTheHeroStoodAndStopWithTheKingsFall) {
    auto b = king();
    run(*b, MoveId::bossBloodKingGeysers, {.count = 2});
    to(530);
    auto shadow = one(kShadow);
    ASSERT_NE(shadow, nullptr);
    EXPECT_DOUBLE_EQ(shadow->x, hero().x);
    putHero(hero().x + 40, hero().y);
    to(780);
    EXPECT_EQ(one(kGeyser), nullptr);
    to(840);
    auto geyser = one(kGeyser);
    ASSERT_NE(geyser, nullptr);
    EXPECT_DOUBLE_EQ(geyser->x, shadow->x);
    auto box = one(kHit);
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->x, shadow->x - 3);
    to(1240);
    EXPECT_DOUBLE_EQ(one(kShadow)->x, hero().x);  // the second aims where he stands now
    to(1460);
    EXPECT_TRUE(box->isRemoved());
    to(1860);
    EXPECT_TRUE(geyser->isRemoved());
    EXPECT_TRUE(shadow->isRemoved());

    h.advanceMs(2000);
    run(*b, MoveId::bossBloodKingGeysers, {.count = 2});
    b->bossState.bloodKingDead = true;
    to(540);
    EXPECT_EQ(h.log().count("Beam up sequence stopped: count=0"), 1);
    EXPECT_EQ(one(kShadow), nullptr);
    // Every other move refuses him now.
    const int lines = h.log().count("Boss or hero invalid at start");
    run(*b, MoveId::bossBloodKingDashSlash);
    run(*b, MoveId::bossBloodKingShadowSlash);
    run(*b, MoveId::bossBloodKingTeleportStrike);
    EXPECT_EQ(h.log().count("Boss or hero invalid at start") - lines, 3);
}

}  // namespace
