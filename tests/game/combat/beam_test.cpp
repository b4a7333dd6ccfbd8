// The beam: its reach and removals, the first hit and the repeating hits, and what it spares.
#include "game/combat/beam.hpp"

#include <gtest/gtest.h>

#include "game/combat/laser.hpp"
#include "game/records/enemy_unit.hpp"
#include "platform/core/engine.hpp"
#include "shots_fixture.hpp"

namespace {

using shots_test::ShotTest;

class BeamTest : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        w().gameData.set("ability", "beam", true);
        robot().power = 20;
        drawLowest();
    }
    void fireBeam() { press(game::onLaserButton, 16); }
    platform::DisplayObject* inMain2(const std::string& name) {
        for (const auto& c : w().layers.main2Group.lock()->children()) {
            if (c->debugName == name && !c->isRemoved()) return c.get();
        }
        return nullptr;
    }
    // How much more health the unit has lost at each of these moments from now.
    std::vector<double> lossesAt(game::EnemyUnit& e, std::initializer_list<double> ms) {
        std::vector<double> out;
        const double full = e.health;
        double elapsed = 0;
        for (double t : ms) {
            h.advanceMs(t - elapsed);
            elapsed = t;
            out.push_back(full - e.health);
        }
        return out;
    }
};

// The hit area reaches 149 units along the aim from where it was fired and stays there; a unit
// in it is hit at the touch and then every 250 ms for a second, the same damage each time.
TEST_F(BeamTest, AUnitInTheBeamIsHitAtTheTouchThenEvery250MsUntilASecondHasPassed) {
    auto near = target(kindOf(game::UnitType::guard), 100);
    near->def = 4;
    near->attackSpeed = 100000;  // it holds its blows (a lunge makes it invincible) meanwhile
    auto beyond = spawn(kindOf(game::UnitType::guard), hero().x + 200, hero().y, false);
    const double d = 20 * 1.2 + 0 + 1 - 4;  // no upgrade, the lowest roll
    fireBeam();
    for (int i = 0; i < 10 && near->health == near->maxHealth; ++i) h.step();
    EXPECT_DOUBLE_EQ(near->maxHealth - near->health, d);
    EXPECT_TRUE(near->isAggro);
    EXPECT_EQ(w().fight.currentTarget.lock(), near);

    // From the touch: a hit every 250 ms, the last a second after it, then no more.
    const auto losses = lossesAt(*near, {120, 270, 520, 770, 1020, 1300, 1600});
    EXPECT_DOUBLE_EQ(losses[0], 0);
    EXPECT_DOUBLE_EQ(losses[1], d);
    EXPECT_DOUBLE_EQ(losses[3], 3 * d);
    EXPECT_DOUBLE_EQ(losses[4], 4 * d);
    EXPECT_DOUBLE_EQ(losses[6], 4 * d);
    EXPECT_FALSE(near->damageTimer);
    EXPECT_DOUBLE_EQ(beyond->health, beyond->maxHealth);  // out of the beam's reach
}

TEST_F(BeamTest, TheHitAreaGoesAfter1200MsAndTheRayAndTheRobotsStandstillAfter1500) {
    fireBeam();
    EXPECT_TRUE(robot().isBeaming);
    ASSERT_TRUE(inMain2("beamHitArea"));
    ASSERT_TRUE(inMain2("robotBeam"));
    h.advanceMs(1150);
    EXPECT_TRUE(inMain2("beamHitArea"));
    h.advanceMs(100);
    EXPECT_FALSE(inMain2("beamHitArea"));
    EXPECT_TRUE(inMain2("robotBeam"));
    EXPECT_TRUE(robot().isBeaming);
    h.advanceMs(300);
    EXPECT_FALSE(inMain2("robotBeam"));
    EXPECT_FALSE(robot().isBeaming);
}

TEST_F(BeamTest, TheBeamKillsAnimalsAndSparesRocketActivatorsAndShieldedUnits) {
    auto deer = spawn(kindOf(game::UnitType::deer, {.role = game::EnemyRow::Role::Animal}),
                      hero().x + 60, hero().y);
    auto rocket = spawn(kindOf(game::UnitType::rocketActivator), hero().x + 80, hero().y, false);
    auto shielded = spawn(kindOf(game::UnitType::guard), hero().x + 100, hero().y, false);
    shielded->shielded = true;
    w().fight.currentTarget.reset();
    hero().dx = 1;  // the beam goes the hero's way: right
    hero().dy = 0;
    fireBeam();
    h.step(2);
    EXPECT_LE(deer->health, 0);  // its whole health
    EXPECT_DOUBLE_EQ(rocket->health, rocket->maxHealth);
    EXPECT_DOUBLE_EQ(shielded->health, shielded->maxHealth);
    EXPECT_FALSE(shielded->isAggro);
    EXPECT_FALSE(shielded->damageTimer);
}

// A second beam's hits take over at once with its own damage, and end when the first touch's
// second runs out.
TEST_F(BeamTest, ASecondBeamReplacesTheFirstsHitsWhichEndWithTheFirstTouchsSecond) {
    auto e = spawn(kindOf(game::UnitType::guard), hero().x + 300, hero().y, false);
    const double full = e->health;
    game::startBeamHits(w(), *e, 5);
    h.advanceMs(400);  // one tick of 5
    EXPECT_DOUBLE_EQ(full - e->health, 5);
    game::startBeamHits(w(), *e, 7);
    h.advanceMs(900);  // ticks at 650 and 900 of 7; the first's end at 1000 stops them
    EXPECT_DOUBLE_EQ(full - e->health, 5 + 7 + 7);
    h.advanceMs(600);
    EXPECT_DOUBLE_EQ(full - e->health, 19);
}

TEST_F(BeamTest, TheRepeatingHitsEndForGoodWhenTheUnitTurnsInvincibleOrDies) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dies" : "turns invincible");
        auto e = spawn(kindOf(game::UnitType::guard), hero().x + 300, hero().y, false);
        const double full = e->health;
        game::startBeamHits(w(), *e, 5);
        h.advanceMs(260);
        (dies ? e->isDead : e->isInvinsible) = true;
        h.advanceMs(260);
        EXPECT_FALSE(e->damageTimer);
        (dies ? e->isDead : e->isInvinsible) = false;
        h.advanceMs(500);
        EXPECT_DOUBLE_EQ(full - e->health, 5);
        e->removeSelf();
    }
}

}  // namespace
