// The sword's moves and the dodge: the combo with its buffer and reset, the charge strike, and
// the dodge with its refusals.
#include "game/combat/sword_moves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "combat_fixture.hpp"
#include "game/combat/dodge.hpp"
#include "game/combat/hit_feedback.hpp"
#include "platform/core/engine.hpp"

namespace {

using combat_test::CombatTest;
using platform::ButtonPhase;

constexpr double kFrame = platform::Engine::kFrameMs;

class SwordTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        hero().maxStamina = 1000;
        hero().stamina = 1000;
        hero().direction = game::Direction::right;
    }

    static platform::ButtonEvent event(ButtonPhase phase) { return {.phase = phase}; }
    void attack(ButtonPhase phase) { game::onAttackButton(w(), event(phase)); }
    void dodge(ButtonPhase phase) { game::onDodgeButton(w(), event(phase)); }
    // A quick tap of the attack button, as the key "a" sends it.
    void press() {
        attack(ButtonPhase::Began);
        attack(ButtonPhase::Ended);
    }
    // Holds the attack button for `frames` game frames, then lets go.
    void hold(int frames) {
        attack(ButtonPhase::Began);
        h.step(frames);
        attack(ButtonPhase::Ended);
    }

    double now() { return platform::timers().now(); }
    // Runs frames until `done` holds; the time it took, or a huge number.
    double msUntil(const std::function<bool()>& done, double limitMs = 5000) {
        const double start = now();
        while (!done()) {
            if (now() - start > limitMs) return 1e9;
            h.step();
        }
        return now() - start;
    }
    void waitIdle() {
        ASSERT_LT(msUntil([&] { return !hero().isAttacking() && !hero().dashing(); }), 1e9);
        h.advanceMs(50);
    }
    platform::Point velocity() { return platform::physics().linearVelocity(hero()); }
    int attackBoxes() {
        int n = 0;
        for (const auto& c : w().layers.worldLayer.lock()->children()) {
            n += c->debugName == "AttackBox" && !c->isRemoved();
        }
        return n;
    }
};

// Presses made while a step runs wait for its end: the steps follow each other at 0, 220 and
// 450 ms and the hero is idle again at 820, each within a frame of the step's own length.
TEST_F(SwordTest, ThreeQuickPressesSwingTheThreeStepsBackToBack) {
    const double start = now();
    press();
    EXPECT_EQ(hero().attackCounter, 1);
    EXPECT_TRUE(hero().firstAttack);
    EXPECT_EQ(hero().sequence(), "attack_right");
    EXPECT_EQ(attackBoxes(), 1);
    EXPECT_EQ(played("attack"), 1);
    EXPECT_DOUBLE_EQ(hero().stamina, 1000 - 6);

    h.advanceMs(60);
    press();  // buffered
    EXPECT_EQ(hero().attackCounter, 1);
    EXPECT_TRUE(w().fight.attackBuffered);
    msUntil([&] { return hero().attackCounter == 2; });
    EXPECT_NEAR(now() - start, 220, kFrame);
    EXPECT_FALSE(hero().firstAttack);
    EXPECT_EQ(hero().sequence(), "attack2_right");

    h.advanceMs(60);
    press();
    const double second = now() - start;
    msUntil([&] { return hero().attackCounter == 0; });
    EXPECT_TRUE(hero().isAttacking());
    EXPECT_EQ(hero().sequence(), "attack3_right");
    EXPECT_NEAR(now() - start, 450, 2 * kFrame);
    EXPECT_GT(now() - start, second);
    const double third = now();

    msUntil([&] { return !hero().isAttacking(); });
    EXPECT_NEAR(now() - third, 370, kFrame);
    EXPECT_NEAR(now() - start, 820, 3 * kFrame);
    EXPECT_EQ(hero().sequence(), "idle_right");
}

// A buffered press lives 210 ms from its own press, and the first of two presses clears the flag
// for both: pressed 120 and 270 ms into a third step (370 ms), nothing is replayed at its end.
TEST_F(SwordTest, ABufferedPressExpiresAfter210MsCountedFromTheFirstPress) {
    hero().attackCounter = 2;
    press();  // the third step
    ASSERT_EQ(hero().attackCounter, 0);
    h.advanceMs(120);
    press();
    const double first = now();
    h.advanceMs(150);
    press();
    const double second = now();
    EXPECT_TRUE(w().fight.attackBuffered);
    msUntil([&] { return !w().fight.attackBuffered; });
    EXPECT_NEAR(now() - first, 210, kFrame);
    EXPECT_NEAR(now() - second, 60, kFrame);
    msUntil([&] { return !hero().isAttacking(); });
    h.step();
    EXPECT_FALSE(hero().isAttacking());
    EXPECT_EQ(hero().attackCounter, 0);
}

// The counter falls back 950 ms after a first step unless a third step came: a first and a
// second step, a second's pause, and the next press is a first step again.
TEST_F(SwordTest, APauseOfASecondAfterAFirstStepStartsTheComboAgain) {
    press();
    waitIdle();
    press();
    EXPECT_EQ(hero().attackCounter, 2);
    h.advanceMs(1000);
    EXPECT_EQ(hero().attackCounter, 0);
    press();
    EXPECT_EQ(hero().attackCounter, 1);
    EXPECT_TRUE(hero().firstAttack);

    // A third step cancels the fall-back: the next combo counts from where the third step left it.
    waitIdle();
    press();
    waitIdle();
    press();
    ASSERT_EQ(hero().attackCounter, 0);
    waitIdle();
    press();
    EXPECT_EQ(hero().attackCounter, 1);
    h.advanceMs(500);  // 950 ms after the first of the earlier combo's steps have long passed
    EXPECT_EQ(hero().attackCounter, 1);
}

// The step's end and the fall-back are held up by a hit-stop; a buffered press's expiry is not.
TEST_F(SwordTest, AHitStopLengthensTheStepButNotTheBuffersExpiry) {
    press();
    const double start = now();
    game::applyLagEffect(w(), 100);
    h.advanceMs(20);
    press();
    msUntil([&] { return !w().fight.attackBuffered; });
    EXPECT_NEAR(now() - start, 20 + 210, 2 * kFrame);
    EXPECT_TRUE(hero().isAttacking());
    EXPECT_EQ(hero().attackCounter, 1);  // the flag went before the step could replay it
    msUntil([&] { return !hero().isAttacking(); });
    EXPECT_NEAR(now() - start, 220 + 100, 2 * kFrame);
    h.advanceMs(950 - 320 + 50);
    EXPECT_EQ(hero().attackCounter, 1);  // the fall-back waits out the stop too
    h.advanceMs(100);
    EXPECT_EQ(hero().attackCounter, 0);
}

TEST_F(SwordTest, AStepIsRefusedWithoutStaminaAndChangesNothing) {
    hero().stamina = 5.9;
    press();
    EXPECT_FALSE(hero().isAttacking());
    EXPECT_EQ(hero().attackCounter, 0);
    EXPECT_EQ(attackBoxes(), 0);
    EXPECT_DOUBLE_EQ(hero().stamina, 5.9);
}

// The combo boxes live 100, 175 and 150 ms and do not follow the hero.
TEST_F(SwordTest, EachStepsBoxGoesAfterItsOwnLifetime) {
    const double lifetimes[] = {100, 175, 150};
    for (double lifetime : lifetimes) {
        SCOPED_TRACE(lifetime);
        press();
        ASSERT_EQ(attackBoxes(), 1);
        EXPECT_NEAR(msUntil([&] { return attackBoxes() == 0; }), lifetime, kFrame);
        waitIdle();
    }
}

// Holding 15 frames is an ordinary press; the 16th frame fills the meter, and with `comboLv2`
// the release is a charge strike.
TEST_F(SwordTest, AChargeStrikeNeedsSixteenFramesOfHoldingAndTheComboUpgrade) {
    w().gameData.set("ability", "comboLv2", true);
    hold(15);
    EXPECT_EQ(hero().attackCounter, 1);
    EXPECT_FALSE(hero().flashAttack);
    waitIdle();
    h.advanceMs(1000);  // the combo falls back

    hold(16);
    EXPECT_TRUE(hero().flashAttack);
    EXPECT_TRUE(hero().dashing());
    EXPECT_FALSE(hero().chargeAttackFull);
    EXPECT_DOUBLE_EQ(hero().chargeAttackLevel, 0);
    EXPECT_EQ(hero().attackCounter, 0);  // a charge strike leaves the counter alone
    EXPECT_EQ(played("dash"), 1);
}

// Without the upgrade a full meter is released as a press and stays full, so that once the
// upgrade is owned a short press strikes.
TEST_F(SwordTest, AFullMeterWithoutTheUpgradeWaitsForIt) {
    hold(16);
    EXPECT_EQ(hero().attackCounter, 1);
    EXPECT_FALSE(hero().flashAttack);
    EXPECT_TRUE(hero().chargeAttackFull);
    waitIdle();

    w().gameData.set("ability", "comboLv2", true);
    press();
    EXPECT_TRUE(hero().flashAttack);

    // A cancelled press empties the meter.
    waitIdle();
    hero().chargeAttackFull = true;
    attack(ButtonPhase::Began);
    attack(ButtonPhase::Cancelled);
    EXPECT_FALSE(hero().chargeAttackFull);
    EXPECT_FALSE(hero().isAttacking());
}

// The dash runs 0-100 ms at 500 units a second along the hero's direction; the 70 by 40 blade
// stands from 50 to 250 ms reaching 63 ahead and 7 behind; the strike ends at 220 ms; seven
// afterimages follow him.
TEST_F(SwordTest, AChargeStrikesDashAndBladeKeepTheirTimeline) {
    w().gameData.set("ability", "comboLv2", true);
    hero().dx = 0;
    hero().dy = 3;  // straight down
    hero().chargeAttackFull = true;
    press();
    const double start = now();
    EXPECT_NEAR(velocity().y, 500, 1e-3);
    EXPECT_NEAR(velocity().x, 0, 1e-3);
    EXPECT_DOUBLE_EQ(hero().stamina, 1000 - 6);

    msUntil([&] { return attackBoxes() == 1; });
    const double bladeAt = now();
    EXPECT_NEAR(bladeAt - start, 50, kFrame);
    auto* blade = find(*w().layers.worldLayer.lock(), "AttackBox");
    ASSERT_NE(blade, nullptr);
    EXPECT_TRUE(hero().isAttacking());
    EXPECT_TRUE(hero().dashing());  // the blade swings while the dash runs
    EXPECT_DOUBLE_EQ(blade->rotation, 90);
    const double bx = blade->x, by = blade->y;
    EXPECT_EQ(platform::physics().testPoint(*blade, bx, by + 62), 1);
    EXPECT_EQ(platform::physics().testPoint(*blade, bx, by - 6), 1);
    EXPECT_EQ(platform::physics().testPoint(*blade, bx, by + 64), 0);
    EXPECT_EQ(platform::physics().testPoint(*blade, bx, by - 8), 0);
    EXPECT_EQ(platform::physics().testPoint(*blade, bx + 19, by + 30), 1);

    msUntil([&] { return !hero().dashing(); });
    EXPECT_FALSE(hero().flashAttack);
    EXPECT_NEAR(velocity().y, 0, 1e-3);
    msUntil([&] { return !hero().isAttacking(); });
    EXPECT_NEAR(now() - start, 220, kFrame);
    msUntil([&] { return attackBoxes() == 0; });
    EXPECT_NEAR(now() - bladeAt, 200, kFrame);

    int afterimages = 0;
    for (const auto& c : w().layers.groundLayer.lock()->children()) {
        afterimages += c->debugName == "heroAfterimage";
    }
    EXPECT_EQ(afterimages, 7);
    h.advanceMs(400);
    for (const auto& c : w().layers.groundLayer.lock()->children()) {
        EXPECT_NE(c->debugName, "heroAfterimage");  // faded out and gone
    }
}

TEST_F(SwordTest, AChargeStrikeWithoutStaminaDoesNothing) {
    w().gameData.set("ability", "comboLv2", true);
    hero().stamina = 5;
    hero().chargeAttackFull = true;
    press();
    EXPECT_FALSE(hero().flashAttack);
    EXPECT_FALSE(hero().dashing());
    h.advanceMs(100);
    EXPECT_EQ(attackBoxes(), 0);
}

// A swing or strike from a hero who has never moved (no direction of his own) goes the way he
// faces instead of dividing by zero.
TEST_F(SwordTest, AMoveWithoutADirectionGoesTheWayTheHeroFaces) {
    w().gameData.set("ability", "comboLv2", true);
    hero().dx = hero().dy = 0;
    hero().direction = game::Direction::left;
    press();
    EXPECT_NEAR(velocity().x, -80, 1e-3);
    EXPECT_NEAR(velocity().y, 0, 1e-3);
    waitIdle();

    hero().direction = game::Direction::up;
    hero().chargeAttackFull = true;
    press();
    EXPECT_NEAR(velocity().x, 0, 1e-3);
    EXPECT_NEAR(velocity().y, -500, 1e-3);
    msUntil([&] { return attackBoxes() == 1; });
    EXPECT_DOUBLE_EQ(find(*w().layers.worldLayer.lock(), "AttackBox")->rotation, -90);
}

// ---- The dodge

// Never touched, the joystick points right, and the dodge goes there; it lasts 350 ms, is
// refused until 400 ms after its release, and ends the sprint.
TEST_F(SwordTest, ADodgeGoesRightFirstAndIsReadyAgain400MsAfterItsRelease) {
    dodge(ButtonPhase::Began);
    EXPECT_TRUE(hero().isSprinting);
    h.step();
    dodge(ButtonPhase::Ended);
    const double start = now();
    EXPECT_TRUE(hero().dashing());
    EXPECT_EQ(hero().sequence(), "dash_right");
    EXPECT_EQ(played("dodge"), 1);
    EXPECT_FALSE(w().fight.dodgeReady);
    h.step();
    EXPECT_GT(velocity().x, 0);
    EXPECT_NEAR(velocity().y, 0, 1e-6);

    msUntil([&] { return !hero().dashing(); });
    EXPECT_NEAR(now() - start, 350, kFrame);
    EXPECT_FALSE(hero().isSprinting);
    EXPECT_DOUBLE_EQ(w().party.heroSpeedFactor, 1);
    EXPECT_NEAR(velocity().x, 0, 1e-6);

    // Released again at 370 ms: refused, the sprint just ends.
    dodge(ButtonPhase::Began);
    dodge(ButtonPhase::Ended);
    EXPECT_FALSE(hero().dashing());
    EXPECT_FALSE(hero().isSprinting);
    msUntil([&] { return w().fight.dodgeReady; });
    EXPECT_NEAR(now() - start, 400, kFrame);
}

// Refusals: stamina of 3 or less, or a sprint that has become a run (16 frames held).
TEST_F(SwordTest, ADodgeIsRefusedWithLittleStaminaOrOnceRunning) {
    struct Case {
        const char* what;
        double stamina;
        int heldFrames;
        bool dodges;
    };
    const Case cases[] = {
        {"stamina 3", 3, 1, false},
        {"stamina just above 3", 3.5, 1, true},
        {"running", 1000, 17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero().stamina = c.stamina;
        dodge(ButtonPhase::Began);
        h.step(c.heldFrames);
        hero().stamina = std::max(hero().stamina, c.stamina - 0.2 * c.heldFrames);
        dodge(ButtonPhase::Ended);
        EXPECT_EQ(hero().dashing(), c.dodges);
        if (!c.dodges) {
            EXPECT_FALSE(hero().isSprinting);
            EXPECT_FALSE(hero().isRunning);
            EXPECT_DOUBLE_EQ(hero().speedBoost, 0);
        }
        h.advanceMs(500);
    }
}

// A joystick offset of length zero gives the dodge no direction: it goes the way the hero faces.
TEST_F(SwordTest, ADodgeWithAZeroJoystickOffsetGoesTheWayTheHeroFaces) {
    w().hud.joystickDX = 0;
    w().hud.joystickDY = 0;
    hero().direction = game::Direction::up;
    dodge(ButtonPhase::Began);
    dodge(ButtonPhase::Ended);
    h.step();
    const platform::Point v = velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_LT(v.y, 0);
    EXPECT_TRUE(std::isfinite(hero().x) && std::isfinite(hero().y));
}

// A dodge through a third step keeps the step going: the hero stays attacking, and the dodge's
// end at 350 ms leaves his pose alone; the step's end at 370 ms rests him.
TEST_F(SwordTest, ADodgeDuringASwordStepLeavesTheStepsPoseAlone) {
    hero().attackCounter = 2;
    press();
    dodge(ButtonPhase::Began);
    dodge(ButtonPhase::Ended);
    EXPECT_TRUE(hero().isAttacking());
    EXPECT_TRUE(hero().dashing());
    press();  // a press during the dodge still waits for the step
    EXPECT_TRUE(w().fight.attackBuffered);
    msUntil([&] { return !hero().dashing(); });
    EXPECT_TRUE(hero().isAttacking());
    EXPECT_EQ(hero().sequence(), "dash_right");
    msUntil([&] { return !hero().isAttacking(); });
    EXPECT_EQ(hero().sequence(), "idle_right");
}

}  // namespace
