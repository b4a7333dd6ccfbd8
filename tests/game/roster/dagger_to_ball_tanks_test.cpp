// The daggers to the ball tanks: the summoned minis, the camp guards that stand facing either
// way, the sleepers, the ball tanks' tighter patrol and the paces drawn per unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/records/hero.hpp"
#include "game/roster/constructors.hpp"
#include "roster_fixture.hpp"

namespace {

using game::EnemyState;
using roster_test::RosterTest;

struct Stats {
    int power, str, def, gear, maxHealth, xpValue;
    double attackSpeed;
};
void expectStats(const game::EnemyUnit& u, const Stats& s, const std::string& what) {
    EXPECT_EQ(u.power, s.power) << what;
    EXPECT_EQ(u.str, s.str) << what;
    EXPECT_EQ(u.def, s.def) << what;
    EXPECT_EQ(u.gear, s.gear) << what;
    EXPECT_EQ(u.maxHealth, s.maxHealth) << what;
    EXPECT_DOUBLE_EQ(u.health, s.maxHealth) << what;
    EXPECT_EQ(u.xpValue, s.xpValue) << what;
    EXPECT_DOUBLE_EQ(u.attackSpeed, s.attackSpeed) << what;
}

// The variant starts at 18 exactly and is scaled with the rest; its pace wins over hard mode's.
TEST_F(RosterTest, TheHuntersVariantStartsAtEighteenAndItsPaceHoldsInHardMode) {
    expectStats(*game::createEnemyHunter(w(), 1200, 400, true, 18), {52, 44, 37, 33, 148, 36, 2000},
                "hunter at 18");
    expectStats(*game::createEnemyHunter(w(), 1200, 400, true, 17), {48, 42, 33, 32, 146, 35, 2800},
                "hunter at 17");
    w().isHardMode = true;
    EXPECT_DOUBLE_EQ(game::createEnemyHunter(w(), 1200, 400, true, 17)->attackSpeed, 2200);
    EXPECT_DOUBLE_EQ(game::createEnemyHunter(w(), 1200, 400, true, 18)->attackSpeed, 2000);
    // The ghoul's variant raises its health too: (110 + 17) x 1.4.
    EXPECT_EQ(game::createEnemyGhoul(w(), 1200, 400, true, 18)->maxHealth, 177);
}

struct MiniCase {
    const char* constructor;
    const char* type;
    int level;      // for a hero of level 2
    int maxHealth;  // in hard mode at that level
    double attackSpeed;
    bool oneAtaTime;
};

// Without a level the ghoul mini and the ball-tank mini are the hero's - 2 but at least 1, the
// spitter mini the hero's. Hard mode scales them by 1.4 but leaves their pace; none drops loot,
// and only the ball-tank mini lets the dark hunter summon the next.
TEST_F(RosterTest, TheMinisAreSummonsBelowOrAtTheHerosLevelWithOnePaceInBothModes) {
    const MiniCase cases[] = {
        {"createEnemyGhoulMini", "ghoulMini", 1, 62, 2820, false},  // 45 x 1.4 falls just short
        {"createEnemySpitterMini", "spitter", 2, 86, 2620, false},
        {"createEnemyBallTankMini", "ballTank", 1, 70, 2550, true},
    };
    hero().level = 2;
    w().isHardMode = true;
    for (const MiniCase& c : cases) {
        auto mini = place(c.constructor);
        ASSERT_TRUE(mini) << c.constructor;
        EXPECT_EQ(game::unitTypeName(mini->type), c.type) << c.constructor;
        EXPECT_EQ(mini->level, c.level) << c.constructor;
        EXPECT_EQ(mini->maxHealth, c.maxHealth) << c.constructor;
        EXPECT_DOUBLE_EQ(mini->attackSpeed, c.attackSpeed) << c.constructor;
        EXPECT_TRUE(mini->spawnType) << c.constructor;
        EXPECT_EQ(mini->oneAtaTime, c.oneAtaTime) << c.constructor;
    }
    // The summoner passes its own level, which is taken as it is.
    EXPECT_EQ(game::createEnemyGhoulMini(w(), 1200, 400, true, 9)->level, 9);
    EXPECT_FALSE(game::createEnemyBallTank(w(), 1200, 400)->spawnType);
}

TEST_F(RosterTest, TheGhoulMiniAppearsWithItsOwnSequenceOnTheGhoulsSheet) {
    drawHighest();
    auto mini = game::createEnemyGhoulMini(w(), 1200, 400);
    EXPECT_EQ(mini->sequence(), "spawn");
    EXPECT_TRUE(mini->isPlaying());
    EXPECT_DOUBLE_EQ(mini->sequenceTime("idle"), 400);  // the ghoul's is drawn, the mini's not
    EXPECT_DOUBLE_EQ(mini->sequenceTime("attack_up"), 700);
    EXPECT_FALSE(game::createEnemyGhoul(w(), 1200, 400)->hasSequence("spawn"));
}

using Placer = game::UnitPtr (*)(game::World&, double, double, bool, game::Level, game::Start);

// The camp guards: placed standing or patrolling, and facing either way at random; the caster
// starts on the same walking frame but always faces right.
TEST_F(RosterTest, HuntersWarriorsAndGunnersStandOrPatrolAndFaceEitherWay) {
    const Placer placers[] = {game::createEnemyHunter, game::createEnemyWarrior,
                              game::createEnemyGunner};
    for (Placer make : placers) {
        drawLowest();
        auto walker = make(w(), 1200, 400, true, 5, std::nullopt);
        EXPECT_EQ(walker->state, EnemyState::patrol) << walker->type;
        EXPECT_EQ(walker->initialState, EnemyState::patrol) << walker->type;
        EXPECT_DOUBLE_EQ(walker->xScale, 1) << walker->type;
        EXPECT_EQ(walker->sequence(), "right") << walker->type;
        drawHighest();
        auto stander = make(w(), 1200, 400, true, 5, EnemyState::idle);
        EXPECT_EQ(stander->state, EnemyState::idle) << stander->type;
        EXPECT_EQ(stander->initialState, EnemyState::idle) << stander->type;
        EXPECT_DOUBLE_EQ(stander->xScale, -1) << stander->type;
    }
    auto caster = game::createEnemyCaster(w(), 1200, 400);
    EXPECT_DOUBLE_EQ(caster->xScale, 1);
    EXPECT_EQ(caster->sequence(), "right");
    EXPECT_EQ(caster->initialState, std::nullopt);
}

// Sleepers stand in patrol but keep a square to walk once woken; every unit here starts with
// its "idle" not yet shown.
TEST_F(RosterTest, TheGhoulAndTheBatAreSleepersWithASquareAllTheSame) {
    for (auto* make : {game::createEnemyGhoul, game::createEnemyBat, game::createEnemyWasp}) {
        auto u = make(w(), 1200, 400, true, std::nullopt);
        const bool sleeper = u->type != game::UnitType::wasp;
        EXPECT_EQ(u->sleep, sleeper ? game::Sleep::asleep : game::Sleep::never) << u->type;
        EXPECT_EQ(u->state, EnemyState::patrol) << u->type;
        EXPECT_EQ(u->patrolWaypoints.size(), 4u) << u->type;
        EXPECT_FALSE(u->idle) << u->type;
        EXPECT_EQ(u->kind, game::UnitKind::melee) << u->type;
    }
}

// Ball tanks jitter their corners by 7 at most, both ends reached.
TEST_F(RosterTest, BallTanksPatrolCornersJitterBySevenAtMost) {
    const double sx[] = {-1, 1, 1, -1}, sy[] = {-1, -1, 1, 1};
    for (auto* make : {game::createEnemyBallTank, game::createEnemyBallTankMini}) {
        for (int end : {-1, 1}) {
            end < 0 ? drawLowest() : drawHighest();
            auto tank = make(w(), 1200, 400, true, 5);
            ASSERT_EQ(tank->patrolWaypoints.size(), 4u);
            for (int i = 0; i < 4; ++i) {
                EXPECT_DOUBLE_EQ(tank->patrolWaypoints[i].x, 1200 + 20 * sx[i] + 7 * end);
                EXPECT_DOUBLE_EQ(tank->patrolWaypoints[i].y, 400 + 20 * sy[i] + 7 * end);
            }
        }
    }
}

struct PaceCase {
    const char* constructor;
    const char* sequence;
    double low, high;  // its time with every draw at the low and the high end
};

// A random part of a sequence's time is drawn once per unit; its siblings keep a fixed time.
TEST_F(RosterTest, StancesAndWalksDrawTheirPacePerUnit) {
    const PaceCase cases[] = {
        {"createEnemyGhoul", "idle", 600, 1000},      {"createEnemyHunter", "idle_right", 510, 700},
        {"createEnemyHunter", "idle_left", 600, 600}, {"createEnemyHunter", "right", 1010, 1200},
        {"createEnemyHunter", "left", 800, 800},      {"createEnemyWarrior", "right", 1110, 1300},
        {"createEnemyGunner", "right", 1210, 1400},   {"createEnemyGunner", "left", 1000, 1000},
    };
    for (const PaceCase& c : cases) {
        drawLowest();
        EXPECT_DOUBLE_EQ(place(c.constructor)->sequenceTime(c.sequence), c.low)
            << c.constructor << " " << c.sequence;
        drawHighest();
        EXPECT_DOUBLE_EQ(place(c.constructor)->sequenceTime(c.sequence), c.high)
            << c.constructor << " " << c.sequence;
    }
}

}  // namespace
