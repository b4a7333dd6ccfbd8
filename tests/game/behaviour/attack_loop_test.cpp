// The attack loop: its rhythm and lock, the attack-kind cycle, the wind-up and dispatch tables,
// second strikes, and what is left of a loop when its enemy dies or the screen is left.
#include "game/behaviour/enemy_attack.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fight_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/behaviour/enemy_techniques.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/visit/scene_exits.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"

namespace {

using behaviour_test::FightTest;
using game::Technique;

class AttackLoopTest : public FightTest {
  protected:
    std::shared_ptr<game::EnemyUnit> engaged(game::UnitType type, double dx = 150) {
        auto e = fighter(type, dx);
        e->attackKind = 0;
        e->isAggro = true;
        return e;
    }
};

// A guard (attackSpeed 1950) started at 0: its first round at 780 ms ("attack_" and its facing,
// a wind-up of 100 ms, then its lunge), one round every 1950 ms after, kinds 1, 2, 3 and round
// again; the lock is held 0.3 of the period after the first round and 0.9 after the others.
TEST_F(AttackLoopTest, AGuardsRoundsComeOnTheirRhythmHoldTheLockAndCycleTheirKinds) {
    auto e = engaged(game::UnitType::guard);
    start();
    game::enemyAttacking(w(), *e);
    game::enemyAttacking(w(), *e);  // a second start in the same instant changes nothing
    to(760);
    EXPECT_FALSE(e->isAttacking);
    EXPECT_EQ(e->attackKind, 0);
    to(800);
    EXPECT_TRUE(e->isAttacking);
    EXPECT_EQ(e->attackKind, 1);
    EXPECT_EQ(e->sequence(), "attack_left");
    EXPECT_DOUBLE_EQ(*e->speedBox, 100);
    EXPECT_EQ(e->stateAnim, game::AnimState::attack);
    EXPECT_FALSE(e->isInvinsible);
    to(900);
    EXPECT_TRUE(e->isInvinsible);  // its lunge began at 880
    to(1355);
    EXPECT_TRUE(e->isAttacking);
    to(1385);
    EXPECT_FALSE(e->isAttacking);

    to(2750);
    EXPECT_EQ(e->attackKind, 2);
    EXPECT_TRUE(e->isAttacking);
    EXPECT_EQ(h.log().count("re print attack call"), 1);
    to(2730 + 0.9 * 1950 - 25);
    EXPECT_TRUE(e->isAttacking);
    to(2730 + 0.9 * 1950 + 25);
    EXPECT_FALSE(e->isAttacking);

    to(4700);
    EXPECT_EQ(e->attackKind, 3);
    EXPECT_EQ(e->sequence(), "attack2_left");
    EXPECT_DOUBLE_EQ(*e->speedBox, 200);
    to(4680 + 225);
    EXPECT_NE(one("enemyHitBox"), nullptr);
    to(6650);
    EXPECT_EQ(e->attackKind, 1);  // the box's reset took the 3 back to 0
}

// At half health or less every round draws its kind; one point above, it counts on.
TEST_F(AttackLoopTest, AtHalfHealthTheKindIsDrawnAboveItCountsOn) {
    auto e = engaged(game::UnitType::wheel);
    e->attackSpeed = 1000;
    platform::rng().script([](int lo, int hi) { return lo == 1 && hi == 3 ? 3 : lo; });
    e->health = e->maxHealth / 2.0 + 1;
    game::enemyAttacking(w(), *e);
    h.advanceMs(420);
    EXPECT_EQ(e->attackKind, 1);
    e->health = e->maxHealth / 2.0;
    h.advanceMs(1000);
    EXPECT_EQ(e->attackKind, 3);
    EXPECT_EQ(e->sequence(), "attack2_left");
    platform::rng().script(nullptr);
}

// A round that finds its enemy no longer aggressive ends the loop; a wind-up under way still ends
// in its technique.
TEST_F(AttackLoopTest, TurningHomeEndsTheLoopAtItsNextRoundButNotTheWindUpUnderWay) {
    auto e = engaged(game::UnitType::archer);
    e->attackSpeed = 1000;
    e->speedBox = 300;
    game::enemyAttacking(w(), *e);
    h.advanceMs(420);
    ASSERT_EQ(e->attackKind, 1);
    e->isAggro = false;
    h.advanceMs(320);
    EXPECT_NE(one("Background/arrow.png"), nullptr);
    h.advanceMs(2000);
    EXPECT_EQ(e->attackKind, 1);
    EXPECT_FALSE(e->isAttacking);
}

TEST_F(AttackLoopTest, StormsAndWardensThrowAtKind3AndASummonerWalksAgainAsItsWindUpEnds) {
    for (game::UnitType type : {game::UnitType::storm, game::UnitType::warden}) {
        auto e = engaged(type);
        e->attackKind = 2;
        e->attackSpeed = 1000;
        game::enemyAttacking(w(), *e);
        h.advanceMs(420);
        EXPECT_EQ(e->sequence(), "throw") << game::unitTypeName(type);
        e->removeSelf();
    }
    auto summoner = engaged(game::UnitType::summoner);
    summoner->attackKind = 2;
    summoner->attackSpeed = 2000;
    start();
    game::enemyAttacking(w(), *summoner);
    to(820);
    EXPECT_EQ(summoner->stateAnim, game::AnimState::attack);
    EXPECT_DOUBLE_EQ(*summoner->speedBox, 800);
    to(800 + 800 + 20);
    EXPECT_EQ(summoner->stateAnim, game::AnimState::walk);
    EXPECT_EQ(summoner->attackKind, 0);
    int ghouls = 0;
    for (const auto& ref : w().screen.enemyList) {
        if (auto u = ref.lock(); u && u->type == game::UnitType::ghoulMini) ++ghouls;
    }
    EXPECT_EQ(ghouls, 1);
}

// One row of each technique family, and the rows that turn on level, kind and health; the dark eye
// ball's row is its own.
TEST_F(AttackLoopTest, TheDispatchTableHandsEachTypeAndKindToItsTechniqueAndSecondStrike) {
    const struct {
        const char* constructor;
        int kind, level;
        Technique technique;
        bool zeroFirst;
        Technique second;
        double secondMs;
        const char* key;
    } rows[] = {
        {"createEnemyArcher", 2, 1, Technique::arrowBomb, false, Technique::none, 0, "attacking"},
        {"createEnemyArcher", 3, 1, Technique::shot, true, Technique::shot, 400, "attacking"},
        {"createEnemyBlob", 2, 1, Technique::lob, false, Technique::none, 0, "attacking"},
        {"createEnemyCaster", 2, 1, Technique::radial, false, Technique::radial, 400, "attacking"},
        {"createEnemyHunter", 2, 18, Technique::shot, false, Technique::none, 0, "attacking"},
        {"createEnemyHunter", 2, 19, Technique::shot, false, Technique::shot, 450, "attacking"},
        {"createEnemyWheel", 2, 16, Technique::shot, false, Technique::none, 0, "attacking"},
        {"createEnemyWheel", 2, 17, Technique::laser, false, Technique::none, 0, "attacking"},
        {"createEnemyShotgunDark", 2, 1, Technique::lob, false, Technique::shot, 500, "attacking2"},
        {"createEnemyScifiArcher", 3, 16, Technique::arrowBomb, true, Technique::none, 0,
         "attacking"},
        {"createEnemySummoner", 5, 1, Technique::summon, true, Technique::none, 0, "attacking"},
        {"createEnemyBotBomb", 1, 1, Technique::charge, false, Technique::none, 0, "attacking"},
        {"createEnemyDagger", 7, 1, Technique::dagger, false, Technique::none, 0, "attacking"},
        {"createEnemyEyeBallDark", 1, 1, Technique::charge, false, Technique::none, 0, "attacking"},
        {"createEnemyEyeBall", 1, 1, Technique::shot, false, Technique::none, 0, "attacking"},
        {"createEnemyBall", 3, 15, Technique::hitBox, false, Technique::hitBox, 500, "attacking"},
        {"createEnemyBall", 3, 16, Technique::hitBox, false, Technique::shot, 500, "attacking"},
        {"createEnemyGhoulMini", 3, 1, Technique::hitBox, false, Technique::hitBox, 400,
         "attacking"},
        {"createEnemyGuardDark", 3, 1, Technique::hitBox, false, Technique::hitBox, 600,
         "attacking"},
        {"createEnemyBallTankActivator", 1, 1, Technique::none, false, Technique::none, 0,
         "attacking"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.constructor << " kind " << r.kind << " level " << r.level);
        game::EnemyUnit e(nullptr, {});
        e.row = game::rosterRow(r.constructor);
        ASSERT_NE(e.row, nullptr);
        e.level = r.level;
        e.maxHealth = e.health = 100;
        const game::Dispatch d = game::dispatchFor(e, r.kind);
        EXPECT_EQ(game::techniqueName(d.technique), game::techniqueName(r.technique));
        EXPECT_EQ(d.zeroFirst, r.zeroFirst);
        EXPECT_EQ(game::techniqueName(d.follow.technique), game::techniqueName(r.second));
        if (r.second != Technique::none) {
            EXPECT_DOUBLE_EQ(d.follow.ms, r.secondMs);
            EXPECT_STREQ(d.follow.key, r.key);
        }
    }
    // The hiding toad shoots twice at kind 3; a ball tank at 30 % health or less charges.
    game::EnemyUnit toad(nullptr, {});
    toad.row = game::rosterRow("createEnemyToadHider");
    EXPECT_EQ(game::dispatchFor(toad, 3).follow.ms, 300);
    toad.row = game::rosterRow("createEnemyToadRed");
    EXPECT_EQ(game::dispatchFor(toad, 3).follow.technique, Technique::none);
    game::EnemyUnit tank(nullptr, {});
    tank.row = game::rosterRowOf(game::UnitType::ballTank);
    tank.maxHealth = 100;
    tank.health = 30;
    EXPECT_EQ(game::dispatchFor(tank, 1).technique, Technique::charge);
    tank.health = 31;
    EXPECT_EQ(game::dispatchFor(tank, 1).technique, Technique::shot);
}

TEST_F(AttackLoopTest, TheWindUpTableSetsTheWaitAndSoundOrKeepsWhatTheLastShotStored) {
    const struct {
        game::UnitType type;
        int kind;
        std::optional<double> ms;
        const char* sound;
    } rows[] = {
        {game::UnitType::guard, 1, 100, nullptr},     {game::UnitType::guard, 3, 200, nullptr},
        {game::UnitType::storm, 2, 500, "electro"},   {game::UnitType::storm, 3, 500, nullptr},
        {game::UnitType::summoner, 4, 800, "summon"}, {game::UnitType::wasp, 1, 350, "wasp"},
        {game::UnitType::spider, 3, {}, nullptr},     {game::UnitType::hunter, 1, {}, nullptr},
        {game::UnitType::slimeMini, 2, 500, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << game::unitTypeName(r.type) << " kind " << r.kind);
        const game::AttackWindUp wu = game::windUpFor(*game::rosterRowOf(r.type), r.kind);
        EXPECT_EQ(wu.ms, r.ms);
        EXPECT_STREQ(wu.sound ? wu.sound : "", r.sound ? r.sound : "");
    }
    // A hunter waits as long as its last shot flew units per second.
    auto hunter = engaged(game::UnitType::hunter);
    hunter->attackSpeed = 1000;
    hunter->speedBox = 500;
    game::enemyAttacking(w(), *hunter);
    h.advanceMs(420);
    h.advanceMs(520);
    EXPECT_DOUBLE_EQ(*hunter->speedBox, 230);
}

// Timers of an attack belong to their enemy and its visit: nothing from a loop, a technique or
// a timer pushed out of its key reaches an enemy that has died and been removed, or a screen
// that has been left (run under the sanitizers).
TEST_F(AttackLoopTest, AttacksCutShortByDeathOrByLeavingTheScreenLeaveNothingThatFiresLater) {
    const game::UnitType types[] = {
        game::UnitType::guard,    game::UnitType::archer,  game::UnitType::hunter,
        game::UnitType::trashRed, game::UnitType::tick,    game::UnitType::ballTank,
        game::UnitType::spider,   game::UnitType::blaster, game::UnitType::assassin,
        game::UnitType::dagger,   game::UnitType::gunner,  game::UnitType::summoner,
        game::UnitType::warden,   game::UnitType::tooth,   game::UnitType::caster,
        game::UnitType::mech,     game::UnitType::eyeBall, game::UnitType::ball};
    std::vector<std::shared_ptr<game::EnemyUnit>> fighters;
    double dx = -180;
    for (game::UnitType t : types) {
        auto e = engaged(t, dx);
        e->attackSpeed = 700;
        e->attackKind = static_cast<int>(fighters.size() % 3);
        game::enemyAttacking(w(), *e);
        fighters.push_back(e);
        dx += 20;
    }
    hero().health = 100000;
    h.advanceMs(450);  // every loop in its first wind-up
    for (std::size_t i = 0; i < fighters.size(); i += 2) {
        fighters[i]->isHittable = true;
        game::enemyTakeDamage(w(), *fighters[i], fighters[i]->maxHealth * 10);
    }
    h.advanceMs(2500);  // the dead are removed meanwhile
    for (std::size_t i = 0; i < fighters.size(); i += 2) {
        EXPECT_TRUE(fighters[i]->isRemoved());
    }
    const int roundsBefore = h.log().count("re print attack call");
    EXPECT_GT(roundsBefore, 0);

    game::reloadCurrentStage(w());
    const int roundsAtExit = h.log().count("re print attack call");
    h.advanceMs(3000);
    EXPECT_EQ(h.log().count("re print attack call"), roundsAtExit);
    fighters.clear();
    h.advanceMs(1000);
}

}  // namespace
