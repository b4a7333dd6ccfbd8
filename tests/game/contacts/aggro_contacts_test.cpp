// The aggro and targeting circles: which enemies turn on the hero, the one attack loop that
// starts, the boss fight's first steps, and the current target.
#include <gtest/gtest.h>

#include "contacts_fixture.hpp"
#include "game/bosses/story_bosses.hpp"
#include "game/hero/hero.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/visit/pause.hpp"

namespace {

using contacts_test::ContactsTest;
using game::kAggro;
using game::kFeet;
using game::kHurt;
using game::kTarget;

// A single contact has to carry the enemy through the whole chain, from asleep to awake, chasing,
// engaged and targeted. The 2 is the enemy's hurt box; element 1 is its feet, which a later test
// shows are ignored.
TEST_F(ContactsTest, AnEnemyEnteringTheAggroCircleWakesChasesAndEngages) {
    auto e =
        spawn(kindOf(game::UnitType::slime, {.sleeper = true, .attackSpeed = 1000}), 1200, 400);
    contact(*e, kAggro, 2);
    EXPECT_EQ(e->sleep, game::Sleep::awake);
    EXPECT_TRUE(e->isAggro);
    EXPECT_EQ(e->state, game::EnemyState::chase);
    EXPECT_TRUE(e->isEngage);
    EXPECT_TRUE(w().fight.enemyEngaged);
    EXPECT_EQ(w().fight.currentTarget.lock(), e);
}

// Turning the aggro on and the engagement both start attacks; only one loop may run, and the
// pause must reach it.
TEST_F(ContactsTest, AnEngagementStartsOneAttackLoopThatAPauseHolds) {
    auto e = spawn(kindOf(game::UnitType::slime, {.attackSpeed = 1000}), 1200, 400);
    contact(*e, kAggro, 2);
    // The pause comes straight after the contact, with no frame between, so nearly the whole 0.4 s
    // delay of the first attack is still to run when the game resumes.
    game::pauseGame(w());
    bool attacked = false;
    for (int i = 0; i < 90; ++i) {  // 1.5 s: the first attack was due after 0.4 s
        h.step();
        // Sampled after every frame and kept, because an attack that began and ended inside the
        // 1.5 s would be missed by one look at the end.
        attacked = attacked || e->isAttacking;
    }
    EXPECT_FALSE(attacked);
    game::resumeGame(w());
    // 420 ms is just past the 400 ms delay: the attack comes if the paused time was not counted
    // and the loop survived the pause.
    h.advanceMs(420);
    EXPECT_TRUE(e->isAttacking);
}

// Each row spoils one condition and leaves the others good, so a failure names the check that went
// missing.
TEST_F(ContactsTest, OnlyLivingAggressiveEnemiesOnTheirWayTowardsTheHeroTurnOnHim) {
    const struct {
        const char* name;
        bool aggressive, dead;
        game::EnemyState state;
        int heroPart, otherPart;
    } rows[] = {
        {"not aggressive", false, false, game::EnemyState::patrol, kAggro, 2},
        {"going home", true, false, game::EnemyState::return_, kAggro, 2},
        {"dead", true, true, game::EnemyState::patrol, kAggro, 2},
        {"feet, not hurt box", true, false, game::EnemyState::patrol, kAggro, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto e = spawn(kindOf(game::UnitType::guard), 1200, 400, r.aggressive);
        e->isDead = r.dead;
        // Set after spawning and compared again below, so a contact that moves a refused enemy
        // into the chase is noticed.
        e->state = r.state;
        contact(*e, r.heroPart, r.otherPart);
        // The targeting circle is tried as well, since it can fill the current target without any
        // aggro.
        contact(*e, kTarget, r.otherPart);
        EXPECT_FALSE(e->isAggro);
        EXPECT_FALSE(e->isEngage);
        EXPECT_EQ(e->state, r.state);
        EXPECT_EQ(w().fight.currentTarget.lock(), nullptr);
        e->removeSelf();
    }
    // Spawned as aggressive on purpose: the townsperson role alone has to keep him from turning on
    // the hero.
    auto smith =
        spawn(kindOf(game::UnitType::blacksmith, {.role = contacts_test::Role::Townsperson}), 1200,
              400, true);
    contact(*smith, kAggro, 2);
    EXPECT_FALSE(smith->isAggro);
}

TEST_F(ContactsTest, TheTargetingCircleTargetsAnEnemyOnlyWhenThereIsNoLivingTarget) {
    auto first = spawn(kindOf(game::UnitType::guard), 1200, 400);
    auto second = spawn(kindOf(game::UnitType::guard), 1250, 400);
    contact(*first, kTarget, 2);
    EXPECT_EQ(w().fight.currentTarget.lock(), first);
    EXPECT_FALSE(first->isAggro);  // targeting alone does not aggro
    contact(*second, kTarget, 2);
    EXPECT_EQ(w().fight.currentTarget.lock(), first);
    first->isDead = true;
    contact(*second, kTarget, 2);
    EXPECT_EQ(w().fight.currentTarget.lock(), second);
    // A living second would itself keep first out, and the last check would then say nothing about
    // dead enemies. The local pointer keeps the removed unit alive, so the target can still be
    // locked and compared.
    second->removeSelf();
    contact(*first, kTarget, 2);  // dead: not taken as the target either
    EXPECT_EQ(w().fight.currentTarget.lock(), second);
}

TEST_F(ContactsTest, ABossFightStartsItsMusicAndEasesAStrongBossOncePerFight) {
    auto boss =
        spawn(kindOf(game::UnitType::huge, {.isBoss = true}), 1200, 400, true, hero().level + 2);
    // Read before the contact, which lowers both in place. The boss is two levels above the hero
    // and loses 2 from each; the repeated contact must not take another 2.
    const int power = boss->power, def = boss->def;
    h.audio().clearCalls();
    contact(*boss, kAggro, 2);
    contact(*boss, kAggro, 2);
    EXPECT_TRUE(w().fight.bossFightMusic);
    EXPECT_EQ(played("bossFight"), 1);
    EXPECT_EQ(boss->power, power - 2);
    EXPECT_EQ(boss->def, def - 2);
    EXPECT_TRUE(boss->isEngage);

    auto near = spawn(kindOf(game::UnitType::tarnished, {.isBoss = true}), 1250, 400, true,
                      hero().level + 1);
    const int nearPower = near->power;
    // With the flag still set, an unchanged power could be put down to the fight already running
    // instead of to the level difference.
    w().fight.bossFightMusic = false;  // the first boss fell
    contact(*near, kAggro, 2);
    EXPECT_EQ(near->power, nearPower);  // one level above him is no reason to ease it
}

TEST_F(ContactsTest, TheBloodKingAndTheScavengerStartTheirScenesAtTheirFirstEngagement) {
    const struct {
        const char* type;
        const char* counter;
        int value, expected;
        const char* scenario;  // nullptr: no scene
        std::size_t fighting;  // the story-boss row whose fight is marked
    } rows[] = {
        {"bloodKing", "bloodkingStory", 1, 2, "scenarioBloodKing", game::kBloodKingSlot},
        {"bloodKing", "bloodkingStory", 2, 2, nullptr, game::kBloodKingSlot},
        {"scavenger", "scavengerStory", 3, 4, "scenarioScavenger3", game::kScavengerSlot},
        {"scavenger", "scavengerStory", 5, 5, nullptr, game::kScavengerSlot},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << " " << r.value);
        w().gameData.set("mapStage", r.counter, r.value);
        w().fight.bossFightMusic = false;
        // Rows for the same boss expect the same slot, so a mark left by the previous row would
        // let the check below pass by itself.
        w().fight.bossFight = {};
        auto boss = spawn(kindOf(r.type, {.isBoss = true}), 1200, 400);
        // The count runs on through the test, so the row compares the difference and expects
        // exactly one new request.
        const int scenes = r.scenario ? scenarioRequests(r.scenario) : 0;
        contact(*boss, kAggro, 2);
        EXPECT_EQ(w().fight.bossFight.row, static_cast<int>(r.fighting));
        EXPECT_EQ(w().gameData.integer("mapStage", r.counter), r.expected);
        if (r.scenario) {
            EXPECT_EQ(scenarioRequests(r.scenario) - scenes, 1);
        }
        boss->removeSelf();
    }
}

TEST_F(ContactsTest, ContactsOfAHeroWhoIsNotTheVisitsOrOutsideAVisitAreIgnored) {
    auto smith = townsperson("blacksmith");
    auto stranger = platform::newRect(*w().layers.worldLayer.lock(), 0, 0, 4, 4);
    platform::CollisionEvent e;
    e.self = stranger.get();
    e.other = smith.get();
    e.selfElement = e.otherElement = 1;
    game::onHeroCollision(w(), e);
    EXPECT_EQ(w().story.talkingTo, game::TalkTarget::noOne);

    e.self = &hero();
    // This pointer is the sole owner shown here, so the reset ends the second world while its
    // listener lives on. The listener must notice that and return, not reach through the reference
    // it was made from.
    auto gone = std::make_shared<game::World>(ctx());
    auto listener = game::heroCollisionListener(*gone);
    gone.reset();
    listener(e);  // an "ended" that arrives after the visit has gone
    e.phase = platform::CollisionPhase::Ended;
    listener(e);
    EXPECT_EQ(w().story.talkingTo, game::TalkTarget::noOne);
}

}  // namespace
