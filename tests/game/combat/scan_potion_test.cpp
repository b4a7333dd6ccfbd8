// The scan button picking targets by distance, and the potion button's doses and lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/combat/potion.hpp"
#include "game/combat/scan.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hud_button.hpp"
#include "platform/core/random.hpp"

namespace {

using combat_test::CombatTest;
using platform::ButtonPhase;

class ScanTest : public CombatTest {
  protected:
    void scan(ButtonPhase phase) { game::onScanButton(w(), {.phase = phase}); }
    // A release after the cool-down of the last one.
    void release() {
        scan(ButtonPhase::Ended);
        h.advanceMs(250);
    }
    std::shared_ptr<game::EnemyUnit> unitAt(double dx, double dy,
                                            game::EnemyRow::Role role = game::EnemyRow::Role::Enemy,
                                            const char* type = "guard") {
        return spawn(kindOf(type, {.role = role}), hero().x + dx, hero().y + dy, false);
    }
    std::shared_ptr<game::EnemyUnit> target() { return w().fight.currentTarget.lock(); }
    int radars() {
        int n = 0;
        for (const auto& c : w().layers.worldLayer.lock()->children()) n += c->debugName == "radar";
        return n;
    }
};

// Nearest first, whatever the order of placement, and the release after the farthest drops the
// target; the next starts again from the nearest.
TEST_F(ScanTest, ReleasesStepFromTheNearestToTheFarthestAndThenDropTheTarget) {
    auto far = unitAt(-80, 0);
    auto near = unitAt(30, 0);
    auto middle = unitAt(0, -50);
    const std::vector<std::shared_ptr<game::EnemyUnit>> expected = {near, middle, far, nullptr,
                                                                    near};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        release();
        EXPECT_EQ(target(), expected[i]);
    }
    EXPECT_EQ(w().fight.scanIndex, 1);
}

TEST_F(ScanTest, ATargetThatWalksOffScreenIsPassedOverForTheNearestLeft) {
    auto a = unitAt(30, 0);
    auto b = unitAt(60, 0);
    auto c = unitAt(90, 0);
    release();
    release();
    ASSERT_EQ(target(), b);
    b->x = hero().x + 1000;
    release();
    EXPECT_EQ(target(), a);
    (void)c;
}

// With a single unit on screen the releases toggle it; with none, a release plays "clear"
// (twice when it dropped a target).
TEST_F(ScanTest, ASingleUnitTogglesAndAnEmptyScreenClears) {
    auto only = unitAt(40, 20);
    release();
    EXPECT_EQ(target(), only);
    release();
    EXPECT_EQ(target(), nullptr);
    release();
    EXPECT_EQ(target(), only);

    h.audio().clearCalls();
    only->x = hero().x + 1000;
    release();
    EXPECT_EQ(target(), nullptr);
    EXPECT_EQ(played("clear"), 2);
    h.audio().clearCalls();
    release();
    EXPECT_EQ(played("clear"), 1);
}

// The on-screen rectangle is the visible area centred on the hero, edges excluded; the dead are
// never on screen.
TEST_F(ScanTest, OnScreenMeansStrictlyInsideTheVisibleAreaAroundTheHero) {
    const double halfW = (w().screenRight - w().screenLeft) / 2;
    const double halfH = (w().screenBottom - w().screenTop) / 2;
    struct Case {
        double dx, dy;
        bool dead, onScreen;
    };
    const Case cases[] = {
        {halfW - 1, 0, false, true}, {halfW, 0, false, false},  {-halfW, 0, false, false},
        {0, halfH - 1, false, true}, {0, -halfH, false, false}, {10, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
        auto u = unitAt(c.dx, c.dy);
        u->isDead = c.dead;
        EXPECT_EQ(game::isEnemyOnScreen(w(), *u), c.onScreen);
        u->removeSelf();
    }
}

// Friendly units count like enemies: a deer and a merchant beside a guard.
TEST_F(ScanTest, AnimalsAndTownspeopleAreOfferedLikeEnemies) {
    auto deer = unitAt(20, 0, game::EnemyRow::Role::Animal, "deer");
    auto merchant = unitAt(40, 0, game::EnemyRow::Role::Townsperson, "merchant");
    auto guard = unitAt(60, 0);
    game::cycleScanTarget(w());
    EXPECT_EQ(target(), deer);
    game::cycleScanTarget(w());
    EXPECT_EQ(target(), merchant);
    game::cycleScanTarget(w());
    EXPECT_EQ(target(), guard);
}

// The radar shows on every press; a release counts only after 200 ms of cool-down, never while an
// enemy dies, and the button does nothing at all while the robot is angry.
TEST_F(ScanTest, TheButtonsCoolDownAndItsRefusals) {
    auto a = unitAt(30, 0);
    auto b = unitAt(60, 0);
    scan(ButtonPhase::Began);
    EXPECT_EQ(radars(), 1);
    scan(ButtonPhase::Ended);
    EXPECT_EQ(target(), a);
    EXPECT_FALSE(hero().canDrift);
    EXPECT_FLOAT_EQ(robot().fill.g, 0.3f);
    h.advanceMs(100);
    scan(ButtonPhase::Began);
    EXPECT_EQ(radars(), 2);
    scan(ButtonPhase::Ended);  // cooling down
    EXPECT_EQ(target(), a);
    h.advanceMs(250);
    EXPECT_EQ(radars(), 0);
    EXPECT_TRUE(hero().canDrift);
    EXPECT_FLOAT_EQ(robot().fill.g, 1);

    w().fight.enemyDying = true;
    release();
    EXPECT_EQ(target(), a);
    w().fight.enemyDying = false;

    robot().angry = true;
    scan(ButtonPhase::Began);
    EXPECT_EQ(radars(), 0);
    release();
    EXPECT_EQ(target(), a);
    robot().angry = false;
    release();
    EXPECT_EQ(target(), b);
}

// ---- The potion

class PotionTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        ASSERT_EQ(hero().maxHealth, 210);  // a new game's hero
        hero().potionCapacity = 3;
    }
    void potion(ButtonPhase phase) { game::onPotionButton(w(), {.phase = phase}); }
    void press() {
        potion(ButtonPhase::Began);
        potion(ButtonPhase::Ended);
    }
    // Presses and waits for the heal and the lock to pass.
    void drink() {
        press();
        h.advanceMs(600);
    }
};

// A level 1 hero (maximum 210) heals 126 plus 1 to 21 with a normal dose and 168 plus 1 to 21
// with a larger one, never above his maximum; the number shows what the dose was.
TEST_F(PotionTest, TheDosesHealTheirShareOfTheMaximumAndStopAtIt) {
    struct Case {
        const char* what;
        bool larger;
        bool highest;
        double from, heals;
    };
    const Case cases[] = {
        {"normal, lowest draw", false, false, 10, 127},
        {"normal, highest draw", false, true, 10, 147},
        {"larger, lowest draw", true, false, 10, 169},
        {"larger, highest draw", true, true, 10, 189},
        {"capped", false, false, 200, 127},
    };
    w().gameData.set("ability", "healPotionLv2", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool highest = c.highest;
        platform::rng().script([highest](int lo, int hi) { return highest ? hi : lo; });
        hero().potionCapacity = 1;
        hero().health = c.from;
        hero().biggerDrink = c.larger;
        drink();
        EXPECT_DOUBLE_EQ(hero().health, std::min(210.0, c.from + c.heals));
        EXPECT_EQ(hero().potionCapacity, 0);
        EXPECT_FALSE(hero().biggerDrink);
        auto* number = dynamic_cast<platform::Text*>(findInView("damageNumber"));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), std::to_string(static_cast<int>(c.heals)));
        number->removeSelf();
        EXPECT_EQ(played("buff"), 1);
        h.audio().clearCalls();
    }
}

// The heal lands 500 ms after the release; the potion is spent at once and the button's label
// shows what is left.
TEST_F(PotionTest, APotionIsSpentAtOnceAndHealsHalfASecondLater) {
    hero().health = 10;
    press();
    EXPECT_EQ(hero().potionCapacity, 2);
    EXPECT_EQ(w().hud.potionButton.lock()->options().label, "2");
    ASSERT_NE(findInView("drinkEffect"), nullptr);
    h.advanceMs(480);
    EXPECT_DOUBLE_EQ(hero().health, 10);
    h.advanceMs(40);
    EXPECT_GT(hero().health, 10);
    h.advanceMs(60);
    EXPECT_EQ(findInView("drinkEffect"), nullptr);
    EXPECT_TRUE(hero().canDrink);
}

// A full meter without the upgrade heals the normal dose and stays set for the next drink once
// the upgrade is owned.
TEST_F(PotionTest, AFullMeterWaitsForTheUpgrade) {
    platform::rng().script([](int lo, int) { return lo; });
    hero().health = 10;
    hero().biggerDrink = true;
    drink();
    EXPECT_DOUBLE_EQ(hero().health, 137);
    EXPECT_TRUE(hero().biggerDrink);
    w().gameData.set("ability", "healPotionLv2", true);
    hero().health = 10;
    drink();
    EXPECT_DOUBLE_EQ(hero().health, 179);
    EXPECT_FALSE(hero().biggerDrink);
}

// While a drink runs (550 ms) another press does nothing and the potion stays; with none left, a
// release that never began or a cancelled press, nothing happens either. A hero who dies meanwhile
// is not healed.
TEST_F(PotionTest, TheDrinkLocksTheButtonAndRefusalsSpendNothing) {
    hero().health = 10;
    press();
    h.advanceMs(300);
    press();
    EXPECT_EQ(hero().potionCapacity, 2);
    h.advanceMs(300);
    press();
    EXPECT_EQ(hero().potionCapacity, 1);
    h.advanceMs(600);

    potion(ButtonPhase::Ended);  // no "began" before it
    EXPECT_EQ(hero().potionCapacity, 1);
    potion(ButtonPhase::Began);
    h.step(5);
    potion(ButtonPhase::Cancelled);
    EXPECT_FALSE(hero().isDrinkCharging);
    EXPECT_DOUBLE_EQ(hero().drinkChargeLevel, 0);
    EXPECT_EQ(hero().potionCapacity, 1);
    w().fight.drinkButtonBegan = false;

    const double health = hero().health;
    press();
    hero().isDead = true;
    h.advanceMs(600);
    EXPECT_EQ(hero().potionCapacity, 0);
    EXPECT_DOUBLE_EQ(hero().health, health);
    hero().isDead = false;
    EXPECT_TRUE(hero().canDrink);
    press();
    EXPECT_EQ(hero().potionCapacity, 0);
    EXPECT_EQ(findInView("drinkEffect"), nullptr);
}

}  // namespace
