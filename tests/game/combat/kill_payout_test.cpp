// Through the game: the hero's sword kills an ordinary enemy, a boss and an activator standing
// beside him, and each pays out: the enemy's experience orb levels him up through the bar, the
// boss leaves its reward and is saved as beaten, the activator opens its passage.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat_fixture.hpp"
#include "game/combat/loot.hpp"
#include "game/combat/xp_bar.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/roster/constructors.hpp"
#include "platform/core/random.hpp"

namespace {

using combat_test::CombatTest;

class KillPayoutTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        platform::rng().script([](int lo, int) { return lo; });
        hero().direction = game::Direction::right;
        hero().stamina = 100;
    }
    void TearDown() override { platform::rng().seed(1); }

    // A unit of that constructor where the hero's swing to the right reaches it, weak enough to
    // fall at one blow.
    std::shared_ptr<game::EnemyUnit> beside(const char* constructor) {
        auto e =
            game::spawnNamed(w(), constructor, hero().x + 27, hero().y + 4, {.aggressive = false});
        e->def = e->gear = 0;
        e->health = 1;
        return e;
    }
    void swing() {
        h.press("a");
        h.advanceMs(700);  // the blow, the drops made and landed
    }
    std::shared_ptr<game::LootPickup> lying(const std::string& key) {
        for (const auto& child : w().layers.worldLayer.lock()->children()) {
            auto* item = game::recordAs<game::LootPickup>(child.get());
            if (item && !item->isRemoved() && item->lootItem.name == key) {
                return std::static_pointer_cast<game::LootPickup>(child);
            }
        }
        return nullptr;
    }
    // Walks the hero onto an item; it flies to him and takes effect.
    void walkOnto(const game::LootPickup& item) {
        hero().x = item.x;
        hero().y = item.y;
        h.advanceMs(1500);
    }
    double xpFill() {
        auto bar = w().hud.mainGameXPBar.lock();
        return bar ? bar->fillBar.lock()->width : -1;
    }
};

TEST_F(KillPayoutTest, AnOrdinaryKillsOrbLevelsTheHeroUpThroughTheBar) {
    ASSERT_EQ(hero().level, 1);
    ASSERT_EQ(hero().exp, 10);
    ASSERT_EQ(hero().xpToNextLevel, 40);
    auto guard = beside("createEnemyGuard");
    guard->level = 1;
    guard->xpValue = 45;
    swing();
    ASSERT_TRUE(guard->isDead);
    auto orb = lying("exp");
    ASSERT_TRUE(orb);
    walkOnto(*orb);
    // 10 + 45 = 55 against 40: one level, 15 kept, the next threshold from the table's row 2.
    EXPECT_EQ(hero().level, 2);
    EXPECT_EQ(hero().exp, 15);
    EXPECT_EQ(hero().xpToNextLevel, 200);
    EXPECT_NEAR(xpFill(), (28 - 4) * 15.0 / 200, 1e-9);
    EXPECT_EQ(savedRecord()->at("hero").at("level"), 2);
}

TEST_F(KillPayoutTest, ABossKillLeavesItsRewardAndIsSavedBeaten) {
    auto boss = beside("createEnemyGuardian");
    swing();
    ASSERT_TRUE(boss->isDead);
    EXPECT_EQ(savedRecord()->at("boss").at("guardian"), false);
    auto reward = lying("beam");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->lootItem.image, "Background/abilities/beam.png");
    EXPECT_TRUE(lying("exp"));
    walkOnto(*reward);
    EXPECT_EQ(savedRecord()->at("ability").at("beam"), true);
}

TEST_F(KillPayoutTest, AnActivatorsFallOpensItsPassageAndPaysNothing) {
    auto activator = game::createEnemyBallTankActivator(w(), hero().x + 27, hero().y + 4, 1);
    activator->def = activator->gear = 0;
    swing();
    ASSERT_TRUE(activator->isDead);
    EXPECT_EQ(savedRecord()->at("blockers").at("downCenterUp"), false);
    EXPECT_FALSE(lying("exp"));
}

}  // namespace
