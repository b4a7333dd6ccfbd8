// Turning on the hero: by his aggro sensor and by hits, once; a boss's first engagement; and the
// activators, which never fight.
#include "game/behaviour/aggro.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "behaviour_fixture.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/combat/targeting.hpp"
#include "game/records/world.hpp"
#include "game/roster/spawn_enemy.hpp"

namespace {

using behaviour_test::BehaviourTest;

class AggroTest : public BehaviourTest {
  protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        putHero(600, 300);
    }
    bool attacksStarted(const game::EnemyUnit& e) const {
        return e.timers->count("attackTransition") + e.timers->count("attackTransition22") > 0;
    }
    std::shared_ptr<game::EnemyUnit> boss(game::UnitType type, int level) {
        auto b = enemy(kindOf(type, {.isBoss = true, .power = 20, .def = 10}), 700, 300, true);
        b->level = level;
        return b;
    }
    int locks() { return h.log().count("Walling in the boss area"); }
};

TEST_F(AggroTest, TheHerosAggroCircleTurnsAnAggressiveEnemyOnHimAndMakesItHisTarget) {
    const struct {
        bool aggressive;
        bool sleeper;
    } rows[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "aggressive " << r.aggressive << " sleeper " << r.sleeper);
        auto e = enemy({.sleeper = r.sleeper}, 650, 300, r.aggressive);  // 50 from him
        h.step();
        EXPECT_EQ(e->isAggro, r.aggressive);
        EXPECT_EQ(e->state, r.aggressive ? game::EnemyState::chase : game::EnemyState::patrol);
        EXPECT_EQ(attacksStarted(*e), r.aggressive);
        EXPECT_EQ(w().fight.currentTarget.lock() == e, r.aggressive);
        if (r.sleeper) {
            EXPECT_EQ(e->sleep, game::Sleep::awake);
        }
        game::clearTarget(w());
        e->removeSelf();
        h.step();
    }
}

// Every weapon that hits an enemy turns it on the hero the same way; the first time counts.
TEST_F(AggroTest, AHitTurnsAnEnemyOnTheHeroOnceAndALoopUnderWayIsLeftAlone) {
    auto e = enemy({}, 900, 300, false);
    game::setAggro(w(), *e, true);
    EXPECT_TRUE(e->isAggro);
    EXPECT_EQ(e->state, game::EnemyState::chase);
    ASSERT_TRUE(attacksStarted(*e));
    const auto loop = e->timers->at("attackTransition");
    game::setAggro(w(), *e, true);
    EXPECT_EQ(e->timers->at("attackTransition"), loop);
    EXPECT_FALSE(w().fight.bossFightMusic);  // no boss, no fight music

    // An enemy still in an attack round is set chasing, but no second loop starts.
    auto busy = enemy({}, 950, 300, false);
    busy->isAttacking = true;
    game::setAggro(w(), *busy, true);
    EXPECT_EQ(busy->state, game::EnemyState::chase);
    EXPECT_FALSE(attacksStarted(*busy));
}

TEST_F(AggroTest, ABossesFirstEngagementStartsTheMusicTheStoryAndWallsTheArenaInOnce) {
    auto king = boss(game::UnitType::bloodKing, 1);
    h.audio().clearCalls();
    game::setAggro(w(), *king, true);
    EXPECT_TRUE(w().fight.bossFightMusic);
    EXPECT_EQ(played("bossFight"), 1);
    EXPECT_EQ(w().gameData.integer("mapStage", "bloodkingStory"), 2);
    EXPECT_EQ(scenarioRequests("scenarioBloodKing"), 1);
    EXPECT_TRUE(attacksStarted(*king));
    EXPECT_EQ(locks(), 0);
    h.advanceMs(20);  // the lock lands 5 ms later
    EXPECT_EQ(locks(), 1);

    // Hit again, or met by the hero's sensor: nothing more.
    game::setAggro(w(), *king, true);
    putHero(740, 300);
    h.step(3);
    h.advanceMs(20);
    EXPECT_EQ(played("bossFight"), 1);
    EXPECT_EQ(scenarioRequests("scenarioBloodKing"), 1);
    EXPECT_EQ(locks(), 1);

    // Home again and engaged anew: walled in again, unless the arena's lock has held.
    king->isAggro = false;
    game::setAggro(w(), *king, true);
    h.advanceMs(20);
    EXPECT_EQ(locks(), 2);
    king->isAggro = false;
    w().fight.walledUp = true;
    game::setAggro(w(), *king, true);
    h.advanceMs(20);
    EXPECT_EQ(locks(), 2);
    EXPECT_EQ(played("bossFight"), 1);
}

TEST_F(AggroTest, ABossTwoLevelsAboveTheHeroIsEasedOnItsFirstEngagementOnly) {
    const struct {
        int level;
        int eased;
    } rows[] = {{14, 2}, {13, 0}, {12, 0}};
    hero().level = 12;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        w().fight.bossFightMusic = false;
        auto b = boss(game::UnitType::medium, r.level);
        const int power = b->power, def = b->def;
        game::setAggro(w(), *b, true);
        EXPECT_EQ(b->power, power - r.eased);
        EXPECT_EQ(b->def, def - r.eased);
        // Home and back while the fight's music plays: no second easing.
        b->isAggro = false;
        game::setAggro(w(), *b, true);
        EXPECT_EQ(b->power, power - r.eased);
        b->removeSelf();
    }
}

// What every weapon does to an enemy it does not kill: the sword, the robot's laser and beam,
// the freeze shot, the hook and the hook bomb turn it on the hero, and a survived hit sets it
// chasing. An activator takes none of it: it never moves, goes home or attacks.
TEST_F(AggroTest, ActivatorsStandStillWhateverHitsThem) {
    const struct {
        const char* weapon;
        bool setsChase;
    } weapons[] = {
        {"sword", true},        {"laser", false}, {"beam", false},
        {"freeze shot", false}, {"hook", false},  {"hook bomb", true},
    };
    for (const char* constructor : {"createEnemyBallTankActivator", "createEnemyRocketActivator"}) {
        for (const auto& weapon : weapons) {
            for (double heroAway : {30.0, 500.0}) {  // beside it, and beyond any leash
                SCOPED_TRACE(testing::Message() << constructor << " by the " << weapon.weapon
                                                << ", the hero " << heroAway << " away");
                auto a = game::spawnNamed(w(), constructor, 900, 300, {.number = 4});
                ASSERT_TRUE(a);
                putHero(900 - heroAway, 300);
                game::setTarget(w(), a);
                game::setAggro(w(), *a, true);
                if (weapon.setsChase) a->state = game::EnemyState::chase;
                const auto state = a->state;
                h.step(120);
                EXPECT_DOUBLE_EQ(a->x, 900);
                EXPECT_DOUBLE_EQ(a->y, 300);
                EXPECT_FALSE(a->isAggro);
                EXPECT_EQ(a->state, state);
                EXPECT_FALSE(a->isAttacking);
                EXPECT_TRUE(a->timers->empty());
                EXPECT_EQ(w().fight.currentTarget.lock(), a);
                game::clearTarget(w());
                a->removeSelf();
                h.step();
            }
        }
    }
}

}  // namespace
