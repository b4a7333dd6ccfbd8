// The turn chain: its rhythm and busy flag, phase 2, the chain's ends, the guardian's slow
// phase 2, wind-ups kept in the timers or not, hard mode read as a move starts, and moves not
// built yet.
#include "game/bosses/boss_attack.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "boss_fixture.hpp"
#include "game/behaviour/enemy_animation.hpp"
#include "game/bosses/boss_rows.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/records/world.hpp"
#include "game/roster/constructors.hpp"
#include "game/shell/game_context.hpp"
#include "game/visit/pause.hpp"
#include "platform/core/engine.hpp"

namespace {

using boss_test::BossTest;

class BossAttackTest : public BossTest {};

// The ball boss's pace is 1650: turns at 300, 1950 and 3600, busy 200 ms after the first and
// 0.9 of the pace after the others; its counter wraps at 3, so the third turn leaves it at 0.
TEST_F(BossAttackTest, TurnsComeOnTheChainsRhythmAndHoldTheBossBusy) {
    auto b = boss("ballBoss", 150);
    ASSERT_DOUBLE_EQ(b->attackSpeed, 1650);
    start();
    game::bossAttackStart(w(), *b);
    game::bossAttackStart(w(), *b);  // the aggro and the sensor in one moment: one first turn
    to(280);
    EXPECT_EQ(b->attackKind, 0);
    EXPECT_FALSE(b->isAttacking);
    to(320);
    EXPECT_EQ(b->attackKind, 1);
    EXPECT_TRUE(b->isAttacking);
    EXPECT_EQ(b->stateAnim, game::AnimState::attack);
    to(480);
    EXPECT_TRUE(b->isAttacking);
    to(530);
    EXPECT_FALSE(b->isAttacking);
    to(1930);
    EXPECT_EQ(b->attackKind, 1);
    to(1970);
    EXPECT_EQ(b->attackKind, 2);
    EXPECT_TRUE(b->isAttacking);
    to(1950 + 0.9 * 1650 - 25);
    EXPECT_TRUE(b->isAttacking);
    to(1950 + 0.9 * 1650 + 25);
    EXPECT_FALSE(b->isAttacking);
    to(3620);
    EXPECT_EQ(b->attackKind, 0);  // the third turn wrapped it
    to(5270);
    EXPECT_EQ(b->attackKind, 1);
}

// Phase 2 from the first turn at or below half health, for good.
TEST_F(BossAttackTest, PhaseTwoBeginsAtExactlyHalfHealthAndStays) {
    const struct {
        double belowHalf;
        bool phase2;
    } rows[] = {{0, true}, {-1, true}, {1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.belowHalf);
        auto b = boss("ballBoss", 150);
        b->health = b->maxHealth / 2.0 + r.belowHalf;
        game::nextBossTurn(w(), *b, game::kBallBossFight);
        EXPECT_EQ(b->phase2, r.phase2);
        b->health = b->maxHealth;
        game::nextBossTurn(w(), *b, game::kBallBossFight);
        EXPECT_EQ(b->phase2, r.phase2);
        b->removeSelf();
    }
}

// The chain ends at the first turn that finds the boss dead, the hero dead or the screen being
// left; no further turn comes.
TEST_F(BossAttackTest, TheChainEndsWhenTheBossOrTheHeroDiesOrTheScreenIsLeft) {
    const struct {
        const char* what;
        std::function<void(BossAttackTest&, game::EnemyUnit&)> end, undo;
    } rows[] = {
        {"boss dead", [](BossAttackTest&, game::EnemyUnit& b) { b.isDead = true; },
         [](BossAttackTest&, game::EnemyUnit&) {}},
        {"hero dead", [](BossAttackTest& t, game::EnemyUnit&) { t.hero().isDead = true; },
         [](BossAttackTest& t, game::EnemyUnit&) { t.hero().isDead = false; }},
        {"leaving", [](BossAttackTest& t, game::EnemyUnit&) { t.app().leavingStage = true; },
         [](BossAttackTest& t, game::EnemyUnit&) { t.app().leavingStage = false; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto b = boss("ballBoss", 150);
        start();
        game::bossAttackStart(w(), *b);
        to(320);
        ASSERT_EQ(b->attackKind, 1);
        r.end(*this, *b);
        to(1960);
        r.undo(*this, *b);
        to(5000);
        EXPECT_EQ(b->attackKind, 1);
        b->removeSelf();
        h.step();
    }
}

// In phase 2 the guardian takes 11 seconds between turns, from its first phase-2 turn on; a move
// of another boss asked of it is refused, which it says once.
TEST_F(BossAttackTest, TheGuardianSlowsTo11SecondsInPhaseTwoAndAnUnknownMoveLogsOnce) {
    hero().health = 1e9;  // through three of its barrages
    auto g = boss("guardian", 150);
    g->health = g->maxHealth / 2.0;
    start();
    game::bossAttackStart(w(), *g);
    to(310);
    EXPECT_TRUE(g->phase2);
    EXPECT_DOUBLE_EQ(g->attackSpeed, 11000);
    EXPECT_EQ(g->attackKind, 1);
    to(300 + 11000 - 20);
    EXPECT_EQ(g->attackKind, 1);
    to(300 + 11000 + 20);
    EXPECT_EQ(g->attackKind, 2);  // no wrap in its phase 2 either
    to(300 + 22000 + 20);
    EXPECT_EQ(g->attackKind, 3);
    // A move no row of its builds (nor the shared ones) logs once, however often it is asked.
    game::runBossMove(w(), *g, game::MoveId::bossBallBossThrowBall);
    game::runBossMove(w(), *g, game::MoveId::bossBallBossThrowBall);
    EXPECT_EQ(h.log().count("Boss move bossBallBossThrowBall is not one this boss knows"), 1);
}

// A wind-up kept under a key waits out the game's pause; a plain one does not.
TEST_F(BossAttackTest, AKeyedWindUpPausesWithTheGameAPlainOneRunsOn) {
    auto scavenger = boss("scavenger", 150);
    auto green = boss("mediumGreen", -150);
    start();
    game::startBossTurn(w(), *scavenger,
                        *game::nextBossTurn(w(), *scavenger, game::kScavengerFight));
    game::startBossTurn(w(), *green, *game::nextBossTurn(w(), *green, game::kMediumGreenFight));
    game::pauseGame(w());
    to(700);
    EXPECT_TRUE(all("Background/photon.png").empty());                  // held
    EXPECT_FALSE(all("Characters/EnemyEffects/burstOne.png").empty());  // ran on
    game::resumeGame(w());
    to(1300);
    EXPECT_FALSE(all("Background/photon.png").empty());
}

// The medium's first turns burst their line 150 ms apart, 100 in hard mode: the mode is read as
// the line starts, after the wind-up.
TEST_F(BossAttackTest, HardModeArgumentsAreReadAsTheMoveStarts) {
    auto medium = boss("medium", 150);
    start();
    game::startBossTurn(w(), *medium, *game::nextBossTurn(w(), *medium, game::kMediumFight));
    to(400);
    w().isHardMode = true;
    to(520);
    const std::string burst = "Characters/EnemyEffects/burstOne.png";
    EXPECT_EQ(all(burst).size(), 1u);
    to(500 + 100 + 20);
    EXPECT_EQ(all(burst).size(), 2u);
}

// The death of a one-at-a-time minion lets the boss that summoned it summon again; with no
// summoner in this visit, or one gone from memory, it does nothing.
TEST_F(BossAttackTest, ATanksDeathFreesItsSummonerOnlyWhileTheSummonerIsThere) {
    game::bossCheckForSummon(w());  // nobody has summoned in this visit
    auto hunter = boss("darkHunter", 150);
    game::rememberSummoner(w(), *hunter);
    EXPECT_TRUE(hunter->bossState.oneMini);
    auto tank = game::createEnemyBallTankMini(w(), hero().x - 60, hero().y);
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(tank->oneAtaTime);
    start();
    game::enemyTakeDamage(w(), *tank, tank->maxHealth * 10);
    EXPECT_FALSE(hunter->bossState.oneMini);

    hunter->removeSelf();
    std::weak_ptr<game::EnemyUnit> gone = hunter;
    hunter.reset();
    to(1000);
    ASSERT_TRUE(gone.expired());
    game::bossCheckForSummon(w());  // reaches nothing
}

}  // namespace
