// The constructor template's rules and the kinds that differ from it.
#include <gtest/gtest.h>

#include "game/records/hero.hpp"
#include "game/roster/constructors.hpp"
#include "game/roster/sequence_sets.hpp"
#include "platform/core/engine.hpp"
#include "roster_fixture.hpp"

namespace {

using game::EnemyState;
using roster_test::RosterTest;

// Units are built through their constructors at one spot near (1200, 400), and the finished
// numbers are compared with known values. The world, the hero and the harness come from the
// fixture, and each test sets hard mode, the hero's level or the random draws before the
// constructor call that is to read them. Several tests build a unit first in normal mode and then
// again after setting hard mode, so the order of those lines matters. The remaining tests call the
// helpers behind the constructors directly: patrol corners, luck rolls and sequence sheets.
struct Stats {
    int power, str, def, gear, maxHealth, xpValue;
    double attackSpeed;
};
// Health is compared with the expected maximum as well, so a unit must start at full health. The
// braces at the callers fill Stats in declaration order, with the pace last.
void expectStats(const game::EnemyUnit& u, const Stats& s) {
    EXPECT_EQ(u.power, s.power);
    EXPECT_EQ(u.str, s.str);
    EXPECT_EQ(u.def, s.def);
    EXPECT_EQ(u.gear, s.gear);
    EXPECT_EQ(u.maxHealth, s.maxHealth);
    EXPECT_DOUBLE_EQ(u.health, s.maxHealth);
    EXPECT_EQ(u.xpValue, s.xpValue);
    EXPECT_DOUBLE_EQ(u.attackSpeed, s.attackSpeed);
}

TEST_F(RosterTest, TheGuardAtLevelSixteenScalesByModeAndHardModeChangesOnlyItsPace) {
    expectStats(*game::createEnemyGuard(w(), 1200, 400, true, 16), {42, 45, 31, 33, 149, 40, 1950});
    // The mode is read when a unit is built, so the second guard shows its effect: maximum health
    // goes from 149 to 161 and the pace from 1950 to 1870, while the experience stays at 40.
    w().isHardMode = true;
    expectStats(*game::createEnemyGuard(w(), 1200, 400, true, 16), {46, 49, 33, 36, 161, 40, 1870});
}

// A level variant applies from its threshold on, before scaling, and its pace wins over hard
// mode's.
TEST_F(RosterTest, ALevelVariantStartsAtItsThresholdAndIsScaled) {
    // Levels 17 and 18 lie on either side of the eyeball's threshold. One level up, the pace drops
    // from 2600 to 2000, a jump that belongs to the variant.
    auto at17 = game::createEnemyEyeBall(w(), 1200, 400, true, 17);
    auto at18 = game::createEnemyEyeBall(w(), 1200, 400, true, 18);
    EXPECT_EQ(at17->def, 32);
    EXPECT_DOUBLE_EQ(at17->attackSpeed, 2600);
    EXPECT_EQ(at18->def, 36);
    EXPECT_EQ(at18->power, 48);
    EXPECT_DOUBLE_EQ(at18->attackSpeed, 2000);
    w().isHardMode = true;
    // Level 17 has no variant pace, so hard mode brings it from 2600 to 2200. Level 18 keeps the
    // variant's 2000.
    EXPECT_DOUBLE_EQ(game::createEnemyEyeBall(w(), 1200, 400, true, 17)->attackSpeed, 2200);
    EXPECT_DOUBLE_EQ(game::createEnemyEyeBall(w(), 1200, 400, true, 18)->attackSpeed, 2000);
}

TEST_F(RosterTest, TheBallPlacedAsABossFightsAsTheBallBossAtOnePaceInBothModes) {
    // The last argument asks for the boss. It changes the unit's type as well as its flag, so code
    // that looks for UnitType::ball won't find this one.
    auto boss = game::createEnemyBall(w(), 1200, 400, true, 4, true);
    EXPECT_EQ(boss->type, game::UnitType::ballBoss);
    EXPECT_TRUE(boss->isBoss);
    EXPECT_EQ(boss->maxHealth, 263);
    EXPECT_EQ(boss->xpValue, 198);
    EXPECT_DOUBLE_EQ(boss->attackSpeed, 1650);
    EXPECT_DOUBLE_EQ(*boss->moveSpeed, 0.55);
    EXPECT_FALSE(boss->patrolWaypoints.empty());
    // Hard mode still raises the boss's health, from 263 to 284, but leaves its experience and its
    // pace alone.
    w().isHardMode = true;
    auto hardBoss = game::createEnemyBall(w(), 1200, 400, true, 4, true);
    EXPECT_EQ(hardBoss->maxHealth, 284);
    EXPECT_EQ(hardBoss->xpValue, 198);
    EXPECT_DOUBLE_EQ(hardBoss->attackSpeed, 1650);

    auto plain = game::createEnemyBall(w(), 1200, 400, true, 4);
    EXPECT_EQ(plain->type, game::UnitType::ball);
    EXPECT_FALSE(plain->isBoss);
}

// Each warden draws its own pace once, 1750 to 1900; hard mode makes every one 1700.
TEST_F(RosterTest, AWardensPaceIsDrawnOnceAndHardModeFixesIt) {
    drawLowest();
    EXPECT_DOUBLE_EQ(game::createEnemyWarden(w(), 1200, 400)->attackSpeed, 1750);
    drawHighest();
    auto warden = game::createEnemyWarden(w(), 1200, 400);
    EXPECT_DOUBLE_EQ(warden->attackSpeed, 1900);
    // With the lowest draw now in force, a pace drawn again during these steps would fall to 1750.
    // Staying at 1900 shows that the unit keeps its first draw.
    drawLowest();
    h.step(5);
    EXPECT_DOUBLE_EQ(warden->attackSpeed, 1900);
    w().isHardMode = true;
    // The highest draw would give 1900 in normal mode, so 1700 can't come from the random range.
    drawHighest();
    EXPECT_DOUBLE_EQ(game::createEnemyWarden(w(), 1200, 400)->attackSpeed, 1700);
}

TEST_F(RosterTest, TheBotBombKeepsItsBaseStatisticsAndStandsWithoutAStateOrPatrol) {
    // The level is recorded as 20, yet health stays at 1 and power and strength at 20, so this
    // kind skips the scaling by level.
    auto bomb = game::createEnemyBotBomb(w(), 1200, 400, true, 20);
    EXPECT_EQ(bomb->level, 20);
    EXPECT_EQ(bomb->maxHealth, 1);
    EXPECT_EQ(bomb->power, 20);
    EXPECT_EQ(bomb->str, 20);
    EXPECT_EQ(bomb->state, EnemyState::none);
    EXPECT_EQ(bomb->sleep, game::Sleep::asleep);
    EXPECT_FALSE(bomb->idle);
    EXPECT_TRUE(bomb->patrolWaypoints.empty());
    EXPECT_FALSE(bomb->listensToCollisions);
    EXPECT_TRUE(bomb->hasHealthBar);
}

TEST_F(RosterTest, AnInitialStateArgumentIsTheStartAndTheHome) {
    // No level is passed for the walker below, so it takes the hero's 7.
    hero().level = 7;
    auto walker = game::createEnemyMinionDark(w(), 1200, 400, true);
    EXPECT_EQ(walker->level, 7);
    EXPECT_EQ(walker->state, EnemyState::patrol);
    EXPECT_EQ(walker->initialState, EnemyState::patrol);
    // The state comes after the level in the argument list, so a level has to be given to reach
    // it.
    auto stander = game::createEnemyScifiArcher(w(), 1200, 400, true, 3, EnemyState::idle);
    EXPECT_EQ(stander->state, EnemyState::idle);
    EXPECT_EQ(stander->initialState, EnemyState::idle);
    // Without a state argument the home stays unset, which is different from holding a default
    // state.
    EXPECT_EQ(game::createEnemyGuard(w(), 1200, 400)->initialState, std::nullopt);
}

// Corners in walking order around the spawn point, every offset within the jitter, both ends
// reached.
TEST_F(RosterTest, PatrolCornersLieWithinTheirJitterAroundTheSquare) {
    drawLowest();
    auto low = game::makePatrolSquare(100, 200, 20, 20, 10);
    drawHighest();
    auto high = game::makePatrolSquare(100, 200, 20, 20, 10);
    // The size is asserted before the loop indexes the corners.
    ASSERT_EQ(low.size(), 4u);
    // The signs walk the square from corner to corner. For the first one, x is 100 - 20 - 10 = 70
    // at the lowest draw and 100 - 20 + 10 = 90 at the highest.
    const double sx[] = {-1, 1, 1, -1}, sy[] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(low[i].x, 100 + 20 * sx[i] - 10);
        EXPECT_DOUBLE_EQ(low[i].y, 200 + 20 * sy[i] - 10);
        EXPECT_DOUBLE_EQ(high[i].x, 100 + 20 * sx[i] + 10);
        EXPECT_DOUBLE_EQ(high[i].y, 200 + 20 * sy[i] + 10);
    }
    platform::rng().seed(3);
    auto a = game::createEnemyShotgun(w(), 1200, 400);
    auto b = game::createEnemyShotgun(w(), 1200, 400);
    // Folding x and y into one number lets a single comparison notice a difference in either
    // coordinate.
    EXPECT_NE(a->patrolWaypoints[0].x + a->patrolWaypoints[0].y * 100,
              b->patrolWaypoints[0].x + b->patrolWaypoints[0].y * 100);
    for (const auto& p : a->patrolWaypoints) {
        // Each corner lies 20 to the left or right of the spawn point, give or take the jitter of
        // 5, hence 15 to 25 once the sign is dropped.
        EXPECT_GE(std::abs(p.x - 1200), 15);
        EXPECT_LE(std::abs(p.x - 1200), 25);  // the shotgunner's jitter is 5
    }
}

// A blow's random addend comes from 1 to the luck; a luck below 1 gives 1 and never less.
TEST_F(RosterTest, ALuckBelowOneStillDrawsFromOneUp) {
    for (int luck : {-3, 0, 1}) {
        // Twenty rolls for each luck, since a single 1 could also come up by chance from a wider
        // range.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(game::rollLuck(luck), 1) << luck;
    }
    for (int i = 0; i < 50; ++i) {
        int v = game::rollLuck(5);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
    }
}

TEST_F(RosterTest, ADerivedSheetKeepsItsOwnSequencesAndTakesTheRestFromItsBase) {
    auto sheet = game::resolveSequenceSet("guardDark");
    EXPECT_EQ(sheet.path, "Characters/GuardDark.png");
    EXPECT_EQ(sheet.sheet.frameWidth, 60);
    // Counting the matches shows that a name appears once in the merged list. A base sequence
    // added beside the sheet's own would make it two.
    int idles = 0;
    for (const auto& s : sheet.sequences) {
        if (s.name == "idle") {
            ++idles;
            EXPECT_DOUBLE_EQ(s.time, 500);
        }
        if (s.name == "up") {
            EXPECT_EQ(s.start, 15);
        }
    }
    EXPECT_EQ(idles, 1);

    // A name the sheet lacks keeps what the sprite shows.
    auto guard = game::createEnemyEyeBall(w(), 1200, 400);
    // The eyeball's sheet has no "idle_right", so the request leaves "idle" showing.
    guard->setSequence("idle_right");
    EXPECT_EQ(guard->sequence(), "idle");
}

// A random part of a sequence's time is drawn for each unit and kept.
TEST_F(RosterTest, ARandomSequenceTimeIsDrawnPerUnit) {
    drawLowest();
    auto a = game::createEnemyGuard(w(), 1200, 400);
    drawHighest();
    auto b = game::createEnemyGuard(w(), 1200, 400);
    // The first guard is read after the draws were switched to the highest and still gives 410, so
    // its time was fixed when it was built. The two ends of the range are 410 and 600.
    EXPECT_DOUBLE_EQ(a->sequenceTime("idle"), 410);
    EXPECT_DOUBLE_EQ(b->sequenceTime("idle"), 600);
}

TEST_F(RosterTest, TheMudCreatureTakesItsLuckFromItsLevelAndItsVariantAtEighteen) {
    // Luck equals the level here, 18 at level 18, and the red toad below follows the same rule
    // with 1 at level 1.
    auto at18 = game::createEnemyMud(w(), 1200, 400, true, 18);
    expectStats(*at18, {50, 41, 37, 32, 137, 37, 2000});
    EXPECT_EQ(at18->luck, 18);
    auto at17 = game::createEnemyMud(w(), 1200, 400, true, 17);
    EXPECT_EQ(at17->power, 46);
    EXPECT_EQ(at17->def, 33);
    EXPECT_DOUBLE_EQ(at17->attackSpeed, 3050);
    EXPECT_EQ(game::createEnemyToadRed(w(), 1200, 400, true, 1)->luck, 1);
    w().isHardMode = true;
    // Hard mode replaces the slow 3050 of level 17 with 2200, but the variant's 2000 at level 18
    // stands.
    EXPECT_DOUBLE_EQ(game::createEnemyMud(w(), 1200, 400, true, 17)->attackSpeed, 2200);
    EXPECT_DOUBLE_EQ(game::createEnemyMud(w(), 1200, 400, true, 18)->attackSpeed, 2000);
}

// Thrown by the huge boss: below the hero's level but never below 1, on sensor feet, and without
// a step of its own until the throw ends.
TEST_F(RosterTest, TheMiniToadIsAThrownSpawnBelowTheHerosLevel) {
    // Two below a hero of level 1 would be -1, so this is the case where the lower limit of 1
    // takes effect.
    hero().level = 1;
    auto toad = game::createEnemyMiniToad(w(), 1200, 400, true);
    EXPECT_EQ(toad->level, 1);
    EXPECT_EQ(toad->maxHealth, 52);
    EXPECT_EQ(toad->state, game::EnemyState::notpatrol);
    EXPECT_TRUE(toad->spawnType);
    // The sensor flag is read from the fixtures computed for the toad's row, not from the body of
    // the toad made above.
    EXPECT_TRUE(game::bodyFixtures(*game::rosterRow("createEnemyMiniToad"))[0].isSensor);
    EXPECT_DOUBLE_EQ(toad->sequenceTime("idle"), 600);
    EXPECT_DOUBLE_EQ(toad->sequenceTime("attack2_left"), 700);
}

TEST_F(RosterTest, TheRedTrashsStrongerVariantCountsOnlyWhenAsked) {
    auto strong = game::createEnemyTrashRed(w(), 1200, 400, true, 1, true);
    EXPECT_EQ(strong->maxHealth, 149);
    EXPECT_EQ(strong->str, 27);
    EXPECT_EQ(strong->power, 26);  // the variant leaves power at its base 20
    EXPECT_DOUBLE_EQ(strong->attackSpeed, 2020);
    auto plain = game::createEnemyTrashRed(w(), 1200, 400, true, 1);
    EXPECT_EQ(plain->maxHealth, 124);
    EXPECT_DOUBLE_EQ(plain->attackSpeed, 2620);
    w().isHardMode = true;
    // Hard mode scales the variant's health from 149 to 161 and its strength from 27 to 29. The
    // variant's pace of 2020 stays, while the plain one goes from 2620 to 2120.
    auto hardStrong = game::createEnemyTrashRed(w(), 1200, 400, true, 1, true);
    EXPECT_EQ(hardStrong->maxHealth, 161);
    EXPECT_EQ(hardStrong->str, 29);
    EXPECT_DOUBLE_EQ(hardStrong->attackSpeed, 2020);
    auto hardPlain = game::createEnemyTrashRed(w(), 1200, 400, true, 1);
    EXPECT_EQ(hardPlain->maxHealth, 134);
    EXPECT_DOUBLE_EQ(hardPlain->attackSpeed, 2120);
}

// The toad sheets name each "attack2_" twice: the first definition is kept, and the double is
// logged once however often the sheet is built.
TEST_F(RosterTest, ASequenceNamedTwiceKeepsItsFirstDefinitionAndIsLoggedOnce) {
    for (int i = 0; i < 3; ++i) {
        auto sheet = game::resolveSequenceSet("toadHider");
        int found = 0;
        for (const auto& s : sheet.sequences) {
            if (s.name != "attack2_down") continue;
            ++found;
            EXPECT_EQ(s.start, 29);
            EXPECT_EQ(s.count, 11);
            EXPECT_DOUBLE_EQ(s.time, 700);
        }
        // The second definition must be dropped, not listed behind the first, so one match is left
        // in each build.
        EXPECT_EQ(found, 1);
    }
    EXPECT_EQ(h.log().count("names \"attack2_down\" twice"), 1);
}

}  // namespace
