// The hero's HUD: its bars by level and value, the level, the experience bar and hard mode.
#include "game/combat/hero_hud.hpp"

#include <gtest/gtest.h>

#include "combat_fixture.hpp"
#include "game/combat/xp_bar.hpp"

namespace {

using combat_test::CombatTest;

// Locks the weak reference without checking it, so the HUD must still be standing when this is
// called; once the group is removed a call here would dereference null.
double widthOf(const platform::ObjRef& ref) {
    return ref.lock()->width;
}

// The level lengthens the health and stamina bars whatever the maxima are, because a fill is only
// the fraction value / maximum of the length that the level gives.
TEST_F(CombatTest, TheHealthAndStaminaBarsGrowTwoUnitsALevelAndTheAmmunitionBarDoesNot) {
    struct Row {
        int level;
        double health, maxHealth, stamina, maxStamina;
        int bullets, bulletLimit;
        // Each background is two units longer than its full bar, so a full fill leaves that
        // margin: 102 in 104 for health at level 1, 60 in 62 for ammunition.
        double healthBack, healthFill, staminaBack, staminaFill, bulletFill;
    };
    // The full health bar is 100 + 2 x level and the full stamina bar 80 + 2 x level, while
    // ammunition stays at 60. At level 10 that gives 120 x 60 / 120 = 60 for health, 100 x 25 /
    // 100 = 25 for stamina and 60 x 1 / 4 = 15 for bullets. The last row has every value at zero:
    // the fills vanish but the backgrounds keep their length.
    const Row rows[] = {
        {1, 100, 100, 50, 50, 4, 4, 104, 102, 84, 82, 60},
        {10, 60, 120, 25, 100, 1, 4, 122, 60, 102, 25, 15},
        {3, 0, 100, 0, 80, 0, 5, 108, 0, 88, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        hero().level = r.level;
        hero().health = r.health;
        hero().maxHealth = static_cast<int>(r.maxHealth);
        hero().stamina = r.stamina;
        hero().maxStamina = static_cast<int>(r.maxStamina);
        w().party.currentBullets = r.bullets;
        w().party.bulletLimit = r.bulletLimit;
        game::updateHealthBar(w(), hero());
        EXPECT_DOUBLE_EQ(widthOf(hero().backgroundBar), r.healthBack);
        EXPECT_DOUBLE_EQ(widthOf(hero().healthBar), r.healthFill);
        EXPECT_DOUBLE_EQ(widthOf(hero().backgroundBarStamina), r.staminaBack);
        EXPECT_DOUBLE_EQ(widthOf(hero().staminaBar), r.staminaFill);
        EXPECT_DOUBLE_EQ(widthOf(hero().backgroundBarBullet), 62);
        EXPECT_DOUBLE_EQ(widthOf(hero().bulletBar), r.bulletFill);
        EXPECT_EQ(hero().levelBar.lock()->text(), std::to_string(r.level));
    }
}

// A robot without ammunition slots, or a hero whose maximum is not set, shows empty bars.
TEST_F(CombatTest, ABarWithoutAPositiveMaximumDrawsEmpty) {
    // Zero would divide by zero and a negative maximum would give a negative width: 2 bullets of
    // -3 would come to 60 x 2 / -3 = -40. The values above are all positive, so an empty bar can
    // only come from the check on the maximum.
    const int maxima[] = {0, -3};
    for (int maximum : maxima) {
        SCOPED_TRACE(maximum);
        hero().health = 30;
        hero().maxHealth = maximum;
        hero().stamina = 10;
        hero().maxStamina = maximum;
        w().party.currentBullets = 2;
        w().party.bulletLimit = maximum;
        game::updateHealthBar(w(), hero());
        EXPECT_DOUBLE_EQ(widthOf(hero().healthBar), 0);
        EXPECT_DOUBLE_EQ(widthOf(hero().staminaBar), 0);
        EXPECT_DOUBLE_EQ(widthOf(hero().bulletBar), 0);
    }
}

TEST_F(CombatTest, TheHudStandsAtTheTopLeftWithLevelExperienceAndNoHardModeMark) {
    auto group = std::dynamic_pointer_cast<platform::Group>(w().hud.healthBarGroupHero.lock());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->parent(), w().layers.ui2Group.lock().get());
    EXPECT_EQ(hero().healthBarGroupHero.lock(), group);
    EXPECT_DOUBLE_EQ(group->x, w().screenLeft + 45);
    EXPECT_DOUBLE_EQ(group->y, w().screenTop + 14);
    EXPECT_DOUBLE_EQ(group->alpha, 0.8);
    EXPECT_EQ(find(*group, "hardMode"), nullptr);

    auto bar = w().hud.mainGameXPBar.lock();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), group.get());
    // A full experience bar is 24 wide, so 50 of 200 gives 24 x 0.25 = 6. Experience past the
    // threshold stops at 24 and negative experience at 0.
    const struct {
        double exp, threshold, fill;
    } rows[] = {{50, 200, 6},
                {300, 200, 24},
                {-5, 100, 0},
                // A threshold that is no threshold draws empty, never full or a fraction of 100.
                {25, 0, 0},
                {500, 0, 0},
                {25, -40, 0}};
    for (const auto& r : rows) {
        hero().exp = r.exp;
        hero().xpToNextLevel = r.threshold;
        bar->update(w());
        EXPECT_DOUBLE_EQ(bar->fillBar.lock()->width, r.fill) << r.exp << " of " << r.threshold;
    }

    // The HUD goes with its group; a refresh then does nothing.
    group->removeSelf();
    // Nothing is asserted after this: the test passes if the refresh copes with bars that are
    // gone.
    hero().health = 1;
    game::updateHealthBar(w(), hero());
}

TEST(HeroHudHardMode, TheMarkShowsWhenHardModeIsOnAsTheHudIsBuilt) {
    world_test::WorldRun run;
    run.writeSave(1, world_test::WorldRun::record({{"mapStage", "tutorialStory", 3}}));
    // The setting has to be stored before the world is entered, since the mark is made while the
    // HUD is built. That is why this test drives its own run and does not use the fixture, whose
    // world already stands.
    game::storeHardModeSetting(true);
    run.enterWorld();
    auto group = std::dynamic_pointer_cast<platform::Group>(run.w().hud.healthBarGroupHero.lock());
    auto* mark = dynamic_cast<platform::Text*>(combat_test::findByName(*group, "hardMode"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), "Hard Mode");
    EXPECT_TRUE(mark->gradient);
}

}  // namespace
