// What a kill leaves on the ground: a boss's fixed reward, an ordinary enemy's roll, an animal's
// pelt, the experience orb, and nothing at all from an activator or a summoned mini.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat_fixture.hpp"
#include "game/combat/enemy_damage.hpp"
#include "game/combat/loot.hpp"
#include "game/records/enemy_unit.hpp"
#include "game/records/hero.hpp"
#include "game/roster/constructors.hpp"
#include "platform/core/random.hpp"

namespace {

using combat_test::CombatTest;
using game::EnemyUnit;

struct Dropped {
    std::string name, image;
    double x, y;
};

class EnemyDropsTest : public CombatTest {
  protected:
    void TearDown() override { platform::rng().seed(1); }

    // Draws by range: each (lo, hi) gives its queued values in order, then lo. The hop's own draws
    // (heights and times) take their lowest.
    void draws(std::map<std::pair<int, int>, std::deque<int>> queued) {
        queue_ = std::move(queued);
        platform::rng().script([this](int lo, int hi) {
            auto& q = queue_[{lo, hi}];
            if (q.empty()) return lo;
            int v = q.front();
            q.pop_front();
            return v;
        });
    }

    // Kills `e` and returns what lands, where it lies once landed: the hop takes it 8 units away
    // from the hero (who stands far left of every unit here) and 5 below the drop point. The
    // experience orb is left out unless asked for.
    std::vector<Dropped> kill(EnemyUnit& e, bool withOrb = false) {
        e.health = 1;
        e.isHittable = true;
        game::enemyTakeDamage(w(), e, 5);
        h.advanceMs(700);  // made 50 ms after the drop, landed within 560 ms
        std::vector<Dropped> out;
        for (const auto& child : w().layers.worldLayer.lock()->children()) {
            auto* item = game::recordAs<game::LootPickup>(child.get());
            if (!item || seen_.count(item)) continue;
            seen_.insert({item, true});
            if (item->lootItem.name == "exp" && !withOrb) continue;
            out.push_back({item->lootItem.name, item->lootItem.image, item->x, item->y});
        }
        return out;
    }

    std::shared_ptr<EnemyUnit> make(const char* constructor, double x = 1200, double y = 400) {
        auto e = game::spawnNamed(w(), constructor, x, y, {.aggressive = false});
        EXPECT_TRUE(e) << constructor;
        return e;
    }

    void carry(int potions, int vials) {
        hero().potionCapacity = potions;
        w().gameData.set("inventory", "vial", vials);
    }

  private:
    std::map<std::pair<int, int>, std::deque<int>> queue_;
    std::map<const void*, bool> seen_;
};

// The roll's range follows what the hero carries; 1 is a potion, 2 to 4 a vial, the rest nothing
// until materials come in.
TEST_F(EnemyDropsTest, TheLootRollsRangeAndFaces) {
    struct Case {
        int potions, vials;
        int range, rolled;
        const char* item;  // nullptr: nothing
    };
    const Case cases[] = {
        {0, 0, 3, 1, "healPotion"}, {0, 9, 3, 2, "vial"},        {0, 0, 3, 3, "vial"},
        {1, 5, 8, 1, "healPotion"}, {1, 5, 8, 4, "vial"},        {1, 5, 8, 5, nullptr},
        {2, 0, 8, 8, nullptr},      {1, 6, 25, 1, "healPotion"}, {1, 6, 25, 3, "vial"},
        {1, 6, 25, 14, nullptr},    {1, 6, 25, 20, nullptr},     {3, 40, 25, 25, nullptr},
    };
    double x = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.potions) + " potions, " + std::to_string(c.vials) +
                     " vials, roll " + std::to_string(c.rolled));
        carry(c.potions, c.vials);
        auto guard = make("createEnemyGuard", x += 40);
        draws({{{1, c.range}, {c.rolled}}, {{5, 10}, {7}}});
        const auto items = kill(*guard);
        if (!c.item) {
            EXPECT_TRUE(items.empty());
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].name, c.item);
        EXPECT_EQ(items[0].image, std::string("Background/mapItems/") + c.item + ".png");
    }
}

// Rolls of 15 to 19 give the type's material, by its own die.
TEST_F(EnemyDropsTest, EachTypeLeavesItsMaterial) {
    struct Case {
        const char* constructor;
        int sides, face;
        const char* item;
    };
    const Case cases[] = {
        {"createEnemyTrash", 3, 1, "clay"},     {"createEnemyTrashDark", 3, 2, "rock"},
        {"createEnemyTrash", 3, 3, nullptr},    {"createEnemyBall", 2, 1, "clay"},
        {"createEnemyBall", 2, 2, nullptr},     {"createEnemyArcher", 1, 1, "feather"},
        {"createEnemyWarrior", 1, 1, "rock"},   {"createEnemyGuard", 1, 1, "iron"},
        {"createEnemyTick", 1, 1, "silver"},    {"createEnemyMech", 3, 1, "lithium"},
        {"createEnemyMech", 3, 2, nullptr},     {"createEnemyDagger", 4, 2, "gem"},
        {"createEnemyDagger", 4, 3, nullptr},   {"createEnemyHunter", 2, 2, "feather"},
        {"createEnemyAssasin", 3, 1, "silver"}, {"createEnemyAssasin", 3, 3, "leather"},
        {"createEnemyWasp", 1, 1, "feather"},   {"createEnemyMud", 33, 3, "bone"},
        {"createEnemyMud", 33, 4, "feather"},   {"createEnemyMud", 33, 5, nullptr},
    };
    carry(1, 6);
    double x = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.constructor) + " face " + std::to_string(c.face));
        auto e = make(c.constructor, x += 40);
        draws({{{1, 25}, {17}}, {{1, c.sides}, {c.face}}, {{5, 10}, {10}}});
        const auto items = kill(*e);
        if (!c.item) {
            EXPECT_TRUE(items.empty());
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].name, c.item);
    }
}

// Every item of the roll is dropped at the enemy's y, 5 to 10 units to its left.
TEST_F(EnemyDropsTest, TheRollsItemDropsJustLeftOfTheEnemy) {
    carry(0, 0);
    auto guard = make("createEnemyGuard", 1200, 400);
    draws({{{1, 3}, {1}}, {{5, 10}, {9}}});
    const auto items = kill(*guard);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].x, 1191 + 8, 1e-6);
    EXPECT_NEAR(items[0].y, 400 + 5, 1e-6);
}

TEST_F(EnemyDropsTest, ABossLeavesItsFixedRewardBesideIt) {
    struct Case {
        const char* constructor;
        const char* item;
        const char* image;
        double dx;
    };
    const Case cases[] = {
        {"createEnemyGuardian", "beam", "Background/abilities/beam.png", -6},
        {"createEnemyWarlock", "rope", "Background/mapItems/rope.png", -6},
        {"createEnemyEmperor", "moonstone", "Background/mapItems/moonstone.png", 6},
        {"createEnemyHuge", "healLv2", "Background/abilities/healLv2.png", -6},
        {"createEnemyHeartHoarder", "heart", "Background/mapItems/heart.png", -3},
    };
    w().gameData.set("mapStage", "hearthhoarderStory", 9);  // past its defeat scene
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constructor);
        auto boss = make(c.constructor, 1200, 600);
        draws({{{0, 5}, {3}}});
        const auto items = kill(*boss);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].name, c.item);
        EXPECT_EQ(items[0].image, c.image);
        EXPECT_NEAR(items[0].x, 1200 + c.dx + 8, 1e-6);
        EXPECT_NEAR(items[0].y, 600 + 5, 1e-6);
        h.advanceMs(1000);
    }
}

TEST_F(EnemyDropsTest, AnimalsBotBombsAndMinis) {
    struct Case {
        const char* constructor;
        int face;          // of the animal's 7-sided die
        const char* item;  // nullptr: nothing
        bool orb;
    };
    const Case cases[] = {
        {"createDeer", 3, "leather", false},
        {"createFox", 4, "skull", false},
        {"createRat", 5, nullptr, false},
        {"createEnemyBotBomb", 1, "coal", true},
        {"createEnemySlimeMini", 1, nullptr, false},
        {"createEnemyBallTankActivator", 1, nullptr, false},
    };
    double x = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constructor);
        auto e = make(c.constructor, x += 60, 400);
        draws({{{1, 7}, {c.face}}});
        const auto items = kill(*e, true);
        std::vector<std::string> names;
        for (const auto& i : items) names.push_back(i.name);
        std::vector<std::string> expected;
        if (c.item) expected.push_back(c.item);
        if (c.orb) expected.push_back("exp");
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        if (c.item && !items.empty()) {
            EXPECT_NEAR(items[0].x, e->x + 8, 1e-6);
        }
        h.advanceMs(1000);
    }
}

TEST_F(EnemyDropsTest, TheOrbLiesTwoUnitsAboveTheKill) {
    carry(2, 9);
    hero().level = 10;
    auto guard = game::createEnemyGuard(w(), 1200, 400, false, 5);  // 5 below: x 0.2
    guard->xpValue = 50;
    draws({{{1, 25}, {25}}});
    const auto items = kill(*guard, true);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "exp");
    EXPECT_EQ(items[0].image, "Background/mapItems/exp2.png");
    EXPECT_NEAR(items[0].y, 398 + 5, 1e-6);
}

}  // namespace
