// The generic unit constructor, aggro and the attack loops it starts.
#include <gtest/gtest.h>

#include "game/behaviour/aggro.hpp"
#include "game/bosses/story_bosses.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "world_fixture.hpp"

namespace {

using Role = game::EnemyRow::Role;
using world_test::WorldTest;

// Compares by address. An expired entry locks to null and so matches no living sprite, but it
// would match a null s.
bool listed(const std::vector<std::weak_ptr<platform::Sprite>>& list, const platform::Sprite* s) {
    for (const auto& r : list) {
        if (r.lock().get() == s) return true;
    }
    return false;
}

TEST_F(WorldTest, AUnitIsBuiltByItsRole) {
    enterWorld();
    // Raised above the starting level, so that a unit which takes its level from the hero can be
    // told from one given level 1 explicitly.
    hero().level = 4;
    auto guard = spawn(kindOf(game::UnitType::guard, {.power = 10, .maxHealth = 40}), 300, 120);
    auto levelled = spawn(kindOf(game::UnitType::guard, {.power = 10}), 320, 120, false, 1);
    auto deer = spawn(kindOf(game::UnitType::deer, {.role = Role::Animal}), 340, 120);
    auto smith = spawn(kindOf(game::UnitType::blacksmith, {.role = Role::Townsperson}), 360, 120);

    EXPECT_EQ(guard->level, 4);  // the hero's level when none is given
    // The same base power of 10 becomes 16 at level 4 and 13 at level 1, so the level is worked
    // into the stats when the unit is built. Maximum health goes from 40 to 55 in the same way,
    // and health starts full.
    EXPECT_EQ(guard->power, 16);
    EXPECT_EQ(guard->maxHealth, 55);
    EXPECT_DOUBLE_EQ(guard->health, 55);
    EXPECT_EQ(levelled->level, 1);
    EXPECT_EQ(levelled->power, 13);
    EXPECT_FALSE(levelled->aggressive);
    EXPECT_EQ(guard->state, game::EnemyState::patrol);
    ASSERT_TRUE(guard->timers);
    EXPECT_TRUE(guard->timers->empty());
    EXPECT_TRUE(guard->hasHealthBar);
    EXPECT_TRUE(guard->isHittable);

    // An animal is both enemy and friendly, so isEnemy alone does not mean that a unit is hostile.
    EXPECT_TRUE(deer->isEnemy && deer->isFriendly);
    EXPECT_EQ(deer->kind, game::UnitKind::animal);
    EXPECT_DOUBLE_EQ(deer->health, 1);
    EXPECT_FALSE(deer->hasHealthBar);
    EXPECT_FALSE(smith->isEnemy);
    EXPECT_TRUE(smith->isFriendly);
    EXPECT_EQ(platform::physics().bodyType(*smith), platform::BodyType::Static);
    EXPECT_EQ(platform::physics().bodyType(*guard), platform::BodyType::Dynamic);

    // The enemy list takes in the townsperson too, although isEnemy is false for him; the
    // time-scaled list below leaves him out.
    EXPECT_EQ(w().screen.enemyList.size(), 4u);
    EXPECT_TRUE(listed(w().fight.timeScaledList, guard.get()));
    EXPECT_TRUE(listed(w().fight.timeScaledList, deer.get()));
    EXPECT_FALSE(listed(w().fight.timeScaledList, smith.get()));
}

TEST_F(WorldTest, AggroWakesTheEnemyAndStartsOneAttackLoop) {
    enterWorld();
    // With attackSpeed 1000 the first attack begins at 400 ms, ends at 700 and the next begins at
    // 1400. The checks fall at 370, 430, 730 and 1410 ms, just either side of those moments.
    auto e = spawn(kindOf(game::UnitType::slime, {.sleeper = true, .attackSpeed = 1000}), 300, 120);
    game::setAggro(w(), *e, true);
    EXPECT_TRUE(e->isAggro);
    EXPECT_EQ(e->state, game::EnemyState::chase);
    EXPECT_EQ(e->sleep, game::Sleep::awake);
    ASSERT_TRUE(e->timers->count("attackTransition"));
    game::setAggro(w(), *e, true);  // already aggressive: nothing more
    h.advanceMs(370);
    EXPECT_FALSE(e->isAttacking);
    h.advanceMs(60);  // past 0.4 x attackSpeed
    EXPECT_TRUE(e->isAttacking);
    h.advanceMs(300);  // past 0.3 x attackSpeed more
    EXPECT_FALSE(e->isAttacking);
    h.advanceMs(680);  // the next attack, attackSpeed after the first
    EXPECT_TRUE(e->isAttacking);
    // A frozen enemy's pending steps do nothing.
    h.advanceMs(400);
    e->isFrozen = true;
    h.advanceMs(1200);
    EXPECT_FALSE(e->isAttacking);
}

TEST_F(WorldTest, ABossesFirstAggroStartsTheFightAndEasesAStrongBoss) {
    enterWorld();
    auto boss = spawn(kindOf(game::UnitType::bloodKing, {.isBoss = true, .power = 20, .def = 10}),
                      300, 120, true, 3);
    // Read after the boss is built, so its level is already in the numbers and the drop checked
    // below is the easing alone: 3 - 1 = 2 points off each.
    int power = boss->power, def = boss->def;
    h.audio().clearCalls();
    game::setAggro(w(), *boss, true);
    EXPECT_TRUE(w().fight.bossFightMusic);
    EXPECT_EQ(boss->power, power - 2);  // level 3 against the hero's 1
    EXPECT_EQ(boss->def, def - 2);
    EXPECT_EQ(w().fight.bossFight.row, static_cast<int>(game::kBloodKingSlot));
    EXPECT_EQ(w().gameData.integer("mapStage", "bloodkingStory"), 2);
    EXPECT_EQ(scenarioRequests("scenarioBloodKing"), 1);
    EXPECT_EQ(played("bossFight"), 1);
    EXPECT_TRUE(boss->timers->count("attackTransition22"));

    // The first turn runs at 300 ms; 400 ms after the call the story pause holds the boss's
    // steps (its turn's end among them) until the resume gives them back.
    h.advanceMs(420);
    EXPECT_TRUE(boss->isAttacking);
    auto turnEnd = boss->timers->at("turningOff2");
    EXPECT_TRUE(platform::timers().isPaused(turnEnd));
    // A full second changes nothing, because the timer that ends the turn is not running.
    h.advanceMs(1000);
    EXPECT_TRUE(boss->isAttacking);
    game::resumeBloodking(w());
    EXPECT_FALSE(platform::timers().isPaused(turnEnd));
    // The turn's end keeps the delay it had left, and 200 ms are enough to run it out.
    h.advanceMs(200);
    EXPECT_FALSE(boss->isAttacking);
}

}  // namespace
