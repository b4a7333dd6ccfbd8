// Experience orbs, the level table, the level-up and its burst.
#include "game/combat/experience.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.hpp"
#include "game/combat/floating_text.hpp"
#include "game/combat/item_catalog.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/xp_bar.hpp"
#include "game/records/hero.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

namespace {

using combat_test::CombatTest;

constexpr platform::Color kYellow{0.9f, 0.9f, 0.1f, 1}, kRed{1, 0, 0, 1};

class ExperienceTest : public CombatTest {
  protected:
    // Drops an orb beside the hero and waits until it has paid out (a level-up's stop included).
    void collectOrb(int experience) {
        game::dropLoot(w(), "exp", game::lootIconPath("exp"), hero().x + 12, hero().y, experience);
        h.advanceMs(2500);
    }

    // The numbers rising over the world, bottom to top.
    std::vector<platform::Text*> numbers() {
        std::vector<platform::Text*> found;
        for (const auto& c : w().layers.main2Group.lock()->children()) {
            if (c->debugName == "damageNumber")
                found.push_back(static_cast<platform::Text*>(c.get()));
        }
        return found;
    }

    double savedHero(const char* key) {
        auto record = savedRecord();
        return record ? (*record)["hero"][key].get<double>() : -1;
    }
};

TEST(ExperienceTable, EachLevelNeedsItsRowAndEveryLevelPast40Needs7200) {
    const struct {
        int level, xp;
    } rows[] = {{1, 100},   {2, 200},   {4, 500},     {10, 1200}, {15, 2200}, {24, 3000},
                {25, 3900}, {26, 3500}, {28, 3500},   {29, 3600}, {39, 5800}, {40, 6000},
                {41, 7200}, {99, 7200}, {9999, 7200}, {0, 100},   {-3, 100}};
    for (const auto& r : rows) {
        EXPECT_EQ(game::xpRequiredForLevel(r.level), r.xp) << "level " << r.level;
    }
}

// A new game stands at level 1 with 10 of 40: an orb that brings him past 40 raises him to
// level 2, keeps the surplus and sets the threshold to level 2's row; the bar, the save file and
// the burst follow.
TEST_F(ExperienceTest, TheFirstOrbPast40GivesLevel2AndKeepsTheSurplus) {
    ASSERT_EQ(hero().level, 1);
    ASSERT_DOUBLE_EQ(hero().exp, 10);
    ASSERT_DOUBLE_EQ(hero().xpToNextLevel, 40);
    const int oldMaxHealth = hero().maxHealth;
    const int explosions = played("explode");
    hero().health = 1;
    hero().stamina = 0;

    collectOrb(35);
    EXPECT_EQ(hero().level, 2);
    EXPECT_DOUBLE_EQ(hero().exp, 5);
    EXPECT_DOUBLE_EQ(hero().xpToNextLevel, 200);
    EXPECT_DOUBLE_EQ(hero().health, oldMaxHealth);  // the old maximum, below the new one
    EXPECT_GT(hero().maxHealth, oldMaxHealth);
    EXPECT_DOUBLE_EQ(hero().stamina, hero().maxStamina);
    EXPECT_DOUBLE_EQ(savedHero("level"), 2);
    EXPECT_DOUBLE_EQ(savedHero("exp"), 5);
    EXPECT_DOUBLE_EQ(savedHero("xpToNextLevel"), 200);
    EXPECT_EQ(played("explode") - explosions, 1);
    auto bar = w().hud.mainGameXPBar.lock();
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->fillBar.lock()->width, (bar->barWidth - 4) * 5 / 200);
}

// Exactly at the threshold is a level; one short is none.
TEST_F(ExperienceTest, AnOrbToExactlyTheThresholdLevelsUpAndOneShortDoesNot) {
    collectOrb(29);
    EXPECT_EQ(hero().level, 1);
    EXPECT_DOUBLE_EQ(hero().exp, 39);
    EXPECT_DOUBLE_EQ(savedHero("exp"), 39);
    collectOrb(1);
    EXPECT_EQ(hero().level, 2);
    EXPECT_DOUBLE_EQ(hero().exp, 0);
}

// An orb worth two levels gives one now; the next orb, however small, gives the second.
TEST_F(ExperienceTest, AnOrbWorthTwoLevelsGivesOneAndTheNextOrbTheOther) {
    collectOrb(300);
    EXPECT_EQ(hero().level, 2);
    EXPECT_DOUBLE_EQ(hero().exp, 270);
    EXPECT_DOUBLE_EQ(hero().xpToNextLevel, 200);
    collectOrb(1);
    EXPECT_EQ(hero().level, 3);
    EXPECT_DOUBLE_EQ(hero().exp, 71);
    EXPECT_DOUBLE_EQ(hero().xpToNextLevel, 300);
}

// The last row of the table and the level past it.
TEST_F(ExperienceTest, Level40NeedsTheLastRowAndLevel41OnNeed7200) {
    const struct {
        int from;
        double threshold;
        int to;
        double next;
    } steps[] = {{39, 5800, 40, 6000}, {40, 6000, 41, 7200}, {41, 7200, 42, 7200}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from);
        hero().level = s.from;
        hero().xpToNextLevel = s.threshold;
        hero().exp = s.threshold + 3;
        game::checkLevelUp(w());
        EXPECT_EQ(hero().level, s.to);
        EXPECT_DOUBLE_EQ(hero().xpToNextLevel, s.next);
        EXPECT_DOUBLE_EQ(hero().exp, 3);
        h.advanceMs(1100);  // the burst's stop
    }
}

// The amount rises over the hero in yellow with "Xp" after it, 100 ms after the orb reaches him.
// A blow that lands on him meanwhile keeps its own red number.
TEST_F(ExperienceTest, TheOrbsAmountRisesInYellowAndABlowMeanwhileStaysRed) {
    auto orb = game::createLootFromEnemy(w(), "exp", game::lootIconPath("exp"), hero().x + 300,
                                         hero().y, 25);
    h.advanceMs(60);
    ASSERT_TRUE(platform::physics().simulateCollision(platform::CollisionPhase::Began, *orb, 1,
                                                      hero(), game::kLoot));
    h.advanceMs(250 + 2 * 1000.0 / 60);  // arrived, popping
    EXPECT_TRUE(numbers().empty());
    game::showDamageMap(w(), hero(), 5);
    h.advanceMs(150);

    auto shown = numbers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "5");
    EXPECT_EQ(shown[0]->fill, kRed);
    EXPECT_EQ(shown[1]->text(), "25Xp");
    EXPECT_EQ(shown[1]->fill, kYellow);
    EXPECT_DOUBLE_EQ(shown[1]->x, hero().x);
    EXPECT_FALSE(hero().expGain);
    EXPECT_TRUE(orb->isRemoved());
}

// The burst: the level-up sheet's seven frames over 700 ms, standing on the hero's feet, at full
// speed while the world holds still for a second. The circuit's variant is yellow with its word.
TEST_F(ExperienceTest, TheBurstPlaysThroughTheStopAndNamesWhatHappened) {
    for (bool energized : {false, true}) {
        SCOPED_TRACE(energized);
        auto slide = slider();
        game::levelUpAnimtaion(w(), hero(), energized);
        auto* found = findInView("levelUpBurst");
        ASSERT_NE(found, nullptr);
        auto burst = std::static_pointer_cast<platform::Sprite>(found->shared_from_this());
        EXPECT_EQ(burst->sheet().path(), "Characters/EnemyEffects/heroLvUp.png");
        EXPECT_EQ(burst->parent(), w().layers.main2Group.lock().get());
        EXPECT_DOUBLE_EQ(burst->anchorY, 1);
        EXPECT_DOUBLE_EQ(burst->y, hero().y + 10);
        EXPECT_EQ(burst->fill, energized ? (platform::Color{0.9f, 0.9f, 0.2f, 1})
                                         : (platform::Color{1, 1, 1, 1}));
        auto* word = static_cast<platform::Text*>(findInView("spellWord"));
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->text(), energized ? "Circuit Energized" : "Level Up");
        word->removeSelf();

        const double slideX = slide->x;
        h.advanceMs(600);
        EXPECT_EQ(burst->sheetFrame(), 7);   // full speed: the last frame by 600 ms
        EXPECT_DOUBLE_EQ(slide->x, slideX);  // everything else held
        h.advanceMs(150);
        EXPECT_TRUE(burst->isRemoved());
        h.advanceMs(400);
        EXPECT_GT(slide->x, slideX);  // the stop is over
        slide->removeSelf();
    }
}

}  // namespace
