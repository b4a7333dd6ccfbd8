// The hero's and the enemies' statistics, and the health-bar pass over the enemy list.
#include "game/hero/stat_formulas.hpp"
#include "game/roster/enemy_stats.hpp"

#include <gtest/gtest.h>

#include "game/records/enemy_unit.hpp"
#include "support/log_capture.hpp"
#include "world_fixture.hpp"

namespace {

using world_test::WorldTest;

// One expected row per hero level, read by position, so the order of these fields must match the
// rows of the table below. The last column belongs to the robot, whose power is scaled in the same
// call as the hero's statistics.
struct HeroRow {
    int level, maxHealth, maxStamina, str, def, gear, power, robotPower;
};

TEST_F(WorldTest, HeroStatisticsFollowTheLevel) {
    enterWorld();
    // Fractions are cut off, not rounded. At level 10 the health is (175 + 9) x 1.2 = 220.8,
    // giving 220, and the robot's power is (7 + 9) x 1.1 = 17.6, giving 17.
    const HeroRow rows[] = {
        {1, 210, 64, 27, 16, 2, 3, 7},     {2, 211, 66, 28, 18, 3, 4, 8},
        {5, 214, 70, 32, 21, 5, 6, 12},    {10, 220, 78, 38, 27, 9, 10, 17},
        {20, 232, 93, 50, 39, 17, 18, 28}, {30, 244, 108, 62, 51, 25, 26, 39},
    };
    for (const HeroRow& r : rows) {
        SCOPED_TRACE(r.level);
        hero().level = r.level;
        // Health, stamina and speed factor start at values the call could not leave by accident: 5
        // is far below every maximum, 0 must be refilled, and 1.8 must come back as 1.
        hero().health = 5;
        hero().stamina = 0;
        w().party.heroSpeedFactor = 1.8;
        game::scaleHeroStats(w(), hero());
        EXPECT_EQ(hero().maxHealth, r.maxHealth);
        EXPECT_EQ(hero().maxStamina, r.maxStamina);
        EXPECT_EQ(hero().str, r.str);
        EXPECT_EQ(hero().def, r.def);
        EXPECT_EQ(hero().gear, r.gear);
        EXPECT_EQ(hero().power, r.power);
        EXPECT_EQ(robot().power, r.robotPower);
        EXPECT_DOUBLE_EQ(hero().stamina, r.maxStamina);  // every call refills the stamina
        EXPECT_DOUBLE_EQ(hero().health, 5);              // and leaves the health alone
        EXPECT_DOUBLE_EQ(w().party.heroSpeedFactor, 1);
    }
}

// Levels of 2147483500 or 1e308 overflowed the statistics (signed overflow, a double too large
// for an int); the save's repair brings them to the highest level first.
TEST(HeroStats, AbsurdLevelsInASaveGiveTheStatisticsOfTheHighestLevel) {
    constexpr int top = game::kMaxSavedLevel;
    // Each kind of overflow is tried with both signs: integers near the limits of an int, and
    // doubles far beyond them.
    for (const nlohmann::json& level : {nlohmann::json(2147483500), nlohmann::json(1e308),
                                        nlohmann::json(-2147483000), nlohmann::json(-1e308)}) {
        SCOPED_TRACE(level.dump());
        world_test::WorldRun run;
        run.writeSave(1, world_test::WorldRun::record({{"hero", "level", level}}));
        run.enterWorld();
        // The sign of the damaged level picks the bound it lands on: the positive ones become the
        // top level, the negative ones level 1, where the formulas below give 210, 64 and 7.
        const int l = level.get<double>() > 0 ? top : 1;
        EXPECT_EQ(run.hero().level, l);
        EXPECT_EQ(run.hero().maxHealth, static_cast<int>((175 + l - 1) * 1.2));
        EXPECT_EQ(run.hero().maxStamina, static_cast<int>(63 + l * 1.5));
        EXPECT_EQ(run.robot().power, static_cast<int>((7 + l - 1) * 1.1));
        // Exactly one clamp is logged, so the level is the only value of the record that needed
        // one.
        EXPECT_EQ(run.h.log().count("clamped"), 1);
        // An enemy of the hero's level scales without overflowing either.
        auto enemy = run.spawn(
            world_test::WorldRun::kindOf(game::UnitType::guard, {.power = 40, .maxHealth = 300}),
            300, 100);
        EXPECT_EQ(enemy->level, l);
        EXPECT_GT(enemy->maxHealth, 0);
    }
}

TEST_F(WorldTest, SwordAndArmourFollowTheirLevelsAndKeepTheSavedValueOutsideOneToSix) {
    enterWorld();
    // Sword and armour share this table, indexed by level - 1: level 1 gives 12 and level 6 gives
    // 30.
    const int powers[] = {12, 16, 19, 22, 26, 30};
    for (int level = 1; level <= 6; ++level) {
        w().party.swordLevel = w().party.armorLevel = level;
        game::scaleHeroStats(w(), hero());
        EXPECT_EQ(w().party.swordPower, powers[level - 1]);
        EXPECT_EQ(w().party.armorDefense, powers[level - 1]);
    }
    for (int level : {0, 7, -1}) {
        SCOPED_TRACE(level);
        w().party.swordLevel = w().party.armorLevel = level;
        // The saved values are set again in each round. Neither 10 nor 9 is in the table, and they
        // differ from each other, so a table lookup or a mix-up of sword and armour would show.
        w().party.swordPower = 10;
        w().party.armorDefense = 9;
        game::scaleHeroStats(w(), hero());
        EXPECT_EQ(w().party.swordPower, 10);
        EXPECT_EQ(w().party.armorDefense, 9);
    }
}

TEST(EnemyStats, ScaleByLevelWithTheHardModeFactorAndDoublePrecisionFloors) {
    struct Row {
        int base, level;
        bool hard;
        int scaled;
    };
    // Each statistic is floor((base + level - 1) x factor), with 1.3 normally and 1.4 in hard
    // mode. Base 40 at level 6 makes 45, hence 58 (from 58.5) or 62. A formula that rounds, or
    // that gets exactly 63 or 119 from the hard rows, fails here.
    const Row rows[] = {
        {10, 1, false, 13}, {10, 5, false, 18},  // floor(14 x 1.3)
        {45, 1, true, 62},                       // 45 x 1.4 is just below 63 in double precision
        {85, 1, true, 118}, {40, 6, true, 62},  {40, 6, false, 58},
    };
    game::GameContext ctx;
    game::World ws(ctx);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.base << " at level " << r.level << " hard " << r.hard);
        ws.isHardMode = r.hard;
        auto sheet = std::make_shared<platform::ImageSheet>("x.png", platform::SheetOptions{});
        game::EnemyUnit e(sheet, {});
        e.level = r.level;
        // One base for all six fields lets a single expected number serve every statistic. Only
        // the experience parts from it in hard mode.
        e.power = e.str = e.def = e.gear = e.maxHealth = e.xpValue = r.base;
        game::scaleEnemyStats(ws, e);
        for (double stat : {e.power, e.str, e.def}) EXPECT_DOUBLE_EQ(stat, r.scaled);
        for (int stat : {e.gear, e.maxHealth}) EXPECT_EQ(stat, r.scaled);
        // Scaling also fills the health up to the new maximum, which was never set by hand here.
        EXPECT_DOUBLE_EQ(e.health, r.scaled);
        // Hard mode gives no extra experience.
        EXPECT_EQ(e.xpValue, static_cast<int>(std::floor((r.base + r.level - 1) * 1.3)));
    }

    // One line tells what came of it, the statistics after scaling.
    testing_support::LogCapture log;
    ws.isHardMode = false;
    auto sheet = std::make_shared<platform::ImageSheet>("x.png", platform::SheetOptions{});
    game::EnemyUnit guard(sheet, {});
    guard.type = game::UnitType::guard;
    guard.level = 16;
    guard.power = 18;
    guard.str = 20;
    guard.def = 9;
    guard.gear = 11;
    guard.maxHealth = 100;
    game::scaleEnemyStats(ws, guard);
    // At level 16 each base grows by 15 before the factor: power (18 + 15) x 1.3 = 42.9 gives 42,
    // and health (100 + 15) x 1.3 = 149.5 gives 149. Comparing the whole list also proves that
    // nothing else was logged.
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"Lv16 Power=42 str=45 def31 gear33 Hp149 type=guard"});
}

TEST_F(WorldTest, TheHealthBarPassDropsGoneEntriesAndUnitsWithoutABar) {
    enterWorld();
    auto a = spawn(kindOf(game::UnitType::guard), 300, 100);
    auto gone = spawn(kindOf(game::UnitType::wizard), 320, 100);
    auto b = spawn(kindOf(game::UnitType::guard), 340, 100);
    auto smith = spawn(
        kindOf(game::UnitType::blacksmith, {.role = game::EnemyRow::Role::Townsperson}), 400, 100);
    auto deer =
        spawn(kindOf(game::UnitType::deer, {.role = game::EnemyRow::Role::Animal}), 420, 100);
    // Every spawned unit enters the list, townsperson and animal included; it is the pass that
    // drops them later.
    ASSERT_EQ(w().screen.enemyList.size(), 5u);
    // The local pointer still holds the unit, so its list entry can be locked after the removal.
    // The pass has to notice the removal itself, not an expired reference.
    gone->removeSelf();
    // Only at the next frame's pass, not at once.
    EXPECT_EQ(w().screen.enemyList.size(), 5u);
    // Moving the guard before the step shows that the pass places the bar by his current position:
    // 310 - 18 / 2 = 301, where his old place would give 291.
    a->x = 310;
    h.step();
    ASSERT_EQ(w().screen.enemyList.size(), 2u);
    // The two guards that stay keep their order, although entries between and after them were
    // dropped.
    EXPECT_EQ(w().screen.enemyList[0].lock(), a);
    EXPECT_EQ(w().screen.enemyList[1].lock(), b);
    // The 18-unit bar is centred on the guard.
    EXPECT_DOUBLE_EQ(a->healthBarGroup.lock()->x, 301);
}

}  // namespace
