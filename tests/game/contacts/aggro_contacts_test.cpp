// The aggro and targeting circles: which enemies turn on the hero, the one attack loop that
// starts, the boss fight's first steps, and the current target.
#include <gtest/gtest.h>

#include "contacts_fixture.hpp"
#include "game/roster/enemy_unit.hpp"
#include "game/world/hero.hpp"
#include "game/world/pause.hpp"

namespace {

using contacts_test::ContactsTest;
using game::Hero;

TEST_F(ContactsTest, AnEnemyEnteringTheAggroCircleWakesChasesAndEngages) {
    auto e = spawn({.type = "slime", .subType = "sleep", .attackSpeed = 1000}, 1200, 400);
    contact(*e, Hero::kAggroSensor, 2);
    EXPECT_EQ(e->subType, "awake");
    EXPECT_TRUE(e->isAggro);
    EXPECT_EQ(e->state, "chase");
    EXPECT_TRUE(e->isEngage);
    EXPECT_TRUE(w().enemyEngaged);
    EXPECT_EQ(w().currentTarget.lock(), e);
}

// Turning the aggro on and the engagement both start attacks; only one loop may run, and the
// pause must reach it.
TEST_F(ContactsTest, AnEngagementStartsOneAttackLoopThatAPauseHolds) {
    auto e = spawn({.type = "slime", .attackSpeed = 1000}, 1200, 400);
    contact(*e, Hero::kAggroSensor, 2);
    game::pauseGame();
    bool attacked = false;
    for (int i = 0; i < 90; ++i) {  // 1.5 s: the first attack was due after 0.4 s
        h.step();
        attacked = attacked || e->isAttacking;
    }
    EXPECT_FALSE(attacked);
    game::resumeGame();
    h.advanceMs(420);
    EXPECT_TRUE(e->isAttacking);
}

TEST_F(ContactsTest, OnlyLivingAggressiveEnemiesOnTheirWayTowardsTheHeroTurnOnHim) {
    const struct {
        const char* name;
        bool aggressive, dead;
        const char* state;
        int heroPart, otherPart;
    } rows[] = {
        {"not aggressive", false, false, "patrol", Hero::kAggroSensor, 2},
        {"going home", true, false, "return", Hero::kAggroSensor, 2},
        {"dead", true, true, "patrol", Hero::kAggroSensor, 2},
        {"feet, not hurt box", true, false, "patrol", Hero::kAggroSensor, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto e = spawn({.type = "guard"}, 1200, 400, r.aggressive);
        e->isDead = r.dead;
        e->state = r.state;
        contact(*e, r.heroPart, r.otherPart);
        contact(*e, Hero::kTargetSensor, r.otherPart);
        EXPECT_FALSE(e->isAggro);
        EXPECT_FALSE(e->isEngage);
        EXPECT_EQ(e->state, r.state);
        EXPECT_EQ(w().currentTarget.lock(), nullptr);
        e->removeSelf();
    }
    auto smith =
        spawn({.type = "blacksmith", .role = contacts_test::Role::Townsperson}, 1200, 400, true);
    contact(*smith, Hero::kAggroSensor, 2);
    EXPECT_FALSE(smith->isAggro);
}

TEST_F(ContactsTest, TheTargetingCircleTargetsAnEnemyOnlyWhenThereIsNoLivingTarget) {
    auto first = spawn({.type = "guard"}, 1200, 400);
    auto second = spawn({.type = "guard"}, 1250, 400);
    contact(*first, Hero::kTargetSensor, 2);
    EXPECT_EQ(w().currentTarget.lock(), first);
    EXPECT_FALSE(first->isAggro);  // targeting alone does not aggro
    contact(*second, Hero::kTargetSensor, 2);
    EXPECT_EQ(w().currentTarget.lock(), first);
    first->isDead = true;
    contact(*second, Hero::kTargetSensor, 2);
    EXPECT_EQ(w().currentTarget.lock(), second);
    second->removeSelf();
    contact(*first, Hero::kTargetSensor, 2);  // dead: not taken as the target either
    EXPECT_EQ(w().currentTarget.lock(), second);
}

TEST_F(ContactsTest, ABossFightStartsItsMusicAndEasesAStrongBossOncePerFight) {
    auto boss = spawn({.type = "huge", .isBoss = true}, 1200, 400, true, hero().level + 2);
    const int power = boss->power, def = boss->def;
    h.audio().clearCalls();
    contact(*boss, Hero::kAggroSensor, 2);
    contact(*boss, Hero::kAggroSensor, 2);
    EXPECT_TRUE(w().bossFightMusic);
    EXPECT_EQ(played("bossFight"), 1);
    EXPECT_EQ(boss->power, power - 2);
    EXPECT_EQ(boss->def, def - 2);
    EXPECT_TRUE(boss->isEngage);

    auto near = spawn({.type = "tarnished", .isBoss = true}, 1250, 400, true, hero().level + 1);
    const int nearPower = near->power;
    w().bossFightMusic = false;  // the first boss fell
    contact(*near, Hero::kAggroSensor, 2);
    EXPECT_EQ(near->power, nearPower);  // one level above him is no reason to ease it
}

TEST_F(ContactsTest, TheBloodKingAndTheScavengerStartTheirScenesAtTheirFirstEngagement) {
    const struct {
        const char* type;
        const char* counter;
        int value, expected;
        const char* scenario;  // nullptr: no scene
        bool game::WorldState::*fighting;
    } rows[] = {
        {"bloodKing", "bloodkingStory", 1, 2, "scenarioBloodKing",
         &game::WorldState::figthingBloodKing},
        {"bloodKing", "bloodkingStory", 2, 2, nullptr, &game::WorldState::figthingBloodKing},
        {"scavenger", "scavengerStory", 3, 4, "scenarioScavenger3",
         &game::WorldState::figthingScavenger},
        {"scavenger", "scavengerStory", 5, 5, nullptr, &game::WorldState::figthingScavenger},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.value);
        w().gameData.set("mapStage", r.counter, r.value);
        w().bossFightMusic = false;
        w().*r.fighting = false;
        auto boss = spawn({.type = r.type, .isBoss = true}, 1200, 400);
        const int scenes = r.scenario ? scenarioRequests(r.scenario) : 0;
        contact(*boss, Hero::kAggroSensor, 2);
        EXPECT_TRUE(w().*r.fighting);
        EXPECT_EQ(w().gameData.integer("mapStage", r.counter), r.expected);
        if (r.scenario) {
            EXPECT_EQ(scenarioRequests(r.scenario) - scenes, 1);
        }
        boss->removeSelf();
    }
}

TEST_F(ContactsTest, ContactsOfAHeroWhoIsNotTheVisitsOrOutsideAVisitAreIgnored) {
    auto smith = townsperson("blacksmith");
    auto stranger = platform::newRect(*w().worldLayer.lock(), 0, 0, 4, 4);
    platform::CollisionEvent e;
    e.self = stranger.get();
    e.other = smith.get();
    e.selfElement = e.otherElement = 1;
    game::onHeroCollision(e);
    EXPECT_EQ(w().talkingTo, "noOne");

    e.self = &hero();
    game::WorldState* visit = game::world();
    game::setWorld(nullptr);
    game::onHeroCollision(e);  // an "ended" that arrives after the visit has gone
    e.phase = platform::CollisionPhase::Ended;
    game::onHeroCollision(e);
    game::setWorld(visit);
    EXPECT_EQ(w().talkingTo, "noOne");
}

}  // namespace
