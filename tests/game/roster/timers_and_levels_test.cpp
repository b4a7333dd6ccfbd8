// The keyed timers table and the level a unit takes when its caller gives none.
#include <gtest/gtest.h>

#include "game/records/hero.hpp"
#include "game/roster/constructors.hpp"
#include "platform/core/engine.hpp"
#include "roster_fixture.hpp"

namespace {

using game::LevelRule;
using roster_test::RosterTest;

// A second timer under a key replaces the handle: the first runs on but is out of reach of
// pause, resume and cancel, which reach every timer still held.
TEST_F(RosterTest, ASecondTimerUnderAKeyReplacesTheHandle) {
    auto u = game::createEnemyGuard(w(), 1200, 400);
    auto& t = platform::timers();
    int first = 0, second = 0, other = 0;
    game::TimersTable& table = *u->timers;
    table["shoot"] = t.performWithDelay(*u, 100, [&] { ++first; });
    const auto firstHandle = table.at("shoot");
    table.put("shoot", t.performWithDelay(*u, 100, [&] { ++second; }));
    table["dash"] = t.performWithDelay(*u, 100, [&] { ++other; });
    EXPECT_EQ(table.size(), 2u);
    EXPECT_NE(table.at("shoot"), firstHandle);

    table.pauseAll();
    h.advanceMs(200);
    EXPECT_EQ(first, 1);  // out of the table, so not paused
    EXPECT_EQ(second + other, 0);
    table.resumeAll();
    h.advanceMs(200);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(other, 1);

    table["dash"] = t.performWithDelay(*u, 100, [&] { ++other; });
    table.cancelAll();
    EXPECT_TRUE(table.empty());
    h.advanceMs(200);
    EXPECT_EQ(other, 1);
}

struct LevelCase {
    const char* constructor;
    int heroLevel;
    int low, high;  // the level drawn lies in low..high, both reached
};

// Without a level from the caller: the hero's, the hero's - 2, the hero's - 1 or 2, or always 1
// for the activators; whatever a rule computes is at least 1, so beside a low hero no mini is
// made at level 0 or below (nor shows it on its badge).
TEST_F(RosterTest, TheLevelRuleAtHeroLevelsOneTwoAndForty) {
    const LevelCase cases[] = {
        {"createEnemyGuard", 1, 1, 1},        {"createEnemyGuard", 2, 2, 2},
        {"createEnemyGuard", 40, 40, 40},     {"createEnemyMiniToad", 1, 1, 1},
        {"createEnemyMiniToad", 2, 1, 1},     {"createEnemyMiniToad", 3, 1, 1},
        {"createEnemyMiniToad", 40, 38, 38},  {"createEnemyGhoulMini", 1, 1, 1},
        {"createEnemyBallTankMini", 1, 1, 1}, {"createEnemySlimeMini", 1, 1, 1},
        {"createEnemySlimeMini", 2, 1, 1},    {"createEnemySlimeMini", 3, 1, 2},
        {"createEnemySlimeMini", 40, 38, 39},
    };
    for (const LevelCase& c : cases) {
        const game::EnemyRow* row = game::rosterRow(c.constructor);
        ASSERT_TRUE(row) << c.constructor;
        hero().level = c.heroLevel;
        drawLowest();
        const int a = place(c.constructor)->level;
        drawHighest();
        const int b = place(c.constructor)->level;
        EXPECT_EQ(std::min(a, b), c.low) << c.constructor << " at " << c.heroLevel;
        EXPECT_EQ(std::max(a, b), c.high) << c.constructor << " at " << c.heroLevel;
    }
    // A level given is taken as it is, 0 included.
    EXPECT_EQ(place("createEnemyGuard", {.level = 0})->level, 0);
}

TEST_F(RosterTest, EachLevelRuleFromTheHerosLevel) {
    game::EnemyRow row;
    for (int hero : {1, 2, 40}) {
        row.levelRule = LevelRule::hero;
        EXPECT_EQ(game::levelFor(row, std::nullopt, hero), hero);
        row.levelRule = LevelRule::heroMinus2;
        EXPECT_EQ(game::levelFor(row, std::nullopt, hero), std::max(1, hero - 2));
        EXPECT_EQ(game::levelFor(row, -3, hero), -3);  // a level given is taken as it is
        row.levelRule = LevelRule::alwaysOne;
        EXPECT_EQ(game::levelFor(row, 9, hero), 1);
        row.levelRule = LevelRule::heroMinusRandom1to2;
        const int l = game::levelFor(row, std::nullopt, hero);
        EXPECT_TRUE(l == std::max(1, hero - 1) || l == std::max(1, hero - 2)) << l;
        EXPECT_EQ(game::levelFor(row, 5, hero), 5);
        EXPECT_EQ(game::levelFor(row, 0, hero), 0);
    }
}

}  // namespace
