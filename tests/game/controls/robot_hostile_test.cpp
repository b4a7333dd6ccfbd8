// The angry robot: one shooting timer, its ammunition, and its shots striking the hero's hurt
// box unless he dodges.
#include "game/combat/robot_hostile.hpp"
#include "controls_fixture.hpp"

namespace {

using controls_test::ControlsTest;

// Puts the robot 40 units to the hero's left at the same height, so a shot has a short, level path
// to him.
class HostileRobotTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        hero().health = hero().maxHealth;
        robot().x = hero().x - 40;
        robot().y = hero().y;
        robot().isBeaming = true;  // it stays where it is put
    }
    int shots() { return countNamed(*w().layers.worldLayer.lock(), "robotShot"); }
    // Takes the first match in child order, or an empty reference when no shot is in the layer.
    platform::ObjRef firstShot() {
        for (const auto& c : w().layers.worldLayer.lock()->children()) {
            if (c->debugName == "robotShot") return c;
        }
        return {};
    }
};

// A second running timer would spend two bullets by 800 ms, leaving 1 instead of 2.
TEST_F(HostileRobotTest, AShotStrikesTheHurtBoxOnceAndIsGone) {
    w().party.currentBullets = 3;
    game::angryRobot(w());
    game::angryRobot(w());  // still one timer
    h.advanceMs(800);
    EXPECT_EQ(w().party.currentBullets, 2);
    // Read after the shot has left but before it lands, so the drop below comes from the hit.
    double before = hero().health;
    h.advanceMs(200);
    EXPECT_LT(hero().health, before);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(w().party.currentBullets, 2);

    game::normalRobot(w());
    // With the limit equal to the count, a refill cannot hide a bullet spent after the robot calms
    // down.
    w().party.bulletLimit = 2;  // nothing refills meanwhile
    h.advanceMs(2000);
    EXPECT_EQ(w().party.currentBullets, 2);
    EXPECT_EQ(shots(), 0);
    EXPECT_FALSE(robot().angry);
}

TEST_F(HostileRobotTest, ADashingHeroIsNotHitAndTheShotFliesOn) {
    w().party.currentBullets = 3;
    hero().isDashing = true;
    game::angryRobot(w());
    h.advanceMs(800);
    double before = hero().health;
    h.advanceMs(150);
    EXPECT_DOUBLE_EQ(hero().health, before);
    EXPECT_EQ(shots(), 1);
    // Follows this one shot, because the robot stays angry and fires again around 1600 ms, which
    // would spoil a count.
    auto shot = firstShot();
    h.advanceMs(780);  // about 950 ms old
    EXPECT_TRUE(platform::alive(shot));
    h.advanceMs(100);
    EXPECT_FALSE(platform::alive(shot));  // gone after its second
}

TEST_F(HostileRobotTest, WithoutAmmunitionItFiresNothingAndTriesAgainLater) {
    w().party.currentBullets = 0;
    w().party.bulletLimit = 0;  // nothing refills meanwhile
    game::angryRobot(w());
    h.advanceMs(820);
    EXPECT_EQ(shots(), 0);
    w().party.currentBullets = 1;
    w().party.bulletLimit = 1;
    // Dashing keeps the second attempt's shot from being used up on the hero before it is counted.
    hero().isDashing = true;
    h.advanceMs(800);
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(w().party.currentBullets, 0);
}

}  // namespace
