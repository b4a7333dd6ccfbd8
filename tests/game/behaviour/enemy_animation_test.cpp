// The animation layer: which pose a state, a facing and motion name, the cache that keeps a
// running sequence from restarting, the facing of a point, and the three state setters.
#include "game/behaviour/enemy_animation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "behaviour_fixture.hpp"
#include "game/shell/game_context.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using behaviour_test::BehaviourTest;

TEST(EnemyAnimationName, FollowsTheFirstRuleThatApplies) {
    const struct {
        std::string stateAnim;
        bool moving, moveDrivesSprite;
        std::string facing;
        std::optional<std::string> name;
    } rows[] = {
        {"", false, false, "", "idle_right"},  // a fresh unit faces right at rest
        {"walk", false, false, "down", "idle_down"},
        {"walk", true, false, "left", "left"},
        {"attack", true, false, "up", "attack_up"},  // the attack outranks motion
        {"attack", false, false, "", "attack_right"},
        {"attack", true, true, "up", std::nullopt},  // the move shows its own sequence
        {"death", false, false, "left", "death"},
        {"death", true, false, "left", "left"},  // motion is tested before death
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.stateAnim << " moving " << r.moving << " facing "
                                        << r.facing << " driven " << r.moveDrivesSprite);
        game::EnemyUnit e(nullptr, {});
        e.stateAnim = game::AnimState::none;
        for (const auto& [state, name] : game::kAnimStateNames) {
            if (name == r.stateAnim) e.stateAnim = state;
        }
        e.isMoving = r.moving;
        e.attackAnimation = r.moveDrivesSprite;
        e.facing = *game::facingNamed(r.facing);
        EXPECT_EQ(game::enemyAnimationName(e), r.name);
    }
}

TEST(EnemyFacing, PointsSidewaysOnlyWhenWiderThanTall) {
    const struct {
        double dx, dy;
        const char* name;
        double xScale;
    } rows[] = {
        {5, 1, "right", 1}, {-5, 1, "left", -1}, {1, 5, "down", 1}, {-1, -5, "up", -1},
        {3, 3, "down", 1},  {-3, 3, "down", -1}, {3, -3, "up", 1},  // ties go up or down
        {0, 4, "down", -1}, {0, -4, "up", -1},   {0, 0, "up", -1},  // straight and none
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dx << ", " << r.dy);
        const game::FacingTurn f = game::facingFor(r.dx, r.dy);
        EXPECT_EQ(game::facingName(f.facing), r.name);
        EXPECT_EQ(f.xScale, r.xScale);
    }
}

TEST_F(BehaviourTest, FacingAPointTurnsTheEnemyAndShowsItsPoseOnce) {
    auto e = enemy({}, 1200, 400);
    game::faceEnemyTowards(w(), *e, platform::Point{1100, 400});
    EXPECT_EQ(e->facing, game::Facing::left);
    EXPECT_EQ(e->xScale, -1);
    EXPECT_TRUE(e->isMoving);
    EXPECT_EQ(e->sequence(), "left");
    EXPECT_EQ(e->currentAnimation, "left");

    // Standing on its point: up, mirrored, at rest.
    game::faceEnemyTowards(w(), *e, platform::Point{1200, 400});
    EXPECT_EQ(e->facing, game::Facing::up);
    EXPECT_EQ(e->xScale, -1);
    EXPECT_FALSE(e->isMoving);
    EXPECT_EQ(e->sequence(), "idle_up");

    // No point: nothing changes.
    game::faceEnemyTowards(w(), *e, std::nullopt);
    EXPECT_EQ(e->facing, game::Facing::up);
    EXPECT_EQ(e->sequence(), "idle_up");
}

// The cache is the last name shown, not the sprite's truth: a name equal to it is not shown
// again even when a technique has set another sequence meanwhile.
TEST_F(BehaviourTest, TheNameCacheKeepsARunningSequenceAndIsClearedByAMoveThatDrivesTheSprite) {
    auto e = enemy({}, 1200, 400);
    e->facing = game::Facing::down;
    game::updateEnemyAnimation(w(), *e);
    EXPECT_EQ(e->sequence(), "idle_down");
    e->setSequence("attack_left");  // set directly, as the techniques do
    game::updateEnemyAnimation(w(), *e);
    EXPECT_EQ(e->sequence(), "attack_left");

    // A move that drives the sprite: no name, and the cache is dropped...
    e->stateAnim = game::AnimState::attack;
    e->attackAnimation = true;
    game::updateEnemyAnimation(w(), *e);
    EXPECT_EQ(e->sequence(), "attack_left");
    EXPECT_EQ(e->currentAnimation, "");
    // ...so that the reset at its end shows its pose whatever it was before.
    e->attackAnimation = false;
    game::setEnemyWalkState(w(), *e);
    EXPECT_EQ(e->stateAnim, game::AnimState::walk);
    EXPECT_EQ(e->sequence(), "idle_down");
}

TEST_F(BehaviourTest, NothingChangesTheSpriteWhileTheEnemyOrTheHeroIsDeadOrTheSpriteIsGone) {
    const struct {
        const char* name;
        bool enemyDead, heroDead, removed;
    } rows[] = {
        {"enemy dead", true, false, false},
        {"hero dead", false, true, false},
        {"sprite removed", false, false, true},
    };
    double x = 1100;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto e = enemy({}, x += 50, 400);
        e->setSequence("walk");
        e->isDead = r.enemyDead;
        hero().isDead = r.heroDead;
        if (r.removed) e->removeSelf();
        game::faceEnemyTowards(w(), *e, platform::Point{x - 100, 400});
        game::setEnemyAttackState(w(), *e);
        EXPECT_EQ(e->sequence(), "walk");
        EXPECT_EQ(e->currentAnimation, "");
        hero().isDead = false;
    }
}

TEST_F(BehaviourTest, TheStateSettersMoveTheStateAndThePose) {
    auto e = enemy({}, 1200, 400);
    e->state = game::EnemyState::idle;  // no patrol: only its body moves it
    e->facing = game::Facing::left;
    game::setEnemyAttackState(w(), *e);
    EXPECT_EQ(e->stateAnim, game::AnimState::attack);
    EXPECT_EQ(e->sequence(), "attack_left");

    // The reset stops the body of a living enemy: a dash ends with it.
    platform::physics().setLinearVelocity(*e, 120, 0);
    game::setEnemyWalkState(w(), *e);
    EXPECT_EQ(e->stateAnim, game::AnimState::walk);
    EXPECT_EQ(e->sequence(), "idle_left");
    h.step();
    const double x = e->x;
    h.step(5);
    EXPECT_DOUBLE_EQ(e->x, x);

    game::setEnemyDeathState(w(), *e);
    EXPECT_EQ(e->stateAnim, game::AnimState::death);
    EXPECT_EQ(e->sequence(), "death");

    // A dead enemy's reset sets the walk state but neither stops it nor changes its sprite.
    e->isDead = true;
    e->setSequence("death");
    platform::physics().setLinearVelocity(*e, 120, 0);
    game::setEnemyWalkState(w(), *e);
    EXPECT_EQ(e->stateAnim, game::AnimState::walk);
    EXPECT_EQ(e->sequence(), "death");
    h.step(2);
    EXPECT_GT(e->x, x);
    game::setEnemyAttackState(w(), *e);  // nothing for a dead one
    EXPECT_EQ(e->stateAnim, game::AnimState::walk);
}

TEST_F(BehaviourTest, TheResetDoesNothingAtAllWhileTheSceneIsBeingLeft) {
    auto e = enemy({}, 1200, 400);
    game::setEnemyAttackState(w(), *e);
    platform::physics().setLinearVelocity(*e, 120, 0);
    app().leavingStage = true;
    game::setEnemyWalkState(w(), *e);
    app().leavingStage = false;
    EXPECT_EQ(e->stateAnim, game::AnimState::attack);
    EXPECT_EQ(e->sequence(), "attack_right");
    EXPECT_DOUBLE_EQ(platform::physics().linearVelocity(*e).x, 120);
}

TEST_F(BehaviourTest, TheEightStandOffPointsFollowTheHero) {
    putHero(400, 300);
    const auto& hr = hero();
    const struct {
        const platform::ObjRef& marker;
        double x, y;
    } rows[] = {
        {hr.targetUp, 400, 264},      {hr.targetDown, 400, 336},
        {hr.targetLeft, 364, 300},    {hr.targetRight, 436, 300},
        {hr.targetLeftFar, 328, 302}, {hr.targetRightFar, 472, 302},  // the side ones 2 lower
        {hr.targetUpFar, 400, 228},   {hr.targetDownFar, 400, 372},
    };
    for (const auto& r : rows) {
        const platform::Point p = at(r.marker);
        EXPECT_DOUBLE_EQ(p.x, r.x);
        EXPECT_DOUBLE_EQ(p.y, r.y);
        EXPECT_FALSE(r.marker.lock()->isVisible);
    }
}

}  // namespace
