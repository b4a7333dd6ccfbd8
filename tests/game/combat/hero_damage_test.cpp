// The hero's damage: armour, the feedback of a hit, and the lose flow back to the title.
#include "game/combat/hero_damage.hpp"

#include <gtest/gtest.h>

#include "combat_fixture.hpp"
#include "game/combat/hero_hud.hpp"
#include "game/records/hud_button.hpp"

namespace {

using combat_test::CombatTest;

TEST_F(CombatTest, ArmourComesOffEveryHitButEachHitCostsAtLeastOne) {
    struct Row {
        int armour;
        double amount, lost;
    };
    const Row rows[] = {
        {12, 20, 8}, {12, 12, 1}, {12, 5, 1}, {0, 7.9, 7}, {12, 12.5, 1}, {12, 18, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.amount << " against " << r.armour);
        w().party.armorDefense = r.armour;
        hero().health = 100;
        hero().isHittable = true;
        game::heroTakeDamage(w(), hero(), r.amount);
        EXPECT_DOUBLE_EQ(hero().health, 100 - r.lost);
        h.advanceMs(250);
    }
}

TEST_F(CombatTest, AHitTheHeroSurvivesFlashesHimAndLeavesHimUnhittableFor200Ms) {
    w().party.armorDefense = 2;
    hero().maxHealth = 100;
    hero().health = 50;
    h.audio().clearCalls();
    game::heroTakeDamage(w(), hero(), 12);
    EXPECT_DOUBLE_EQ(hero().health, 40);
    EXPECT_EQ(played("heroHit"), 1);
    EXPECT_FALSE(hero().isHittable);
    EXPECT_DOUBLE_EQ(hero().brightness, 1);
    EXPECT_TRUE(w().fight.isLagging);  // the world stops for 40 ms
    auto* number =
        dynamic_cast<platform::Text*>(find(*w().layers.main2Group.lock(), "damageNumber"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "10");
    EXPECT_DOUBLE_EQ(number->y, hero().y - 10);
    EXPECT_EQ(number->fill, (platform::Color{1, 0, 0, 1}));
    auto* vignette = findInView("vignette");
    ASSERT_NE(vignette, nullptr);
    EXPECT_DOUBLE_EQ(vignette->width, w().screenRight - w().screenLeft);
    auto vignetteRef = vignette->weak_from_this();
    // The health bar shows the loss at once.
    auto fill = hero().healthBar.lock();
    EXPECT_DOUBLE_EQ(fill->width, (100 + 2 * hero().level) * 0.4);

    h.advanceMs(180);
    EXPECT_FALSE(hero().isHittable);
    h.advanceMs(40);
    EXPECT_TRUE(hero().isHittable);
    EXPECT_DOUBLE_EQ(hero().brightness, 0);
    h.advanceMs(100);  // the vignette has faded (its fade waited out the hit-stop)
    EXPECT_FALSE(platform::alive(vignetteRef));
    EXPECT_FALSE(hero().isDead);
    EXPECT_FALSE(app().gameIsPaused);
}

// An enemy's blows until the hero dies, then through the lose scene to the title screen, with
// the slot's file exactly as it was.
TEST_F(CombatTest, BlowsUntilTheHeroDiesLeadThroughTheLoseSceneToTheTitleAndSaveNothing) {
    useRealScenarios();
    h.step(30);
    const auto fileBefore = h.readDataFile(game::saveFileName(1));
    ASSERT_TRUE(fileBefore);
    const int deathsBefore = app().loseCount;
    auto hud = w().hud.healthBarGroupHero;
    // Something of the run's own overlay in motion: the death stops only the world's.
    auto overlayItem = platform::newRect(platform::stage().overlay(), 0, 0, 4, 4);
    platform::transitions().to(*overlayItem, {.x = 1000, .time = 1000});
    // A stand-in enemy strikes every 250 ms while the hero can be hit, as the enemies do.
    auto enemy = spawn(kindOf(game::UnitType::guard), 1200, 400, false);
    w().party.armorDefense = 0;
    hero().maxHealth = 100;
    hero().health = 25;
    hero().isMoving = true;
    int blows = 0;
    platform::timers().performWithDelay(
        *enemy, 250,
        [this, &blows] {
            auto target = w().hero();
            if (!target || !target->isHittable || target->dashing()) return;
            ++blows;
            game::heroTakeDamage(w(), *target, 10);
        },
        0);
    h.audio().clearCalls();
    for (int i = 0; i < 120 && !hero().isDead; ++i) h.step();
    ASSERT_TRUE(hero().isDead);
    EXPECT_EQ(blows, 3);
    EXPECT_EQ(played("heroHit"), 3);
    EXPECT_DOUBLE_EQ(hero().health, 0);
    EXPECT_TRUE(w().story.playerMapLose);
    EXPECT_EQ(w().story.talkingTo, game::TalkTarget::noOne);
    EXPECT_TRUE(app().gameIsPaused);
    EXPECT_EQ(hero().sequence(), "death");
    int numbers = 0;  // the two hits he survived; the killing hit shows none
    for (const auto& c : w().layers.main2Group.lock()->children())
        numbers += c->debugName == "damageNumber";
    EXPECT_EQ(numbers, 2);
    EXPECT_DOUBLE_EQ(hero().healthBar.lock()->width, 0);
    platform::DisplayObject* vignette = nullptr;  // the killing hit's, the newest
    for (const auto& c : w().layers.uiGroup.lock()->children()) {
        if (c->debugName == "vignette") vignette = c.get();
    }
    ASSERT_NE(vignette, nullptr);

    h.advanceMs(980);
    EXPECT_GT(overlayItem->x, 800);
    EXPECT_TRUE(platform::alive(hud));
    EXPECT_DOUBLE_EQ(vignette->alpha, 1);  // its fade was cancelled: it stays at full strength
    EXPECT_EQ(app().loseCount, deathsBefore);
    EXPECT_FALSE(ctx().story.isRunning());
    game::heroTakeDamage(w(), hero(), 40);  // the dead take no more hits
    EXPECT_EQ(played("heroHit"), 3);
    EXPECT_EQ(blows, 3);

    h.advanceMs(40);
    EXPECT_FALSE(platform::alive(hud));
    EXPECT_FALSE(platform::physics().hasBody(hero()));
    EXPECT_EQ(app().loseCount, deathsBefore + 1);
    ASSERT_TRUE(ctx().story.isRunning());

    // Tap through the scene on the right half of the screen.
    for (int i = 0; i < 200 && ctx().story.isRunning(); ++i) {
        h.touch(1, platform::TouchPhase::Began, 300, 100);
        h.touch(1, platform::TouchPhase::Ended, 300, 100);
    }
    ASSERT_FALSE(ctx().story.isRunning());
    for (int i = 0; i < 120 && platform::scenes().currentName() != "opening"; ++i) h.step();
    EXPECT_EQ(platform::scenes().currentName(), "opening");
    h.step(30);
    EXPECT_EQ(app().loseCount, deathsBefore + 1);
    EXPECT_EQ(h.readDataFile(game::saveFileName(1)), fileBefore);
    overlayItem->removeSelf();
}

}  // namespace
