// Every constructor of the roster, walked as a table: what each unit is made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "game/roster/constructors.hpp"
#include "platform/physics/physics_world.hpp"
#include "roster_fixture.hpp"

namespace {

using game::EnemyRow;
using Role = EnemyRow::Role;
using roster_test::RosterTest;

// The few bodies the text makes otherwise than their form's rule.
const std::set<std::string> kSensorFeet = {"createEnemyMiniToad"};
// Looked up by constructor name, and only for Role::Enemy rows: their second fixture is expected
// to be solid where other fighters have a sensor.
const std::set<std::string> kSolidHurt = {"createEnemyDarkHunter", "createEnemyPanda",
                                          "createEnemyHuge"};
// Wider than kSolidHurt: the two activators are static as well, yet their hurt element is still
// expected to be a sensor. A new static fighter must be named here or the table test fails on its
// body type.
const std::set<std::string> kStaticFighters = {
    "createEnemyBallTankActivator", "createEnemyRocketActivator", "createEnemyDarkHunter",
    "createEnemyPanda", "createEnemyHuge"};

// Level 1 adds nothing to the base and each further level adds one before the factor applies, so a
// base of 100 at level 12 in normal mode gives 111 x 1.3 = 144.3, floored to 144. The product is a
// double and may fall just under a whole number: 45 x 1.4 gives 62, not 63.
int scaled(int base, int level, double factor) {
    return static_cast<int>(std::floor((base + level - 1) * factor));
}

TEST(RosterRows, EachConstructorHasOneRow) {
    std::set<std::string_view> names;
    for (const EnemyRow* row : game::rosterRows()) {
        EXPECT_FALSE(row->constructor.empty()) << row->type;
        EXPECT_TRUE(names.insert(row->constructor).second) << row->constructor << " twice";
        // Compares addresses, so the lookup must return the very row in the table and not an equal
        // copy.
        EXPECT_EQ(game::rosterRow(row->constructor), row);
    }
}

// Element 1 the feet, element 2 the hurt element; fighters stand on solid feet and are hit
// through a sensor, animals are sensors throughout, townspeople are a talk range around a solid
// base. No dynamic body weighs nothing.
TEST(RosterRows, BodiesAreFeetThenHurtWithTheirFormsSensors) {
    for (const EnemyRow* row : game::rosterRows()) {
        const std::string name(row->constructor);
        auto fixtures = game::bodyFixtures(*row);
        // Stops the test here on a mismatch, because both fixtures are indexed below.
        ASSERT_EQ(fixtures.size(), 2u) << name;
        bool feetSensor = row->role != Role::Enemy || kSensorFeet.count(name);
        // Townspeople match neither branch, so their second fixture, the base, is expected to be
        // solid while their first is a sensor.
        bool hurtSensor =
            row->role == Role::Animal || (row->role == Role::Enemy && !kSolidHurt.count(name));
        EXPECT_EQ(fixtures[0].isSensor, feetSensor) << name;
        EXPECT_EQ(fixtures[1].isSensor, hurtSensor) << name;
        for (const auto& f : fixtures) {
            EXPECT_GT(f.density, 0) << name;
            EXPECT_GE(f.friction, 0) << name;
        }
    }
}

class RosterTableTest : public RosterTest, public ::testing::WithParamInterface<bool> {};

// Placed at level 12 (below every level variant), each unit has its row's type, a body, its
// lists, and statistics scaled from its row by 1.3 (1.4 in hard mode; experience always 1.3).
TEST_P(RosterTableTest, EveryConstructorPlacesItsUnitScaledAndListed) {
    const bool hard = GetParam();
    w().isHardMode = hard;
    const double f = hard ? 1.4 : 1.3;
    // Pins every random draw to its low end, which lets the attack speed below be checked as an
    // exact value.
    drawLowest();
    for (const EnemyRow* row : game::rosterRows()) {
        const std::string name(row->constructor);
        auto u = place(row->constructor, {.level = 12});
        ASSERT_TRUE(u) << name;
        EXPECT_EQ(u->type, row->type) << name;
        ASSERT_TRUE(platform::physics().hasBody(*u)) << name;
        const bool staticBody = row->role == Role::Townsperson || kStaticFighters.count(name);
        EXPECT_EQ(platform::physics().bodyType(*u) == platform::BodyType::Static, staticBody)
            << name;
        EXPECT_TRUE(platform::physics().isFixedRotation(*u)) << name;
        EXPECT_TRUE(listed(w().screen.enemyList, u.get())) << name;
        EXPECT_EQ(listed(w().fight.timeScaledList, u.get()), row->role != Role::Townsperson)
            << name;

        switch (row->role) {
            case Role::Enemy: {
                EXPECT_TRUE(u->isEnemy) << name;
                EXPECT_TRUE(u->hasHealthBar) << name;
                ASSERT_TRUE(u->timers) << name;
                EXPECT_TRUE(u->timers->empty()) << name;
                const int l = u->level;
                // Rows with the alwaysOne rule ignore the 12 passed in; at level 1 the scaling
                // below is the bare base times the factor.
                EXPECT_EQ(l, row->levelRule == game::LevelRule::alwaysOne ? 1 : 12) << name;
                // An unscaled row keeps its health as written, and the break skips all the
                // remaining statistics checks for it.
                if (!row->scaled) {
                    EXPECT_EQ(u->maxHealth, row->maxHealth) << name;
                    break;
                }
                EXPECT_EQ(u->power, scaled(row->power, l, f)) << name;
                // A hard-mode value replaces the base before level and factor apply, so it is
                // scaled too; a row without one scales its normal base by 1.4.
                EXPECT_EQ(u->str, scaled(row->hard.str && hard ? *row->hard.str : row->str, l, f))
                    << name;
                EXPECT_EQ(u->def, scaled(row->hard.def && hard ? *row->hard.def : row->def, l, f))
                    << name;
                EXPECT_EQ(u->gear,
                          scaled(row->hard.gear && hard ? *row->hard.gear : row->gear, l, f))
                    << name;
                EXPECT_EQ(u->maxHealth, scaled(row->maxHealth, l, f)) << name;
                EXPECT_EQ(u->xpValue, scaled(row->xpValue, l, 1.3)) << name;
                EXPECT_DOUBLE_EQ(u->health, u->maxHealth) << name;
                // Attack speed takes neither level nor factor. The low end of the random part is
                // added to the base, but a hard-mode value replaces the whole sum.
                const double base = row->attackSpeed + row->attackSpeedRandom.first;
                EXPECT_DOUBLE_EQ(u->attackSpeed, hard ? row->hard.attackSpeed.value_or(base) : base)
                    << name;
                break;
            }
            case Role::Animal:
                EXPECT_TRUE(u->isEnemy && u->isFriendly) << name;
                EXPECT_EQ(u->kind, game::UnitKind::animal) << name;
                EXPECT_DOUBLE_EQ(u->health, 1) << name;
                EXPECT_FALSE(u->hasHealthBar) << name;
                break;
            case Role::Townsperson:
                EXPECT_FALSE(u->isEnemy) << name;
                EXPECT_TRUE(u->isFriendly) << name;
                EXPECT_FALSE(u->hasHealthBar) << name;
                // Townspeople have no timers at all, whereas a fresh enemy has a list that is
                // present but empty.
                EXPECT_FALSE(u->timers) << name;
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NormalAndHard, RosterTableTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Hard" : "Normal"; });

}  // namespace
